#ifndef BOUTIQUE_TESTS_PAR_BLOCS_H
#define BOUTIQUE_TESTS_PAR_BLOCS_H

// La liste sans lancer le programme : listerClients sur un fichier temporaire, lu et écrit par
// blocs d'une taille choisie, pour mettre des fins de bloc au milieu des nombres et des blancs ;
// ou lu comme un tube qui n'a jamais qu'un morceau de cette taille d'arrivé.

#include "liste.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace boutique_test {

struct Fermer {
    void operator()(std::FILE *fichier) const { std::fclose(fichier); }
};
using Fichier = std::unique_ptr<std::FILE, Fermer>;

// Un fichier temporaire, effacé à sa fermeture, qui contient contenu, relu depuis le début. La
// liste part par write(2) : il lui faut un vrai descripteur, que fmemopen n'a pas.
Fichier fichierTemporaire(std::string_view contenu = {});

struct ListeParBlocs {
    std::string liste;
    Bilan bilan = Bilan::LectureImpossible; // ce que rend listerClients
};

// Un fichier des clients et une sortie, temporaires, pour en faire la liste autant de fois qu'il
// faut : par blocs de chaque taille, il y en a des milliers.
class ListeurParBlocs {
  public:
    explicit ListeurParBlocs(std::string_view contenu);

    // Des lectures et des écritures de taille octets, sur un fichier ordinaire.
    ListeParBlocs lister(std::size_t taille);
    // Des lectures d'un bloc demandées à une source qui peut attendre, et qui n'en rend jamais
    // que morceau octets à la fois : les lignes prêtes partent avant chaque lecture.
    ListeParBlocs listerParMorceaux(std::size_t morceau);

  private:
    ListeParBlocs listerDepuis(const Source &source, std::size_t taille);

    Fichier clients_;
    Fichier sortie_;
};

} // namespace boutique_test

#endif

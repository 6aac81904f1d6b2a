#ifndef BOUTIQUE_TESTS_PAR_BLOCS_H
#define BOUTIQUE_TESTS_PAR_BLOCS_H

// La liste sans lancer le programme : listerClients sur un fichier temporaire, lu et écrit par
// blocs d'une taille choisie, pour mettre des fins de bloc au milieu des nombres et des blancs.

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
    bool ecrite = false;         // ce que rend listerClients
    bool erreurDeLecture = true; // ferror du fichier des clients après la liste
};

// Un fichier des clients et une sortie, temporaires, pour en faire la liste autant de fois qu'il
// faut : par blocs de chaque taille, il y en a des milliers.
class ListeurParBlocs {
  public:
    explicit ListeurParBlocs(std::string_view contenu);

    ListeParBlocs lister(std::size_t taille);

  private:
    Fichier clients_;
    Fichier sortie_;
};

} // namespace boutique_test

#endif

#ifndef BOUTIQUE_TESTS_PAR_BLOCS_H
#define BOUTIQUE_TESTS_PAR_BLOCS_H

// La liste sans lancer le programme : listerClients sur un fichier temporaire, lu et écrit par
// blocs d'une taille choisie, pour mettre des fins de bloc au milieu des nombres et des blancs.

#include <cstddef>
#include <string>
#include <string_view>

namespace boutique_test {

struct ListeParBlocs {
    std::string liste;
    bool ecrite = false;         // ce que rend listerClients
    bool erreurDeLecture = true; // ferror du fichier des clients après la liste
};

ListeParBlocs listerParBlocs(std::string_view contenu, std::size_t taille);

} // namespace boutique_test

#endif

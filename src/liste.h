#ifndef BOUTIQUE_LISTE_H
#define BOUTIQUE_LISTE_H

#include "lecture.h"

#include <cstdio>

// Écrit sur sortie, après ce que son tampon tenait déjà, une ligne par client lu dans clients,
// dans l'ordre, jusqu'à la fin des données, au premier enregistrement qui ne se lit pas
// entièrement, ou au premier échec d'écriture ; faux après un échec d'écriture. Une erreur de
// lecture se lit ensuite sur clients (ferror). Le fichier se lit, et la liste s'écrit, par blocs
// de taille octets ; les tests en prennent de petits.
bool listerClients(std::FILE *clients, std::FILE *sortie, std::size_t taille = tailleDeBloc);

#endif

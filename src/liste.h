#ifndef BOUTIQUE_LISTE_H
#define BOUTIQUE_LISTE_H

#include <cstdio>

// Écrit sur sortie une ligne par client lu dans clients, dans l'ordre, jusqu'à la fin des
// données, au premier enregistrement qui ne se lit pas entièrement, ou au premier échec
// d'écriture. Les erreurs se lisent ensuite sur les deux flux (ferror).
void listerClients(std::FILE *clients, std::FILE *sortie);

#endif

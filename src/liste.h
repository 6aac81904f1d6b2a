#ifndef BOUTIQUE_LISTE_H
#define BOUTIQUE_LISTE_H

#include "lecteur.h"

#include <cstdio>

// Comment la liste a fini : à la fin des données ou au premier enregistrement qui ne se lit pas
// entièrement, ou bien sur un échec de lecture ou d'écriture.
enum class Bilan { Listee, LectureImpossible, EcritureImpossible };

// Écrit sur sortie, après ce que son tampon tenait déjà, une ligne par client lu dans clients,
// dans l'ordre, jusqu'à la fin des données, au premier enregistrement qui ne se lit pas
// entièrement, ou au premier échec. Avant chaque lecture qui peut attendre, les lignes des
// clients déjà lus sont écrites. Le fichier se lit, et la liste s'écrit, par blocs de taille
// octets ; les tests en prennent de petits.
Bilan listerClients(const Source &clients, std::FILE *sortie, std::size_t taille = tailleDeBloc);

#endif

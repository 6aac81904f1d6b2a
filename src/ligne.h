#ifndef BOUTIQUE_LIGNE_H
#define BOUTIQUE_LIGNE_H

#include "tel_quel.h"

#include <cstddef>

// La ligne de la liste pour un client : exactement ce qu'écrirait
// printf("Client %d, Cagnotte %.2f, Suspendu: %s\n", numero, cagnotte, suspendu != 0 ? "Oui" :
// "Non") avec la bibliothèque C de la plateforme, sans passer par l'analyse de son format. Elle
// s'écrit en place, là où elle partira : chaque fonction écrit à partir de destination et rend la
// fin de ce qu'elle a écrit.

// Assez pour la plus longue : un numéro de 11 caractères, une cagnotte de 43 (le plus grand float
// a 39 chiffres avant le point), et le texte fixe autour.
inline constexpr std::size_t longueurDeLigneMaximale = 128;

// destination a la place de longueurDeLigneMaximale caractères.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters) : les valeurs dans l'ordre du format
char *ecrireLigne(char *destination, int numero, float cagnotte, int suspendu);

// La même ligne pour un client lu tel quel (tel_quel.h) : son numéro et sa cagnotte sont déjà le
// texte qu'écriraient "%d" et "%.2f" ; ils sont recopiés, 16 octets à la fois.
char *ecrireLigneTelleQuelle(char *destination, const ClientTelQuel &client);

// Les deux conversions de la ligne :
// "%d" : le signe s'il est négatif, puis les chiffres.
char *ecrireEntier(char *destination, int valeur);
// "%.2f" du montant élargi en double : arrondi au centime le plus proche de sa valeur exacte, la
// demie au chiffre pair ; le signe de tout montant négatif, même arrondi à zéro.
char *ecrireMontant(char *destination, float montant);

#endif

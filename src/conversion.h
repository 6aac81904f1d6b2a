#ifndef BOUTIQUE_CONVERSION_H
#define BOUTIQUE_CONVERSION_H

#include <cstddef>
#include <cstdint>
#include <string_view>

// Les nombres du fichier des clients, une fois leurs caractères reconnus par le lecteur, en
// valeurs : ce que strtoll et strtof en feraient, en plus court là où c'est sûr.

// Un entier décimal, signe facultatif puis chiffres ; faux s'il ne tient pas dans un int.
bool entierDe(std::string_view texte, int &valeur);

// Un nombre décimal : signe facultatif, chiffres avec ou sans point (au moins un), exposant
// facultatif ; texte[longueur] doit être un zéro, et longueur ne pas dépasser de beaucoup celle
// d'un nombre du lecteur (voir exposantPlafond). Le float le plus proche du texte, la demie au
// pair, comme strtof.
float montantDecimalDe(const char *texte, std::size_t longueur);

// Le domaine du calcul direct de montantDecimalDe, mantisse * 10^exposant en un seul arrondi :
// au-delà, la valeur vient de strtof.
inline constexpr std::uint64_t mantisseDirecteMaximale = std::uint64_t{1} << 24;
inline constexpr int exposantDirectMaximal = 10;

#endif

#ifndef BOUTIQUE_NOMBRES_H
#define BOUTIQUE_NOMBRES_H

// La grammaire et la valeur du texte d'un nombre du fichier des clients, sur un texte en mémoire
// que suit un zéro. Chaque nombre est pris comme le prennent les conversions "%d" et "%f" de
// fscanf selon la norme du C : le plus long début possible d'un nombre du genre voulu ; s'il
// n'est pas à lui seul un nombre complet ("1e", "-"), la lecture échoue. Mais un nombre n'a
// jamais plus de longueurMaximale caractères : fscanf garderait en mémoire tous ceux d'une suite
// de chiffres sans fin, et les bibliothèques C dérivées de BSD, celle de macOS comprise, lisent
// par morceaux de 512 caractères un entier plus long. Chaque nombre n'est parcouru qu'une fois :
// sa forme vérifiée, sa longueur bornée et sa valeur calculée d'un même passage.

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t longueurMaximale = 4095;

// Le domaine du calcul direct d'une décimale, mantisse * 10^exposant en un seul arrondi :
// au-delà, la valeur vient de strtof.
inline constexpr std::uint64_t mantisseDirecteMaximale = std::uint64_t{1} << 24;
inline constexpr int exposantDirectMaximal = 10;

// Le nombre commence en debut ; le texte s'arrête au plus tard à un zéro. Rend la fin de ce qui a
// été pris, et s'il est complet ; valeur n'est écrite que s'il l'est.
struct Prise {
    char *fin;
    bool complete;
};

// Incomplet si le texte ne commence pas par un entier, si l'entier ne tient pas dans un int, ou
// s'il a plus de longueurMaximale caractères.
Prise analyserEntier(char *debut, int &valeur);

// Incomplet si le texte ne commence pas par un nombre décimal ou hexadécimal, inf, infinity ou
// nan, ou si ce nombre a plus de longueurMaximale caractères. La valeur est le float le plus
// proche du texte, la demie au pair, comme strtof.
Prise analyserMontant(char *debut, float &valeur);

#endif

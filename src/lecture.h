#ifndef BOUTIQUE_LECTURE_H
#define BOUTIQUE_LECTURE_H

#include <cstddef>
#include <cstdio>

// Lecture des nombres du fichier des clients, caractère par caractère. Chaque nombre est pris
// comme le prennent les conversions "%d" et "%f" de fscanf selon la norme du C : après les blancs,
// le plus long début possible d'un nombre du genre voulu ; s'il n'est pas à lui seul un nombre
// complet ("1e", "-"), la lecture échoue. Mais un nombre n'a jamais plus de longueurMaximale
// caractères : fscanf garderait en mémoire tous ceux d'une suite de chiffres sans fin, et les
// bibliothèques C dérivées de BSD, celle de macOS comprise, lisent par morceaux de 512 caractères
// un entier plus long.

inline constexpr std::size_t longueurMaximale = 4095;

// Le fichier, et son caractère suivant, déjà lu mais pas encore pris (EOF à la fin ou sur une
// erreur de lecture) : garder ce caractère ici évite de le rendre au fichier par ungetc.
struct Lecteur {
    std::FILE *fichier;
    int suivant;
};

inline Lecteur lecteurDe(std::FILE *fichier)
{
    return {fichier, std::getc(fichier)};
}

// Faux si la suite ne commence pas par un entier, si l'entier ne tient pas dans un int, ou s'il
// a plus de longueurMaximale caractères.
bool lireEntier(Lecteur &lecteur, int &valeur);

// Faux si la suite ne commence pas par un nombre décimal ou hexadécimal, inf, infinity ou nan, ou
// si ce nombre a plus de longueurMaximale caractères.
bool lireMontant(Lecteur &lecteur, float &valeur);

#endif

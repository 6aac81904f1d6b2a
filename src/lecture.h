#ifndef BOUTIQUE_LECTURE_H
#define BOUTIQUE_LECTURE_H

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

// Lecture des nombres du fichier des clients, caractère par caractère. Chaque nombre est pris
// comme le prennent les conversions "%d" et "%f" de fscanf selon la norme du C : après les blancs,
// le plus long début possible d'un nombre du genre voulu ; s'il n'est pas à lui seul un nombre
// complet ("1e", "-"), la lecture échoue. Mais un nombre n'a jamais plus de longueurMaximale
// caractères : fscanf garderait en mémoire tous ceux d'une suite de chiffres sans fin, et les
// bibliothèques C dérivées de BSD, celle de macOS comprise, lisent par morceaux de 512 caractères
// un entier plus long.
//
// Le fichier se lit par getc_unlocked, sans le verrou que getc prendrait à chaque caractère :
// celui qui lit doit le détenir (flockfile) tant qu'il se sert du lecteur.

inline constexpr std::size_t longueurMaximale = 4095;

// Le fichier, son caractère suivant, déjà lu mais pas encore pris (EOF à la fin ou sur une erreur
// de lecture) : le garder ici évite de le rendre au fichier par ungetc. Et le texte du dernier
// nombre pris, qu'il ait été accepté ou non.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
struct Lecteur {
    std::FILE *fichier;
    int suivant;
    // Seuls les longueur premiers caractères comptent : remettre à zéro 4 Kio par nombre lu
    // coûterait plus que la lecture elle-même. Une place de plus pour le zéro final.
    std::array<char, longueurMaximale + 1> texte;
    std::size_t longueur;
    bool tropLong; // un caractère de plus allait entrer : le nombre est refusé
};

// Le fichier doit déjà être verrouillé par flockfile.
inline Lecteur lecteurDe(std::FILE *fichier)
{
    Lecteur lecteur; // NOLINT(cppcoreguidelines-pro-type-member-init) : texte, voir plus haut
    lecteur.fichier = fichier;
    lecteur.suivant = getc_unlocked(fichier);
    lecteur.longueur = 0;
    lecteur.tropLong = false;
    return lecteur;
}

// Les caractères du dernier nombre lu, tels que dans le fichier.
inline std::string_view texteLu(const Lecteur &lecteur)
{
    return {lecteur.texte.data(), lecteur.longueur};
}

// Faux si la suite ne commence pas par un entier, si l'entier ne tient pas dans un int, ou s'il
// a plus de longueurMaximale caractères.
bool lireEntier(Lecteur &lecteur, int &valeur);

// Faux si la suite ne commence pas par un nombre décimal ou hexadécimal, inf, infinity ou nan, ou
// si ce nombre a plus de longueurMaximale caractères.
bool lireMontant(Lecteur &lecteur, float &valeur);

#endif

#ifndef BOUTIQUE_LECTURE_H
#define BOUTIQUE_LECTURE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

// Lecture des nombres du fichier des clients. Chaque nombre est pris comme le prennent les
// conversions "%d" et "%f" de fscanf selon la norme du C : après les blancs, le plus long début
// possible d'un nombre du genre voulu ; s'il n'est pas à lui seul un nombre complet ("1e", "-"),
// la lecture échoue. Mais un nombre n'a jamais plus de longueurMaximale caractères : fscanf
// garderait en mémoire tous ceux d'une suite de chiffres sans fin, et les bibliothèques C
// dérivées de BSD, celle de macOS comprise, lisent par morceaux de 512 caractères un entier plus
// long.
//
// Le fichier arrive par blocs (fread), dans le tampon du lecteur. Avant chaque nombre, le lecteur
// s'assure d'en avoir sous les yeux une fenêtre d'un seul tenant : longueurMaximale caractères et
// celui qui suit, ou la fin du fichier. Un nombre coupé par la fin d'un bloc se lit donc comme
// s'il était entier, et chacun n'est parcouru qu'une fois : sa forme vérifiée, sa longueur
// bornée et sa valeur calculée d'un même passage.

inline constexpr std::size_t longueurMaximale = 4095;
// Un nombre de longueurMaximale caractères, et le caractère qui dit qu'il s'arrête là.
inline constexpr std::size_t fenetre = longueurMaximale + 1;
// La taille des blocs lus (et écrits, voir ecriture.h) : au-delà, on ne gagne plus rien sur le
// nombre d'appels système.
inline constexpr std::size_t tailleDeBloc = std::size_t{64} << 10;

// Le domaine du calcul direct d'une décimale, mantisse * 10^exposant en un seul arrondi :
// au-delà, la valeur vient de strtof.
inline constexpr std::uint64_t mantisseDirecteMaximale = std::uint64_t{1} << 24;
inline constexpr int exposantDirectMaximal = 10;

// Le fichier, et ce qu'on en a lu : les octets de position à fin restent à prendre, et un zéro
// les suit toujours, qui ne continue aucun nombre. Le texte du dernier nombre pris va de
// debutDuNombre à position. Ces pointeurs visent le tampon du lecteur : il ne se copie pas.
struct Lecteur {
    // taille : celle des blocs demandés à fread, de 1 à tailleDeBloc ; les tests en prennent de
    // petites pour couper les nombres partout.
    explicit Lecteur(std::FILE *fichierLu, std::size_t tailleDesBlocs = tailleDeBloc);
    Lecteur(const Lecteur &) = delete;
    Lecteur(Lecteur &&) = delete;
    Lecteur &operator=(const Lecteur &) = delete;
    Lecteur &operator=(Lecteur &&) = delete;
    ~Lecteur() = default;

    // Seuls les octets de position à fin comptent : remettre à zéro le tampon coûterait plus que
    // la lecture d'un petit fichier. Ce qui reste d'un bloc quand la fenêtre manque, moins
    // qu'elle, le bloc suivant, et le zéro final. En premier : les pointeurs qui suivent le visent.
    std::array<char, fenetre + tailleDeBloc> tampon;
    std::FILE *fichier;
    std::size_t taille;
    bool finDuFichier = false; // ou une erreur de lecture : fread n'a pas rempli le dernier bloc
    char *position;
    char *fin;
    char *debutDuNombre;
};

// Les caractères du dernier nombre lu, tels que dans le fichier ; jusqu'à la lecture suivante.
inline std::string_view texteLu(const Lecteur &lecteur)
{
    return {lecteur.debutDuNombre,
            static_cast<std::size_t>(lecteur.position - lecteur.debutDuNombre)};
}

// Faux si la suite ne commence pas par un entier, si l'entier ne tient pas dans un int, ou s'il
// a plus de longueurMaximale caractères.
bool lireEntier(Lecteur &lecteur, int &valeur);

// Faux si la suite ne commence pas par un nombre décimal ou hexadécimal, inf, infinity ou nan, ou
// si ce nombre a plus de longueurMaximale caractères. La valeur est le float le plus proche du
// texte, la demie au pair, comme strtof.
bool lireMontant(Lecteur &lecteur, float &valeur);

// La même analyse sur un texte en mémoire, pour qui n'a pas de fichier à lire. Le nombre commence
// en debut ; le texte s'arrête au plus tard à un zéro. Rend la fin de ce qui a été pris, et s'il
// est complet ; valeur n'est écrite que s'il l'est.
struct Prise {
    char *fin;
    bool complete;
};
Prise analyserEntier(char *debut, int &valeur);
Prise analyserMontant(char *debut, float &valeur);

#endif

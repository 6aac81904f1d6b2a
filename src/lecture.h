#ifndef BOUTIQUE_LECTURE_H
#define BOUTIQUE_LECTURE_H

#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Lecture des nombres du fichier des clients. Chaque nombre est pris comme le prennent les
// conversions "%d" et "%f" de fscanf selon la norme du C : après les blancs, le plus long début
// possible d'un nombre du genre voulu ; s'il n'est pas à lui seul un nombre complet ("1e", "-"),
// la lecture échoue. Mais un nombre n'a jamais plus de longueurMaximale caractères : fscanf
// garderait en mémoire tous ceux d'une suite de chiffres sans fin, et les bibliothèques C
// dérivées de BSD, celle de macOS comprise, lisent par morceaux de 512 caractères un entier plus
// long.
//
// Le fichier arrive par read(2), dans le tampon du lecteur, autant qu'il en est arrivé : un bloc
// d'un fichier ordinaire, ou ce qu'un tube ou un terminal tient déjà. Chaque nombre n'est parcouru
// qu'une fois : sa forme vérifiée, sa longueur bornée et sa valeur calculée d'un même passage.
// S'il va jusqu'au bout de ce qui est arrivé, la suite peut encore le continuer : elle est lue,
// et il est repris depuis son début, jusqu'à ce qu'il s'arrête avant ce bout, qu'il ait une
// fenêtre entière (longueurMaximale caractères et celui qui suit), ou que les données finissent.
// Un nombre coupé par la fin d'un bloc se lit donc comme s'il était entier.

inline constexpr std::size_t longueurMaximale = 4095;
// Un nombre de longueurMaximale caractères, et le caractère qui dit qu'il s'arrête là.
inline constexpr std::size_t fenetre = longueurMaximale + 1;
// La taille des blocs lus (et écrits, voir ecriture.h) : au-delà, on ne gagne plus rien sur le
// nombre d'appels système.
inline constexpr std::size_t tailleDeBloc = std::size_t{64} << 10;

// Après la place du zéro final, de quoi lire 32 octets à partir de toute position jusqu'à fin :
// le chemin rapide lit 24 octets, 8 à la fois, et en regarde jusqu'à 2 de plus ; il recopie le
// texte d'un nombre 16 octets à la fois.
inline constexpr std::size_t rembourrage = 32;

// Le domaine du calcul direct d'une décimale, mantisse * 10^exposant en un seul arrondi :
// au-delà, la valeur vient de strtof.
inline constexpr std::uint64_t mantisseDirecteMaximale = std::uint64_t{1} << 24;
inline constexpr int exposantDirectMaximal = 10;

// D'où viennent les octets du fichier des clients : un descripteur, et de quoi le lire.
struct Source {
    int descripteur;
    // Faux pour un fichier ordinaire : tous ses octets sont là, le lire n'attend jamais.
    bool peutAttendre;
    // Comme read(2), qu'elle est hors des tests : le nombre d'octets lus, de 1 à taille, ce qui
    // en est arrivé ; 0 à la fin des données ; -1 sur une erreur, dite par errno.
    ssize_t (*lire)(int descripteur, void *destination, std::size_t taille) = ::read;
};

// read(2) sur ce descripteur, qui peut attendre sauf sur un fichier ordinaire.
Source sourceDe(int descripteur);

// Ce qui se fait avant chaque lecture qui peut attendre : faire(objet). Si elle rend faux, la
// lecture s'arrête comme à la fin des données.
struct AvantDAttendre {
    bool (*faire)(void *objet) = nullptr;
    void *objet = nullptr;
};

// Ce qu'on a lu de la source : les octets de position à fin restent à prendre, et un zéro les
// suit toujours, qui ne continue aucun nombre. Le texte du dernier nombre pris va de
// debutDuNombre à position. Ces pointeurs visent le tampon du lecteur : il ne se copie pas.
struct Lecteur {
    // taille : celle des lectures demandées, de 1 à tailleDeBloc ; les tests en prennent de
    // petites pour couper les nombres partout.
    explicit Lecteur(const Source &sourceLue, std::size_t tailleDesBlocs = tailleDeBloc,
                     const AvantDAttendre &avantDAttendre = {});
    Lecteur(const Lecteur &) = delete;
    Lecteur(Lecteur &&) = delete;
    Lecteur &operator=(const Lecteur &) = delete;
    Lecteur &operator=(Lecteur &&) = delete;
    ~Lecteur() = default;

    // Seuls les octets de position à fin comptent : remettre à zéro le tampon coûterait plus que
    // la lecture d'un petit fichier. Ce qui reste d'un nombre en cours, moins d'une fenêtre, un
    // bloc, le zéro final, puis le rembourrage. En premier : les pointeurs qui suivent le visent.
    std::array<char, fenetre + tailleDeBloc + rembourrage> tampon;
    Source source;
    AvantDAttendre avantDAttendre;
    std::size_t taille;
    bool finDesDonnees = false; // une lecture a rendu 0, ou a échoué
    bool erreurDeLecture = false;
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

// Le chemin rapide : un client écrit comme l'écrirait une boutique, chaque nombre sous la forme
// que "%d" ou "%.2f" donnerait de sa valeur, et suivi d'un seul blanc, le tout en 24 octets. Le
// numéro et le drapeau : un moins facultatif, de 1 à 9 chiffres, sans zéro de tête hors de 0
// lui-même, et pas -0. La cagnotte : un moins facultatif, de 1 à 5 chiffres sans zéro de tête hors
// de 0 lui-même, un point et deux chiffres (-0.00 compris). Le float le plus proche d'une telle
// cagnotte en est à au plus 2^-8, loin de la demie d'un centime : "%.2f" en redonne le texte, comme
// "%d" celui d'un tel entier ; le balayage le vérifie pour chacun. Leur texte vise le tampon du
// lecteur, et se lit donc par 16 octets.
struct ClientTelQuel {
    std::string_view numero;
    std::string_view cagnotte;
    bool suspendu;
};

// Le client suivant, s'il est tout entier sous cette forme, et arrivé avec le blanc qui le suit.
// Faux sinon, sans rien prendre : le chemin général le lit alors, avec la même grammaire, comme
// tout autre client.
bool lireClientTelQuel(Lecteur &lecteur, ClientTelQuel &client);

// Les formes du chemin rapide, sur un texte en mémoire dont au moins 32 octets sont lisibles : la
// longueur du nombre qui commence en debut s'il a la forme voulue et qu'un blanc le suit, 0
// sinon.
std::size_t entierTelQuel(const char *debut);
std::size_t cagnotteTelleQuelle(const char *debut);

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

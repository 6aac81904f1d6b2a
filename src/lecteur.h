#ifndef BOUTIQUE_LECTEUR_H
#define BOUTIQUE_LECTEUR_H

#include "caracteres.h"
#include "nombres.h"
#include "tel_quel.h"

#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <string_view>

// Le lecteur du fichier des clients. Le fichier arrive par read(2), dans le tampon du lecteur,
// autant qu'il en est arrivé : un bloc d'un fichier ordinaire, ou ce qu'un tube ou un terminal
// tient déjà. Chaque nombre s'y analyse en place (nombres.h), et chaque client s'y cherche d'abord
// sous la forme du chemin rapide (tel_quel.h). Un nombre qui va jusqu'au bout de ce qui est
// arrivé peut encore continuer dans la suite : elle est lue, et il est repris depuis son début,
// jusqu'à ce qu'il s'arrête avant ce bout, qu'il ait une fenêtre entière (longueurMaximale
// caractères et celui qui suit), ou que les données finissent. Un nombre coupé par la fin d'un
// bloc se lit donc comme s'il était entier.

// Un nombre de longueurMaximale caractères, et le caractère qui dit qu'il s'arrête là.
inline constexpr std::size_t fenetre = longueurMaximale + 1;
// La taille des blocs lus (et écrits, voir ecriture.h) : au-delà, on ne gagne plus rien sur le
// nombre d'appels système.
inline constexpr std::size_t tailleDeBloc = std::size_t{64} << 10;

// Après la place du zéro final, de quoi chercher un client tel quel à partir de toute position
// jusqu'à fin.
inline constexpr std::size_t rembourrage = lectureTelleQuelle;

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
// suit toujours, qui ne continue aucun nombre. Le texte du dernier nombre pris par lireEntier ou
// lireMontant va de debutDuNombre à position. Ces pointeurs visent le tampon du lecteur : il ne se
// copie pas.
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

// Les caractères du dernier nombre lu par lireEntier ou lireMontant, tels que dans le fichier ;
// jusqu'à la lecture suivante.
inline std::string_view texteLu(const Lecteur &lecteur)
{
    return {lecteur.debutDuNombre,
            static_cast<std::size_t>(lecteur.position - lecteur.debutDuNombre)};
}

// Les clients qui se suivent dans ce qui est arrivé sous la forme du chemin rapide, chacun après
// les blancs et arrivé avec le blanc qui le suit : chacun est pris, ce blanc compris, puis donné à
// recevoir(client), qui rend faux quand il n'en veut plus. S'arrête au premier qui n'est pas sous
// cette forme, sans rien en prendre que les blancs qui le précèdent : le chemin général le lit
// alors, avec la même grammaire, comme tout autre client. Vrai si au moins un client a été pris. La
// place dans le tampon reste d'un client à l'autre dans une variable à elle : ce que fait recevoir,
// écrire une ligne octet par octet, ne peut pas la toucher.
template <class Recevoir> bool lireDesTelsQuels(Lecteur &lecteur, Recevoir recevoir)
{
    char *const premier = apresLesBlancs(lecteur.position);
    char *position = premier;
    for (;;) {
        // Le blanc final pris, le client suivant commence d'ordinaire aussitôt : les blancs qui
        // suivent ne se sautent que s'il y en a.
        ClientTelQuel client = clientTelQuel(position);
        if (client.longueur == 0) [[unlikely]] {
            char *apres = apresLesBlancs(position);
            if (apres == position) {
                break;
            }
            position = apres;
            client = clientTelQuel(position);
            if (client.longueur == 0) {
                break;
            }
        }
        position += client.longueur;
        if (!recevoir(client)) {
            break;
        }
    }
    lecteur.position = position;
    return position != premier;
}

// Le nombre suivant, après les blancs, analysé par analyserEntier ou analyserMontant
// (nombres.h) : faux s'il est incomplet.
bool lireEntier(Lecteur &lecteur, int &valeur);
bool lireMontant(Lecteur &lecteur, float &valeur);

#endif

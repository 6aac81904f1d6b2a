#ifndef BOUTIQUE_TEL_QUEL_H
#define BOUTIQUE_TEL_QUEL_H

// Le chemin rapide : un client écrit comme l'écrirait une boutique, chaque nombre sous la forme
// que "%d" ou "%.2f" donnerait de sa valeur, et suivi d'un seul blanc, le tout en 24 octets. Le
// numéro et le drapeau : un moins facultatif, de 1 à 9 chiffres, sans zéro de tête hors de 0
// lui-même, et pas -0. La cagnotte : un moins facultatif, de 1 à 5 chiffres sans zéro de tête hors
// de 0 lui-même, un point et deux chiffres (-0.00 compris). Le float le plus proche d'une telle
// cagnotte en est à au plus 2^-8, loin de la demie d'un centime : "%.2f" en redonne le texte, comme
// "%d" celui d'un tel entier ; le balayage le vérifie pour chacun. Presque tout client se lit sous
// une forme courante, plus étroite : sans signe, un numéro de 1 à 7 chiffres, un drapeau d'un
// chiffre ; la forme entière n'est cherchée que pour un signe ou un nombre long.

#include <cstddef>
#include <string_view>

// Ce qui doit être lisible à partir du début d'un client, à qui le cherche : le chemin rapide lit
// 24 octets, 8 à la fois, et en regarde jusqu'à 2 de plus ; la ligne recopie le texte d'un nombre
// 16 octets à la fois.
inline constexpr std::size_t lectureTelleQuelle = 32;

// Un client tel quel : le texte de son numéro et de sa cagnotte, là où ils ont été lus, et de quoi
// en lire 16 octets ; sa longueur, le blanc qui le suit compris. Une longueur de 0 : il n'y a pas
// de client tel quel.
struct ClientTelQuel {
    std::string_view numero;
    std::string_view cagnotte;
    bool suspendu;
    std::size_t longueur;
};

// Le client qui commence en debut, s'il est tout entier sous cette forme et suivi d'un blanc. Au
// moins lectureTelleQuelle octets sont lisibles à partir de debut, et un caractère qui n'est ni un
// chiffre ni un blanc (le zéro final d'un tampon) arrête tout client qui irait au-delà.
ClientTelQuel clientTelQuel(const char *debut);

// Les formes d'un nombre, sur un texte en mémoire dont au moins lectureTelleQuelle octets sont
// lisibles : la longueur du nombre qui commence en debut s'il a la forme voulue et qu'un blanc le
// suit, 0 sinon.
std::size_t entierTelQuel(const char *debut);
std::size_t cagnotteTelleQuelle(const char *debut);

#endif

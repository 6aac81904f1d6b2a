#ifndef BOUTIQUE_CARACTERES_H
#define BOUTIQUE_CARACTERES_H

// Les classes de caractères de la locale "C", la seule où le programme tourne (il n'appelle
// jamais setlocale) : isspace, isdigit, isxdigit, isalnum et tolower y valent ce qui suit, et
// s'écrire ici leur évite un appel de fonction par caractère.

#include <array>

// Une table plutôt que deux comparaisons : un blanc se teste plusieurs fois par client.
inline constexpr std::array<bool, 256> blancs = [] {
    std::array<bool, 256> table{};
    for (const char blanc : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        table[static_cast<unsigned char>(blanc)] = true;
    }
    return table;
}();

inline bool estBlanc(char caractere)
{
    return blancs[static_cast<unsigned char>(caractere)];
}

inline bool estChiffre(char caractere)
{
    return caractere >= '0' && caractere <= '9';
}

// Le premier caractère qui n'est pas un blanc, à partir de curseur : un zéro en arrête la
// recherche.
inline char *apresLesBlancs(char *curseur)
{
    while (estBlanc(*curseur)) {
        ++curseur;
    }
    return curseur;
}

// Une lettre ASCII en minuscule ; tout autre caractère tel quel.
inline char enMinuscule(char caractere)
{
    return caractere >= 'A' && caractere <= 'Z' ? static_cast<char>(caractere - 'A' + 'a')
                                                : caractere;
}

inline bool estChiffreHexadecimal(char caractere)
{
    const char minuscule = enMinuscule(caractere);
    return estChiffre(caractere) || (minuscule >= 'a' && minuscule <= 'f');
}

// Ce qui peut suivre "nan(" : lettres, chiffres, soulignés.
inline bool estDansUneEtiquette(char caractere)
{
    const char minuscule = enMinuscule(caractere);
    return estChiffre(caractere) || (minuscule >= 'a' && minuscule <= 'z') || caractere == '_';
}

#endif

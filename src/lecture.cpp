#include "lecture.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

// Les caractères d'un nombre en cours de lecture ; une place de plus pour le zéro final. Seuls
// les longueur premiers comptent : remettre à zéro 4 Kio par nombre lu coûterait plus que la
// lecture elle-même.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
struct Nombre {
    std::array<char, longueurMaximale + 1> texte;
    std::size_t longueur = 0;
    bool tropLong = false; // un caractère de plus allait entrer : le nombre est refusé
};

// Le texte du nombre, terminé par un zéro pour strtoll et strtof.
const char *texteDe(Nombre &nombre)
{
    nombre.texte[nombre.longueur] = '\0';
    return nombre.texte.data();
}

void avancer(Lecteur &lecteur)
{
    lecteur.suivant = std::getc(lecteur.fichier);
}

void sauterBlancs(Lecteur &lecteur)
{
    while (lecteur.suivant != EOF && std::isspace(lecteur.suivant) != 0) {
        avancer(lecteur);
    }
}

// Prend le caractère suivant s'il convient ; sinon le laisse où il est.
template <class Critere> bool prendreSi(Lecteur &lecteur, Nombre &nombre, Critere convient)
{
    if (nombre.tropLong || lecteur.suivant == EOF || !convient(lecteur.suivant)) {
        return false;
    }
    if (nombre.longueur == longueurMaximale) {
        nombre.tropLong = true;
        return false;
    }
    nombre.texte[nombre.longueur++] = static_cast<char>(lecteur.suivant);
    avancer(lecteur);
    return true;
}

template <class Critere> std::size_t prendreTous(Lecteur &lecteur, Nombre &nombre, Critere convient)
{
    std::size_t pris = 0;
    while (prendreSi(lecteur, nombre, convient)) {
        ++pris;
    }
    return pris;
}

bool prendreCaractere(Lecteur &lecteur, Nombre &nombre, char attendu)
{
    return prendreSi(lecteur, nombre,
                     [attendu](int caractere) { return std::tolower(caractere) == attendu; });
}

// Prend les lettres de mot (en minuscules) tant qu'elles correspondent, sans tenir compte de la
// casse ; rend le nombre de lettres prises.
std::size_t prendreMot(Lecteur &lecteur, Nombre &nombre, std::string_view mot)
{
    std::size_t pris = 0;
    while (pris < mot.size() && prendreCaractere(lecteur, nombre, mot[pris])) {
        ++pris;
    }
    return pris;
}

bool estChiffre(int caractere)
{
    return std::isdigit(caractere) != 0;
}

bool estChiffreHexadecimal(int caractere)
{
    return std::isxdigit(caractere) != 0;
}

bool estSigne(int caractere)
{
    return caractere == '+' || caractere == '-';
}

bool commenceUnMot(int caractere)
{
    return std::tolower(caractere) == 'i' || std::tolower(caractere) == 'n';
}

// "inf" ou "infinity" ; "nan", seul ou suivi de caractères alphanumériques entre parenthèses.
// Un début de mot ("infin", "nan(x") n'est pas un nombre.
bool prendreInfiniOuNan(Lecteur &lecteur, Nombre &nombre)
{
    constexpr std::string_view infini = "inf";
    constexpr std::string_view finDInfinity = "inity";
    constexpr std::string_view pasUnNombre = "nan";
    if (std::tolower(lecteur.suivant) == 'i') {
        if (prendreMot(lecteur, nombre, infini) != infini.size()) {
            return false;
        }
        const std::size_t suite = prendreMot(lecteur, nombre, finDInfinity);
        return suite == 0 || suite == finDInfinity.size();
    }
    if (prendreMot(lecteur, nombre, pasUnNombre) != pasUnNombre.size()) {
        return false;
    }
    if (!prendreCaractere(lecteur, nombre, '(')) {
        return true;
    }
    prendreTous(lecteur, nombre,
                [](int caractere) { return std::isalnum(caractere) != 0 || caractere == '_'; });
    return prendreCaractere(lecteur, nombre, ')');
}

struct Base {
    bool (*estChiffre)(int);
    char marqueDExposant; // en minuscule
};
constexpr Base decimale{estChiffre, 'e'};
constexpr Base hexadecimale{estChiffreHexadecimal, 'p'}; // après "0x"

// Chiffres, point et chiffres, au moins un chiffre en tout, puis l'exposant s'il y en a un :
// sa marque, un signe facultatif et au moins un chiffre décimal.
bool prendreMantisseEtExposant(Lecteur &lecteur, Nombre &nombre, const Base &base,
                               std::size_t chiffresDejaPris)
{
    std::size_t chiffres = chiffresDejaPris + prendreTous(lecteur, nombre, base.estChiffre);
    if (prendreCaractere(lecteur, nombre, '.')) {
        chiffres += prendreTous(lecteur, nombre, base.estChiffre);
    }
    if (chiffres == 0) {
        return false;
    }
    if (!prendreCaractere(lecteur, nombre, base.marqueDExposant)) {
        return true;
    }
    prendreSi(lecteur, nombre, estSigne);
    return prendreTous(lecteur, nombre, estChiffre) > 0;
}

} // namespace

bool lireEntier(Lecteur &lecteur, int &valeur)
{
    sauterBlancs(lecteur);
    Nombre nombre;
    prendreSi(lecteur, nombre, estSigne);
    if (prendreTous(lecteur, nombre, estChiffre) == 0 || nombre.tropLong) {
        return false;
    }
    // Au-delà de 64 bits, strtoll rend LLONG_MIN ou LLONG_MAX : hors des bornes d'un int aussi.
    const long long valeurLue = std::strtoll(texteDe(nombre), nullptr, 10);
    if (valeurLue < INT_MIN || valeurLue > INT_MAX) {
        return false;
    }
    valeur = static_cast<int>(valeurLue);
    return true;
}

bool lireMontant(Lecteur &lecteur, float &valeur)
{
    sauterBlancs(lecteur);
    Nombre nombre;
    prendreSi(lecteur, nombre, estSigne);
    bool complet = false;
    if (commenceUnMot(lecteur.suivant)) {
        complet = prendreInfiniOuNan(lecteur, nombre);
    } else if (prendreCaractere(lecteur, nombre, '0')) {
        // Le zéro est déjà un chiffre, sauf s'il ouvre "0x".
        complet = prendreCaractere(lecteur, nombre, 'x')
                      ? prendreMantisseEtExposant(lecteur, nombre, hexadecimale, 0)
                      : prendreMantisseEtExposant(lecteur, nombre, decimale, 1);
    } else {
        complet = prendreMantisseEtExposant(lecteur, nombre, decimale, 0);
    }
    if (!complet || nombre.tropLong) {
        return false;
    }
    valeur = std::strtof(texteDe(nombre), nullptr);
    return true;
}

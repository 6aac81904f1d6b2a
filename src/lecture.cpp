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

int suivant(std::FILE *fichier)
{
    const int caractere = std::getc(fichier);
    if (caractere != EOF) {
        std::ungetc(caractere, fichier);
    }
    return caractere;
}

void sauterBlancs(std::FILE *fichier)
{
    int caractere = std::getc(fichier);
    while (caractere != EOF && std::isspace(caractere) != 0) {
        caractere = std::getc(fichier);
    }
    if (caractere != EOF) {
        std::ungetc(caractere, fichier);
    }
}

// Prend le caractère suivant s'il convient ; sinon le laisse dans le fichier.
template <class Critere> bool prendreSi(std::FILE *fichier, Nombre &nombre, Critere convient)
{
    if (nombre.tropLong) {
        return false;
    }
    const int caractere = std::getc(fichier);
    if (caractere == EOF) {
        return false;
    }
    if (!convient(caractere)) {
        std::ungetc(caractere, fichier);
        return false;
    }
    if (nombre.longueur == longueurMaximale) {
        nombre.tropLong = true;
        return false;
    }
    nombre.texte[nombre.longueur++] = static_cast<char>(caractere);
    return true;
}

template <class Critere>
std::size_t prendreTous(std::FILE *fichier, Nombre &nombre, Critere convient)
{
    std::size_t pris = 0;
    while (prendreSi(fichier, nombre, convient)) {
        ++pris;
    }
    return pris;
}

bool prendreCaractere(std::FILE *fichier, Nombre &nombre, char attendu)
{
    return prendreSi(fichier, nombre,
                     [attendu](int caractere) { return std::tolower(caractere) == attendu; });
}

// Prend les lettres de mot (en minuscules) tant qu'elles correspondent, sans tenir compte de la
// casse ; rend le nombre de lettres prises.
std::size_t prendreMot(std::FILE *fichier, Nombre &nombre, std::string_view mot)
{
    std::size_t pris = 0;
    while (pris < mot.size() && prendreCaractere(fichier, nombre, mot[pris])) {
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
bool prendreInfiniOuNan(std::FILE *fichier, Nombre &nombre)
{
    constexpr std::string_view infini = "inf";
    constexpr std::string_view finDInfinity = "inity";
    constexpr std::string_view pasUnNombre = "nan";
    if (std::tolower(suivant(fichier)) == 'i') {
        if (prendreMot(fichier, nombre, infini) != infini.size()) {
            return false;
        }
        const std::size_t suite = prendreMot(fichier, nombre, finDInfinity);
        return suite == 0 || suite == finDInfinity.size();
    }
    if (prendreMot(fichier, nombre, pasUnNombre) != pasUnNombre.size()) {
        return false;
    }
    if (!prendreCaractere(fichier, nombre, '(')) {
        return true;
    }
    prendreTous(fichier, nombre,
                [](int caractere) { return std::isalnum(caractere) != 0 || caractere == '_'; });
    return prendreCaractere(fichier, nombre, ')');
}

struct Base {
    bool (*estChiffre)(int);
    char marqueDExposant; // en minuscule
};
constexpr Base decimale{estChiffre, 'e'};
constexpr Base hexadecimale{estChiffreHexadecimal, 'p'}; // après "0x"

// Chiffres, point et chiffres, au moins un chiffre en tout, puis l'exposant s'il y en a un :
// sa marque, un signe facultatif et au moins un chiffre décimal.
bool prendreMantisseEtExposant(std::FILE *fichier, Nombre &nombre, const Base &base,
                               std::size_t chiffresDejaPris)
{
    std::size_t chiffres = chiffresDejaPris + prendreTous(fichier, nombre, base.estChiffre);
    if (prendreCaractere(fichier, nombre, '.')) {
        chiffres += prendreTous(fichier, nombre, base.estChiffre);
    }
    if (chiffres == 0) {
        return false;
    }
    if (!prendreCaractere(fichier, nombre, base.marqueDExposant)) {
        return true;
    }
    prendreSi(fichier, nombre, estSigne);
    return prendreTous(fichier, nombre, estChiffre) > 0;
}

} // namespace

bool lireEntier(std::FILE *fichier, int &valeur)
{
    sauterBlancs(fichier);
    Nombre nombre;
    prendreSi(fichier, nombre, estSigne);
    if (prendreTous(fichier, nombre, estChiffre) == 0 || nombre.tropLong) {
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

bool lireMontant(std::FILE *fichier, float &valeur)
{
    sauterBlancs(fichier);
    Nombre nombre;
    prendreSi(fichier, nombre, estSigne);
    bool complet = false;
    if (commenceUnMot(suivant(fichier))) {
        complet = prendreInfiniOuNan(fichier, nombre);
    } else if (prendreCaractere(fichier, nombre, '0')) {
        // Le zéro est déjà un chiffre, sauf s'il ouvre "0x".
        complet = prendreCaractere(fichier, nombre, 'x')
                      ? prendreMantisseEtExposant(fichier, nombre, hexadecimale, 0)
                      : prendreMantisseEtExposant(fichier, nombre, decimale, 1);
    } else {
        complet = prendreMantisseEtExposant(fichier, nombre, decimale, 0);
    }
    if (!complet || nombre.tropLong) {
        return false;
    }
    valeur = std::strtof(texteDe(nombre), nullptr);
    return true;
}

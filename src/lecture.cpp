#include "lecture.h"

#include "conversion.h"

#include <cstdlib>
#include <string_view>

namespace {

// Les classes de caractères de la locale "C", la seule où le programme tourne (il n'appelle
// jamais setlocale) : isspace, isdigit, isxdigit, isalnum et tolower y valent ce qui suit, et
// s'écrire ici leur évite un appel de fonction par caractère.

bool estBlanc(int caractere)
{
    return caractere == ' ' || (caractere >= '\t' && caractere <= '\r');
}

bool estChiffre(int caractere)
{
    return caractere >= '0' && caractere <= '9';
}

// Une lettre ASCII en minuscule ; tout autre caractère tel quel.
int enMinuscule(int caractere)
{
    return caractere >= 'A' && caractere <= 'Z' ? caractere - 'A' + 'a' : caractere;
}

bool estChiffreHexadecimal(int caractere)
{
    const int minuscule = enMinuscule(caractere);
    return estChiffre(caractere) || (minuscule >= 'a' && minuscule <= 'f');
}

bool estSigne(int caractere)
{
    return caractere == '+' || caractere == '-';
}

// Ce qui peut suivre "nan(" : lettres, chiffres, soulignés.
bool estDansUneEtiquette(int caractere)
{
    const int minuscule = enMinuscule(caractere);
    return estChiffre(caractere) || (minuscule >= 'a' && minuscule <= 'z') || caractere == '_';
}

void avancer(Lecteur &lecteur)
{
    lecteur.suivant = getc_unlocked(lecteur.fichier);
}

void sauterBlancs(Lecteur &lecteur)
{
    while (estBlanc(lecteur.suivant)) {
        avancer(lecteur);
    }
}

void commencerUnNombre(Lecteur &lecteur)
{
    sauterBlancs(lecteur);
    lecteur.longueur = 0;
    lecteur.tropLong = false;
}

// Le texte du nombre, terminé par un zéro pour strtof.
const char *texteTermine(Lecteur &lecteur)
{
    lecteur.texte[lecteur.longueur] = '\0';
    return lecteur.texte.data();
}

// Prend le caractère suivant s'il convient ; sinon le laisse où il est. EOF ne convient à aucun
// critère.
template <class Critere> bool prendreSi(Lecteur &lecteur, Critere convient)
{
    if (lecteur.tropLong || !convient(lecteur.suivant)) {
        return false;
    }
    if (lecteur.longueur == longueurMaximale) {
        lecteur.tropLong = true;
        return false;
    }
    lecteur.texte[lecteur.longueur++] = static_cast<char>(lecteur.suivant);
    avancer(lecteur);
    return true;
}

template <class Critere> std::size_t prendreTous(Lecteur &lecteur, Critere convient)
{
    std::size_t pris = 0;
    while (prendreSi(lecteur, convient)) {
        ++pris;
    }
    return pris;
}

// minuscule est une lettre en minuscule ou un signe de ponctuation.
bool prendreCaractere(Lecteur &lecteur, char minuscule)
{
    return prendreSi(lecteur,
                     [minuscule](int caractere) { return enMinuscule(caractere) == minuscule; });
}

// Prend les lettres de mot (en minuscules) tant qu'elles correspondent, sans tenir compte de la
// casse ; rend le nombre de lettres prises.
std::size_t prendreMot(Lecteur &lecteur, std::string_view mot)
{
    std::size_t pris = 0;
    while (pris < mot.size() && prendreCaractere(lecteur, mot[pris])) {
        ++pris;
    }
    return pris;
}

bool commenceUnMot(int caractere)
{
    return enMinuscule(caractere) == 'i' || enMinuscule(caractere) == 'n';
}

// "inf" ou "infinity" ; "nan", seul ou suivi de caractères alphanumériques entre parenthèses.
// Un début de mot ("infin", "nan(x") n'est pas un nombre.
bool prendreInfiniOuNan(Lecteur &lecteur)
{
    constexpr std::string_view infini = "inf";
    constexpr std::string_view finDInfinity = "inity";
    constexpr std::string_view pasUnNombre = "nan";
    if (enMinuscule(lecteur.suivant) == 'i') {
        if (prendreMot(lecteur, infini) != infini.size()) {
            return false;
        }
        const std::size_t suite = prendreMot(lecteur, finDInfinity);
        return suite == 0 || suite == finDInfinity.size();
    }
    if (prendreMot(lecteur, pasUnNombre) != pasUnNombre.size()) {
        return false;
    }
    if (!prendreCaractere(lecteur, '(')) {
        return true;
    }
    prendreTous(lecteur, estDansUneEtiquette);
    return prendreCaractere(lecteur, ')');
}

enum class Base { decimale, hexadecimale };

// Chiffres, point et chiffres, au moins un chiffre en tout, puis l'exposant s'il y en a un :
// sa marque (e en décimal, p en hexadécimal, après "0x"), un signe facultatif et au moins un
// chiffre décimal. La base est un paramètre du modèle pour que le test de chiffre, fait à chaque
// caractère, soit connu à la compilation.
template <Base base> bool prendreMantisseEtExposant(Lecteur &lecteur, std::size_t chiffresDejaPris)
{
    const auto estChiffreDeLaBase = [](int caractere) {
        return base == Base::hexadecimale ? estChiffreHexadecimal(caractere)
                                          : estChiffre(caractere);
    };
    constexpr char marqueDExposant = base == Base::hexadecimale ? 'p' : 'e';
    std::size_t chiffres = chiffresDejaPris + prendreTous(lecteur, estChiffreDeLaBase);
    if (prendreCaractere(lecteur, '.')) {
        chiffres += prendreTous(lecteur, estChiffreDeLaBase);
    }
    if (chiffres == 0) {
        return false;
    }
    if (!prendreCaractere(lecteur, marqueDExposant)) {
        return true;
    }
    prendreSi(lecteur, estSigne);
    return prendreTous(lecteur, estChiffre) > 0;
}

} // namespace

bool lireEntier(Lecteur &lecteur, int &valeur)
{
    commencerUnNombre(lecteur);
    prendreSi(lecteur, estSigne);
    if (prendreTous(lecteur, estChiffre) == 0 || lecteur.tropLong) {
        return false;
    }
    return entierDe(texteLu(lecteur), valeur);
}

bool lireMontant(Lecteur &lecteur, float &valeur)
{
    commencerUnNombre(lecteur);
    prendreSi(lecteur, estSigne);
    bool complet = false;
    bool decimal = false;
    if (commenceUnMot(lecteur.suivant)) {
        complet = prendreInfiniOuNan(lecteur);
    } else if (prendreCaractere(lecteur, '0')) {
        // Le zéro est déjà un chiffre, sauf s'il ouvre "0x".
        if (prendreCaractere(lecteur, 'x')) {
            complet = prendreMantisseEtExposant<Base::hexadecimale>(lecteur, 0);
        } else {
            complet = prendreMantisseEtExposant<Base::decimale>(lecteur, 1);
            decimal = true;
        }
    } else {
        complet = prendreMantisseEtExposant<Base::decimale>(lecteur, 0);
        decimal = true;
    }
    if (!complet || lecteur.tropLong) {
        return false;
    }
    // L'hexadécimal, l'infini et nan, rares dans un fichier de clients, restent à strtof.
    valeur = decimal ? montantDecimalDe(texteTermine(lecteur), lecteur.longueur)
                     : std::strtof(texteTermine(lecteur), nullptr);
    return true;
}

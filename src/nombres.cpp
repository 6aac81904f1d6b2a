#include "nombres.h"

#include "caracteres.h"

#include <array>
#include <cfloat>
#include <cstdlib>
#include <string_view>

// Le calcul direct compte sur des opérations en float arrondies une seule fois, au float : pas
// de précision étendue entre deux (x87).
static_assert(FLT_EVAL_METHOD == 0, "les calculs en float doivent se faire en float");

namespace {

// --- La grammaire, par pointeur : le zéro qui suit le texte n'entre dans aucune forme ---

// Prend le signe s'il y en a un ; vrai s'il est moins.
bool prendreSigne(char *&curseur)
{
    if (*curseur != '-' && *curseur != '+') {
        return false;
    }
    return *curseur++ == '-';
}

constexpr unsigned base = 10;

// Prend les chiffres décimaux qui suivent, ajoutés à valeur ; rend leur nombre. Sans plafond à
// chaque chiffre : la valeur n'est exacte que si elle en a au plus chiffresExacts, à qui s'en
// sert de compter.
constexpr std::size_t chiffresExacts = 19; // 10^19 - 1 < 2^64
std::size_t prendreChiffres(char *&curseur, std::uint64_t &valeur)
{
    const char *debut = curseur;
    while (estChiffre(*curseur)) {
        valeur = valeur * base + static_cast<unsigned>(*curseur++ - '0');
    }
    return static_cast<std::size_t>(curseur - debut);
}

void sauterZeros(char *&curseur)
{
    while (*curseur == '0') {
        ++curseur;
    }
}

constexpr std::uint64_t entierMaximal = std::uint64_t{1} << 31; // |INT_MIN|
constexpr std::size_t chiffresDUnInt = 10;                      // 2147483648 en a 10

// Au-delà, l'exposant ne peut que faire passer par strtof : le compter plus loin ne sert à rien,
// et les chiffres après le point, un par caractère du texte (longueurMaximale au plus pour un
// nombre accepté), n'ont pas de quoi le ramener dans le domaine du calcul direct.
constexpr int exposantPlafond = 100000;

// L'exposant suivi de son chiffre suivant, tant qu'il ne dépasse pas le plafond ; au-delà, il
// n'est plus suivi, et reste au-dessus du plafond.
int ajouterChiffreDExposant(int exposant, char chiffre)
{
    return exposant <= exposantPlafond ? exposant * static_cast<int>(base) + (chiffre - '0')
                                       : exposant;
}

// L'exposant s'il y en a un : sa marque (e en décimal, p en hexadécimal), un signe facultatif et
// au moins un chiffre décimal. Faux si la marque n'est pas suivie d'un exposant complet.
bool prendreExposant(char *&curseur, char marque, int &exposant)
{
    exposant = 0;
    if (enMinuscule(*curseur) != marque) {
        return true;
    }
    ++curseur;
    const bool negatif = prendreSigne(curseur);
    if (!estChiffre(*curseur)) {
        return false;
    }
    while (estChiffre(*curseur)) {
        exposant = ajouterChiffreDExposant(exposant, *curseur++);
    }
    exposant = negatif ? -exposant : exposant;
    return true;
}

// Un nombre décimal sans son signe : mantisse * 10^exposant.
struct Decimale {
    std::uint64_t
        mantisse; // tous ses chiffres sans le point ; le plus grand entier s'ils sont trop
    int exposant;
};

// Chiffres, point et chiffres, au moins un chiffre en tout, puis l'exposant.
bool prendreDecimale(char *&curseur, Decimale &decimale)
{
    const char *debut = curseur;
    sauterZeros(curseur); // la mantisse n'en change pas, ni le nombre de ses chiffres exacts
    std::uint64_t mantisse = 0;
    std::size_t chiffres = prendreChiffres(curseur, mantisse);
    const bool chiffreAvantLePoint = curseur != debut;
    std::size_t chiffresApresLePoint = 0;
    if (*curseur == '.') {
        ++curseur;
        chiffresApresLePoint = prendreChiffres(curseur, mantisse);
        chiffres += chiffresApresLePoint;
    }
    if (!chiffreAvantLePoint && chiffresApresLePoint == 0) {
        return false;
    }
    int exposant = 0;
    if (!prendreExposant(curseur, 'e', exposant)) {
        return false;
    }
    // Tant que le tampon du lecteur n'a pas 2^31 octets, le nombre de chiffres tient dans un int.
    decimale = {chiffres <= chiffresExacts ? mantisse : UINT64_MAX,
                exposant - static_cast<int>(chiffresApresLePoint)};
    return true;
}

// La même forme en hexadécimal, après "0x" : le point et la valeur sont laissés à strtof.
bool prendreHexadecimale(char *&curseur)
{
    bool chiffre = false;
    while (estChiffreHexadecimal(*curseur)) {
        ++curseur;
        chiffre = true;
    }
    if (*curseur == '.') {
        ++curseur;
        while (estChiffreHexadecimal(*curseur)) {
            ++curseur;
            chiffre = true;
        }
    }
    int exposant = 0;
    return chiffre && prendreExposant(curseur, 'p', exposant);
}

// Prend les lettres de mot (en minuscules) tant qu'elles correspondent, sans tenir compte de la
// casse ; rend le nombre de lettres prises.
std::size_t prendreMot(char *&curseur, std::string_view mot)
{
    std::size_t pris = 0;
    while (pris < mot.size() && enMinuscule(*curseur) == mot[pris]) {
        ++curseur;
        ++pris;
    }
    return pris;
}

// "inf" ou "infinity" ; "nan", seul ou suivi de caractères alphanumériques entre parenthèses.
// Un début de mot ("infin", "nan(x") n'est pas un nombre.
bool prendreInfiniOuNan(char *&curseur)
{
    constexpr std::string_view infini = "inf";
    constexpr std::string_view finDInfinity = "inity";
    constexpr std::string_view pasUnNombre = "nan";
    if (enMinuscule(*curseur) == 'i') {
        if (prendreMot(curseur, infini) != infini.size()) {
            return false;
        }
        const std::size_t suite = prendreMot(curseur, finDInfinity);
        return suite == 0 || suite == finDInfinity.size();
    }
    if (prendreMot(curseur, pasUnNombre) != pasUnNombre.size()) {
        return false;
    }
    if (*curseur != '(') {
        return true;
    }
    ++curseur;
    while (estDansUneEtiquette(*curseur)) {
        ++curseur;
    }
    if (*curseur != ')') {
        return false;
    }
    ++curseur;
    return true;
}

bool commenceUnMot(char caractere)
{
    return enMinuscule(caractere) == 'i' || enMinuscule(caractere) == 'n';
}

bool dansLaLongueur(const char *debut, const char *fin)
{
    return static_cast<std::size_t>(fin - debut) <= longueurMaximale;
}

// --- Les valeurs ---

// Les puissances de 10 exactes en float : 10^k = 2^k * 5^k, et 5^10 < 2^24.
constexpr std::array<float, exposantDirectMaximal + 1> puissancesDeDix = {
    1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F, 1e8F, 1e9F, 1e10F};

// Le calcul direct, exact là où il s'applique : mantisse * 10^exposant, en un seul arrondi.
// Faux hors de son domaine, où il faut passer par strtof.
bool montantDirect(const Decimale &decimale, float &valeur)
{
    const auto rang =
        static_cast<std::size_t>(decimale.exposant < 0 ? -decimale.exposant : decimale.exposant);
    if (decimale.mantisse > mantisseDirecteMaximale || rang >= puissancesDeDix.size()) {
        return false;
    }
    // La mantisse et la puissance de 10 sont exactes en float : le produit ou le quotient est
    // arrondi une fois, au plus proche, la demie au pair, comme le veut strtof.
    const auto exacte = static_cast<float>(decimale.mantisse);
    const float puissance = puissancesDeDix[rang];
    valeur = decimale.exposant >= 0 ? exacte * puissance : exacte / puissance;
    return true;
}

// strtof sur les seuls caractères du nombre, de debut à fin : le caractère qui le suit est
// remplacé par un zéro le temps de la conversion.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters) : le début et la fin, dans cet ordre
float strtofDuTexte(char *debut, char *fin)
{
    const char suivant = *fin;
    *fin = '\0';
    const float valeur = std::strtof(debut, nullptr);
    *fin = suivant;
    return valeur;
}

} // namespace

Prise analyserEntier(char *debut, int &valeur)
{
    char *curseur = debut;
    const bool negatif = prendreSigne(curseur);
    const char *chiffres = curseur;
    sauterZeros(curseur);
    std::uint64_t absolue = 0;
    const std::size_t significatifs = prendreChiffres(curseur, absolue);
    const bool complete = curseur != chiffres && dansLaLongueur(debut, curseur) &&
                          significatifs <= chiffresDUnInt &&
                          absolue <= (negatif ? entierMaximal : entierMaximal - 1);
    if (complete) {
        valeur = negatif ? static_cast<int>(-static_cast<std::int64_t>(absolue))
                         : static_cast<int>(absolue);
    }
    return {curseur, complete};
}

Prise analyserMontant(char *debut, float &valeur)
{
    char *curseur = debut;
    const bool negatif = prendreSigne(curseur);
    bool complete = false;
    Decimale decimale{};
    bool decimal = false;
    if (commenceUnMot(*curseur)) {
        complete = prendreInfiniOuNan(curseur);
    } else if (curseur[0] == '0' && enMinuscule(curseur[1]) == 'x') { // après '0', au pis le zéro
        curseur += 2;
        complete = prendreHexadecimale(curseur);
    } else {
        complete = prendreDecimale(curseur, decimale);
        decimal = true;
    }
    complete = complete && dansLaLongueur(debut, curseur);
    if (!complete) {
        return {curseur, false};
    }
    // L'hexadécimal, l'infini, nan et les longues mantisses, rares dans un fichier de clients,
    // restent à strtof.
    float absolue = 0.0F;
    if (decimal && montantDirect(decimale, absolue)) {
        valeur = negatif ? -absolue : absolue;
    } else {
        valeur = strtofDuTexte(debut, curseur);
    }
    return {curseur, true};
}

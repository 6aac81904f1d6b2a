#include "conversion.h"

#include <array>
#include <cfloat>
#include <cstdlib>

// Le calcul direct compte sur des opérations en float arrondies une seule fois, au float : pas
// de précision étendue entre deux (x87).
static_assert(FLT_EVAL_METHOD == 0, "les calculs en float doivent se faire en float");

namespace {

constexpr unsigned base = 10;
constexpr std::uint64_t entierMaximal = std::uint64_t{1} << 31; // |INT_MIN|

// Les puissances de 10 exactes en float : 10^k = 2^k * 5^k, et 5^10 < 2^24.
constexpr std::array<float, exposantDirectMaximal + 1> puissancesDeDix = {
    1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F, 1e8F, 1e9F, 1e10F};

// Au-delà, l'exposant ne peut que faire passer par strtof : le compter plus loin ne sert à rien,
// et les chiffres après le point, un par caractère du texte (4095 au plus pour un nombre du
// lecteur), n'ont pas de quoi le ramener dans le domaine du calcul direct.
constexpr int exposantPlafond = 100000;

// Un texte déjà reconnu par le lecteur, parcouru de gauche à droite.
struct Parcours {
    std::string_view texte;
    std::size_t position;
};

bool estSur(const Parcours &parcours, char caractere)
{
    return parcours.position < parcours.texte.size() &&
           parcours.texte[parcours.position] == caractere;
}

bool estSurUnChiffre(const Parcours &parcours)
{
    return parcours.position < parcours.texte.size() && parcours.texte[parcours.position] >= '0' &&
           parcours.texte[parcours.position] <= '9';
}

unsigned prendreChiffre(Parcours &parcours)
{
    return static_cast<unsigned>(parcours.texte[parcours.position++] - '0');
}

// Prend le signe s'il y en a un ; vrai s'il est moins.
bool prendreSigne(Parcours &parcours)
{
    if (!estSur(parcours, '-') && !estSur(parcours, '+')) {
        return false;
    }
    return parcours.texte[parcours.position++] == '-';
}

// La valeur suivie de son chiffre suivant, tant qu'elle ne dépasse pas plafond ; au-delà, elle
// n'est plus suivie, et reste au-dessus du plafond.
template <class Entier> Entier ajouterChiffre(Entier valeur, unsigned chiffre, Entier plafond)
{
    return valeur <= plafond ? static_cast<Entier>(valeur * static_cast<Entier>(base) +
                                                   static_cast<Entier>(chiffre))
                             : valeur;
}

struct Mantisse {
    std::uint64_t chiffres; // tous ses chiffres sans le point, suivis jusqu'à 2^24
    int chiffresApresLePoint;
};

Mantisse prendreMantisse(Parcours &parcours)
{
    Mantisse mantisse{0, 0};
    bool apresLePoint = false;
    while (estSurUnChiffre(parcours) || estSur(parcours, '.')) {
        if (estSur(parcours, '.')) {
            apresLePoint = true;
            ++parcours.position;
            continue;
        }
        mantisse.chiffres =
            ajouterChiffre(mantisse.chiffres, prendreChiffre(parcours), mantisseDirecteMaximale);
        mantisse.chiffresApresLePoint += apresLePoint ? 1 : 0;
    }
    return mantisse;
}

// "e", un signe facultatif et des chiffres ; 0 s'il n'y en a pas.
int prendreExposant(Parcours &parcours)
{
    if (parcours.position == parcours.texte.size()) {
        return 0;
    }
    ++parcours.position; // e ou E
    const bool negatif = prendreSigne(parcours);
    int exposant = 0;
    while (estSurUnChiffre(parcours)) {
        exposant = ajouterChiffre(exposant, prendreChiffre(parcours), exposantPlafond);
    }
    return negatif ? -exposant : exposant;
}

// Un nombre décimal : (-1)^negatif * mantisse * 10^exposant.
struct Decimale {
    std::uint64_t mantisse;
    int exposant;
    bool negatif;
};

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
    const float absolue = decimale.exposant >= 0 ? exacte * puissance : exacte / puissance;
    valeur = decimale.negatif ? -absolue : absolue;
    return true;
}

} // namespace

bool entierDe(std::string_view texte, int &valeur)
{
    Parcours parcours{texte, 0};
    const bool negatif = prendreSigne(parcours);
    std::uint64_t absolue = 0;
    while (estSurUnChiffre(parcours)) {
        absolue = ajouterChiffre(absolue, prendreChiffre(parcours), entierMaximal);
    }
    if (absolue > (negatif ? entierMaximal : entierMaximal - 1)) {
        return false;
    }
    valeur =
        negatif ? static_cast<int>(-static_cast<std::int64_t>(absolue)) : static_cast<int>(absolue);
    return true;
}

float montantDecimalDe(const char *texte, std::size_t longueur)
{
    Parcours parcours{std::string_view(texte, longueur), 0};
    const bool negatif = prendreSigne(parcours);
    const Mantisse mantisse = prendreMantisse(parcours);
    const int exposant = prendreExposant(parcours);

    float valeur = 0.0F;
    if (montantDirect({mantisse.chiffres, exposant - mantisse.chiffresApresLePoint, negatif},
                      valeur)) {
        return valeur;
    }
    return std::strtof(texte, nullptr);
}

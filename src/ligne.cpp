#include "ligne.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned base = 10;
constexpr std::uint64_t centimesParUnite = 100;
constexpr std::size_t chiffresDUn64Bits = 20; // 2^64 - 1 en a 20

void ajouterTexte(Ligne &ligne, std::string_view texte)
{
    std::memcpy(&ligne.caracteres[ligne.longueur], texte.data(), texte.size());
    ligne.longueur += texte.size();
}

void ajouterCaractere(Ligne &ligne, char caractere)
{
    ligne.caracteres[ligne.longueur++] = caractere;
}

char chiffre(std::uint64_t valeur)
{
    return static_cast<char>('0' + valeur);
}

void ajouterNaturel(Ligne &ligne, std::uint64_t valeur)
{
    std::array<char, chiffresDUn64Bits> chiffres{};
    std::size_t premier = chiffres.size();
    do {
        chiffres[--premier] = chiffre(valeur % base);
        valeur /= base;
    } while (valeur != 0);
    ajouterTexte(ligne, std::string_view(&chiffres[premier], chiffres.size() - premier));
}

// Un float est (-1)^signe * mantisse * 2^exposant, la mantisse entière sur 24 bits au plus.
constexpr int bitsDeFraction = 23;
constexpr int bitDeSigne = 31;
constexpr std::uint32_t masqueDeFraction = (std::uint32_t{1} << bitsDeFraction) - 1;
constexpr std::uint32_t masqueDExposant = 0xFF;
constexpr int biais = 127;
// Un champ d'exposant de biais + 64 ou plus : un montant de 2^64 ou plus, l'infini ou nan. Ceux-là,
// rares et longs à écrire, restent à printf ; en deçà, les unités tiennent dans 64 bits.
constexpr std::uint32_t premierExposantLaisseAPrintf = biais + 64;
// À partir de 2^-32, mantisse * 100 * 2^exposant, moins de 2^31 * 2^-32, reste sous le
// demi-centime : 0.00.
constexpr int plusPetitExposantSansZero = -31;

// Un float fini, sans son signe : mantisse * 2^exposant.
struct Binaire {
    std::uint64_t mantisse;
    int exposant;
};

Binaire binaireDe(std::uint32_t bits)
{
    // Les sous-normaux (champ nul) n'ont pas le bit implicite, et l'exposant du plus petit normal.
    const std::uint32_t champDExposant = (bits >> bitsDeFraction) & masqueDExposant;
    const std::uint32_t fraction = bits & masqueDeFraction;
    if (champDExposant == 0) {
        return {fraction, 1 - biais - bitsDeFraction};
    }
    return {fraction | (std::uint32_t{1} << bitsDeFraction),
            static_cast<int>(champDExposant) - biais - bitsDeFraction};
}

// Le montant en centimes, mantisse * 100 * 2^exposant pour un exposant de -31 à -1, arrondi au
// plus proche, la demie au pair. mantisse * 100 < 2^31 : pas de débordement.
std::uint64_t centimesArrondis(const Binaire &montant)
{
    const int decalage = -montant.exposant;
    const std::uint64_t centiemes = montant.mantisse * centimesParUnite;
    std::uint64_t arrondi = centiemes >> decalage;
    const std::uint64_t reste = centiemes & ((std::uint64_t{1} << decalage) - 1);
    const std::uint64_t moitie = std::uint64_t{1} << (decalage - 1);
    if (reste > moitie || (reste == moitie && (arrondi & 1U) != 0)) {
        ++arrondi;
    }
    return arrondi;
}

} // namespace

void ajouterEntier(Ligne &ligne, int valeur)
{
    auto absolue = static_cast<std::uint32_t>(valeur);
    if (valeur < 0) {
        ajouterCaractere(ligne, '-');
        absolue = 0U - absolue; // exact aussi pour INT_MIN
    }
    ajouterNaturel(ligne, absolue);
}

void ajouterMontant(Ligne &ligne, float montant)
{
    const auto bits = std::bit_cast<std::uint32_t>(montant);
    const std::uint32_t champDExposant = (bits >> bitsDeFraction) & masqueDExposant;
    if (champDExposant >= premierExposantLaisseAPrintf) {
        const int ecrits = std::snprintf(&ligne.caracteres[ligne.longueur],
                                         ligne.caracteres.size() - ligne.longueur, "%.2f",
                                         static_cast<double>(montant));
        ligne.longueur += static_cast<std::size_t>(ecrits);
        return;
    }

    const Binaire absolu = binaireDe(bits);
    std::uint64_t unites = 0;
    std::uint64_t centimes = 0;
    if (absolu.exposant >= 0) {
        unites = absolu.mantisse << absolu.exposant; // un entier : exposant <= 40, moins de 2^64
    } else if (absolu.exposant >= plusPetitExposantSansZero) {
        const std::uint64_t arrondi = centimesArrondis(absolu);
        unites = arrondi / centimesParUnite;
        centimes = arrondi % centimesParUnite;
    }

    if ((bits >> bitDeSigne) != 0) {
        ajouterCaractere(ligne, '-');
    }
    ajouterNaturel(ligne, unites);
    ajouterCaractere(ligne, '.');
    ajouterCaractere(ligne, chiffre(centimes / base));
    ajouterCaractere(ligne, chiffre(centimes % base));
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters) : les valeurs dans l'ordre du format
void ecrireLigne(Ligne &ligne, int numero, float cagnotte, int suspendu)
{
    ligne.longueur = 0;
    ajouterTexte(ligne, "Client ");
    ajouterEntier(ligne, numero);
    ajouterTexte(ligne, ", Cagnotte ");
    ajouterMontant(ligne, cagnotte);
    ajouterTexte(ligne, suspendu != 0 ? ", Suspendu: Oui\n" : ", Suspendu: Non\n");
}

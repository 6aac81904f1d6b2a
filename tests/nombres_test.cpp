// Le texte d'une cagnotte décimale en float, là où c'est difficile : chaque texte doit donner le
// float le plus proche, la demie au pair, comme strtof.

#include "nom_du_cas.h"
#include "nombres.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace boutique_test {
namespace {

std::uint32_t bits(float valeur)
{
    return std::bit_cast<std::uint32_t>(valeur);
}

// Le texte entier doit se lire comme une cagnotte.
float lu(std::string texte)
{
    float valeur = std::numeric_limits<float>::quiet_NaN();
    const Prise prise = analyserMontant(texte.data(), valeur);
    EXPECT_TRUE(prise.complete) << texte.substr(0, 40);
    EXPECT_EQ(prise.fin, texte.data() + texte.size()) << texte.substr(0, 40);
    return valeur;
}

// Le développement décimal exact d'un double, en notation scientifique : tout double a un
// développement fini, et 800 chiffres suffisent à celui du plus petit float divisé par deux.
std::string enDecimalExact(double valeur)
{
    std::array<char, 1024> texte{};
    const int longueur = std::snprintf(texte.data(), texte.size(), "%.800e", valeur);
    return {texte.data(), static_cast<std::size_t>(longueur)};
}

struct Voisins {
    const char *nom;
    float dessous; // un float, et celui qui le suit
    double dessus; // en double : au-dessus du plus grand float, c'est 2^128
};

class EntreDeuxFloats : public testing::TestWithParam<Voisins> {};

// Le milieu de deux floats voisins est exact en double, comme un rien de part et d'autre (le
// double voisin) : exact, il va au float pair, qui se termine par un bit nul ; un rien au-dessus,
// au float du dessus ; un rien au-dessous, à celui du dessous.
TEST_P(EntreDeuxFloats, LeMilieuVaAuPairEtUnRienDecide)
{
    const Voisins &voisins = GetParam();
    const double milieu = (static_cast<double>(voisins.dessous) + voisins.dessus) / 2;
    ASSERT_GT(milieu, voisins.dessous);
    ASSERT_LT(milieu, voisins.dessus);
    const auto dessus = static_cast<float>(voisins.dessus); // l'infini au-delà du plus grand
    const float pair = (bits(voisins.dessous) & 1U) == 0 ? voisins.dessous : dessus;

    const struct {
        const char *ou;
        double valeur;
        float attendu;
    } textes[] = {
        {"au milieu", milieu, pair},
        {"un rien au-dessus", std::nextafter(milieu, voisins.dessus), dessus},
        {"un rien au-dessous", std::nextafter(milieu, 0.0), voisins.dessous},
    };
    for (const auto &texte : textes) {
        for (const char *signe : {"", "-"}) {
            const std::string decimal = signe + enDecimalExact(texte.valeur);
            SCOPED_TRACE(std::string(texte.ou) + " : " + decimal.substr(0, 40) + "...");
            const float attendu = *signe == '-' ? -texte.attendu : texte.attendu;
            EXPECT_EQ(bits(lu(decimal)), bits(attendu));
            EXPECT_EQ(bits(std::strtof(decimal.c_str(), nullptr)), bits(attendu));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Binades, EntreDeuxFloats,
    testing::Values(
        Voisins{"PlusPetitSousNormal", 0x1p-149F, 0x1p-148},
        Voisins{"SousNormal", 0x3p-149F, 0x4p-149},
        Voisins{"PlusGrandSousNormal", 0x0.fffffep-126F, 0x1p-126},
        Voisins{"PlusPetitNormal", FLT_MIN, 0x1.000002p-126},
        Voisins{"UnCentime", 0x1.47ae14p-7F, 0x1.47ae16p-7}, Voisins{"Un", 1.0F, 0x1.000002p0},
        Voisins{"DouzeCinquante", 12.5F, 0x1.900002p3},
        Voisins{"PresDeMille", 999.99F, static_cast<double>(std::nextafter(999.99F, 1e4F))},
        Voisins{"DeuxPuissance24", 0x1p24F, 0x1.000002p24},
        Voisins{"DixPuissance10", 1e10F, static_cast<double>(std::nextafter(1e10F, 1e11F))},
        Voisins{"DixPuissance20", 1e20F, static_cast<double>(std::nextafter(1e20F, 1e21F))},
        Voisins{"PlusGrandFloat", FLT_MAX, 0x1p128}),
    nomDuCas<Voisins>);

struct CasDeTexte {
    const char *nom;
    std::string texte;
    float attendu;
};

class TexteDifficile : public testing::TestWithParam<CasDeTexte> {};

TEST_P(TexteDifficile, DonneLeFloatLePlusProche)
{
    const CasDeTexte &cas = GetParam();
    EXPECT_EQ(bits(lu(cas.texte)), bits(cas.attendu));
    EXPECT_EQ(bits(std::strtof(cas.texte.c_str(), nullptr)), bits(cas.attendu));
}

const std::string quatreMilleZeros(4000, '0');

// Les valeurs attendues, écrites en hexadécimal, se déduisent de l'écart entre deux floats
// voisins : 0.1 est entre 0x1.999998p-4 et 0x1.99999ap-4, plus près du second.
INSTANTIATE_TEST_SUITE_P(
    Mantisses, TexteDifficile,
    testing::Values(
        // Les zéros de tête ne comptent pas : 1.5 se lit encore d'un coup.
        CasDeTexte{"ZerosDeTete", quatreMilleZeros + "1.5", 1.5F},
        CasDeTexte{"ZerosApresLePoint", "0." + quatreMilleZeros + "1e4001", 1.0F},
        // Des zéros en queue font une longue mantisse, mais pas une autre valeur.
        CasDeTexte{"ZerosEnQueue", "12.5" + quatreMilleZeros, 12.5F},
        CasDeTexte{"UnDixieme", "0.1", 0x1.99999ap-4F},
        CasDeTexte{"UnDixiemeLong", "0.1" + quatreMilleZeros + "1", 0x1.99999ap-4F},
        // 2^64 + 1 : tronquée à 64 bits, la mantisse vaudrait 1.
        CasDeTexte{"MantisseAuDelaDe64Bits", "18446744073709551617", 0x1p64F},
        CasDeTexte{"MantisseAuDelaDe64BitsApresLePoint", "1.8446744073709551617e19", 0x1p64F},
        // Juste au-dessus de 2^24, où le calcul direct laisse la main à strtof.
        CasDeTexte{"DeuxPuissance24", "16777216", 0x1p24F},
        CasDeTexte{"DeuxPuissance24PlusUn", "16777217", 0x1p24F},
        CasDeTexte{"DeuxPuissance24PlusTrois", "16777219", 0x1.000004p24F},
        CasDeTexte{"DeuxPuissance24PlusUnEnDixiemes", "1677721.7e1", 0x1p24F},
        // 1677721.7, entre 1677721.625 et 1677721.75 (écart 1/8), plus près du second ; sa
        // mantisse 16777217 arrondie d'abord en float donnerait 1677721.6, donc le premier.
        CasDeTexte{"MantisseJusteAuDelaDuCalculDirect", "1677721.7", 1677721.75F},
        CasDeTexte{"ExposantAuBordDuCalculDirect", "16777215e10", 0x1.2a05fp57F},
        CasDeTexte{"ExposantJusteAuDela", "16777215e11", 0x1.74876ep60F},
        CasDeTexte{"ExposantNegatifAuBord", "16777215e-10", 0x1.b7cdfcp-10F},
        CasDeTexte{"ExposantNegatifJusteAuDela", "16777215e-11", 0x1.5fd7fcp-13F}),
    nomDuCas<CasDeTexte>);

INSTANTIATE_TEST_SUITE_P(
    Extremes, TexteDifficile,
    testing::Values(
        CasDeTexte{"SousLePlusPetitSousNormal", "7e-46", 0.0F},
        CasDeTexte{"VersLePlusPetitSousNormal", "7.1e-46", 0x1p-149F},
        CasDeTexte{"PlusPetitSousNormal", "1.4e-45", 0x1p-149F},
        CasDeTexte{"PlusGrandSousNormal", "1.1754942e-38", 0x0.fffffep-126F},
        CasDeTexte{"PlusPetitNormal", "1.17549435e-38", FLT_MIN},
        CasDeTexte{"PlusGrandFloat", "3.40282347e38", FLT_MAX},
        CasDeTexte{"Debordement", "3.40282357e38", std::numeric_limits<float>::infinity()},
        CasDeTexte{"DebordementNegatif", "-1e39", -std::numeric_limits<float>::infinity()},
        CasDeTexte{"ZeroNegatif", "-0.0", -0.0F},
        CasDeTexte{"ZeroAvecUnGrandExposant", "0e99999", 0.0F},
        CasDeTexte{"ExposantSansFin", "1e" + quatreMilleZeros + "1", 10.0F},
        CasDeTexte{"ExposantImmense", "1e" + quatreMilleZeros + "99",
                   std::numeric_limits<float>::infinity()},
        CasDeTexte{"ExposantImmenseNegatif", "1e-9" + quatreMilleZeros, 0.0F}),
    nomDuCas<CasDeTexte>);

// Un exposant trop long pour être suivi en entier ne doit pas ramener au calcul direct : ici
// 10^(4094000000 - n), infini pour tout n. Un exposant suivi jusqu'à un plafond P seulement
// s'arrêterait à l'un de ses débuts, 4, 40 ou 409 selon P, et n chiffres après le point autant
// le ramèneraient à 10^0. (4094 chiffres après le point, le nombre dépasserait la longueur
// permise.)
TEST(ExposantTropLong, NeRameneJamaisAuCalculDirect)
{
    for (const std::size_t chiffresApresLePoint : {4U, 40U, 409U}) {
        const std::string texte =
            "0." + std::string(chiffresApresLePoint - 1, '0') + "1e4094000000";
        SCOPED_TRACE(std::to_string(chiffresApresLePoint) + " chiffres après le point");
        EXPECT_EQ(bits(lu(texte)), bits(std::numeric_limits<float>::infinity()));
    }
}

} // namespace
} // namespace boutique_test

// Le chemin rapide : les clients écrits comme les écrirait une boutique sont pris tels quels, et
// leur texte recopié ; tout autre client est laissé au chemin général.

#include "nom_du_cas.h"
#include "tel_quel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace boutique_test {
namespace {

// Un texte en mémoire, suivi de zéros, comme ce qui est arrivé dans le tampon du lecteur : de quoi
// lire lectureTelleQuelle octets à partir de n'importe lequel de ses caractères.
struct Texte {
    explicit Texte(std::string_view contenu)
    {
        std::memcpy(octets.data(), contenu.data(), contenu.size());
    }
    std::array<char, 64 + lectureTelleQuelle> octets{};
};

struct CasTelQuel {
    const char *nom;
    const char *contenu; // un client, et ce qui le suit
    const char *numero;  // le texte recopié ; nullptr si le client est laissé au chemin général
    const char *cagnotte;
    bool suspendu;
};

class TelQuel : public testing::TestWithParam<CasTelQuel> {};

TEST_P(TelQuel, EstPrisOuLaisseAuCheminGeneral)
{
    const CasTelQuel &cas = GetParam();
    const Texte texte(cas.contenu);

    ClientTelQuel client{};
    const std::size_t fin = clientTelQuel(texte.octets.data(), client);

    ASSERT_EQ(fin != 0, cas.numero != nullptr);
    if (fin != 0) {
        EXPECT_EQ(client.numero, cas.numero);
        EXPECT_EQ(client.cagnotte, cas.cagnotte);
        EXPECT_EQ(client.suspendu, cas.suspendu);
        EXPECT_EQ(client.numero.data(), texte.octets.data()) << "le texte, là où il a été lu";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pris, TelQuel,
    testing::Values(
        CasTelQuel{"Ordinaire", "42 25.50 0\n", "42", "25.50", false},
        CasTelQuel{"Negatifs", "-7 -0.05 -3\n", "-7", "-0.05", true},
        CasTelQuel{"Zeros", "0 0.00 0\n", "0", "0.00", false},
        CasTelQuel{"MoinsZeroCentimes", "1 -0.00 1\n", "1", "-0.00", true},
        CasTelQuel{"LePlusGrandNumero", "-999999999 1.00 0\n", "-999999999", "1.00", false},
        CasTelQuel{"LaPlusGrandeCagnotte", "1 -99999.99 1\n", "1", "-99999.99", true},
        // 23 octets, et le blanc qui les suit : la vue entière.
        CasTelQuel{"VingtQuatreOctets", "-1234567 -12345.67 -123\n", "-1234567", "-12345.67", true},
        CasTelQuel{"TabulationsEtRetourChariot", "5\t1.25\t0\r\n", "5", "1.25", false},
        CasTelQuel{"SuiviDUnAutreClient", "5 1.25 0 6 2.50 1\n", "5", "1.25", false}),
    nomDuCas<CasTelQuel>);

// Chaque forme que "%d" ou "%.2f" ne redonnerait pas telle quelle, chaque espacement autre qu'un
// blanc seul, un client trop long pour la vue, et la fin des données.
INSTANTIATE_TEST_SUITE_P(
    LaissesAuCheminGeneral, TelQuel,
    testing::Values(
        CasTelQuel{"NumeroSignePlus", "+5 1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"NumeroZeroDeTete", "05 1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"NumeroMoinsZero", "-0 1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"NumeroDeDixChiffres", "1000000000 1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"DrapeauZeroDeTete", "5 1.25 00\n", nullptr, nullptr, false},
        CasTelQuel{"DrapeauMoinsZero", "5 1.25 -0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteSansCentimes", "5 12 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteUneDecimale", "5 12.5 0\n", nullptr, nullptr, false},
        // Le blanc qui suit l'unique décimale n'en est pas une seconde.
        CasTelQuel{"CagnotteUneDecimaleEtDeuxBlancs", "5 1.5  0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteTroisDecimales", "5 12.500 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteZeroDeTete", "5 012.50 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteSignePlus", "5 +12.50 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteRienAvantLePoint", "5 .50 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteDeSixChiffres", "5 100000.00 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteAvecExposant", "5 1.25e1 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteHexadecimale", "5 0x1.8p1 0\n", nullptr, nullptr, false},
        CasTelQuel{"DeuxBlancs", "5  1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"VirguleDecimale", "5 1,25 0\n", nullptr, nullptr, false},
        CasTelQuel{"VingtCinqOctets", "-1234567 -12345.67 -1234\n", nullptr, nullptr, false},
        CasTelQuel{"FinDesDonneesApresLeDrapeau", "5 1.25 0", nullptr, nullptr, false},
        CasTelQuel{"FinDesDonneesDansLaCagnotte", "5 1.2", nullptr, nullptr, false},
        CasTelQuel{"BlancAuDebut", " 5 1.25 0\n", nullptr, nullptr, false}),
    nomDuCas<CasTelQuel>);

// Chaque octet, à chaque place d'un nombre dans un mot de 8 : seuls les chiffres continuent le
// nombre, seuls les blancs le finissent tel quel.
TEST(TelQuelOctetParOctet, SeulsLesChiffresContinuentEtLesBlancsFinissent)
{
    for (std::size_t place = 1; place <= 8; ++place) {
        for (int octet = 0; octet < 256; ++octet) {
            std::array<char, 64> texte{};
            std::memset(texte.data(), '7', place);
            texte[place] = static_cast<char>(octet);
            texte[place + 1] = ' ';
            const bool chiffre = octet >= '0' && octet <= '9';
            const bool blanc = octet == ' ' || (octet >= '\t' && octet <= '\r');
            const std::size_t attendue = chiffre ? place + 1 : blanc ? place : 0;
            ASSERT_EQ(entierTelQuel(texte.data()), attendue)
                << "octet " << octet << " après " << place << " chiffres";
        }
    }
}

} // namespace
} // namespace boutique_test

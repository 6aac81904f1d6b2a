// Le chemin rapide : les clients écrits comme les écrirait une boutique sont pris tels quels, et
// leur texte recopié ; tout autre client est laissé au chemin général, sans rien en prendre.

#include "lecture.h"
#include "nom_du_cas.h"
#include "par_blocs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace boutique_test {
namespace {

struct CasTelQuel {
    const char *nom;
    const char *contenu; // le fichier : un client, et ce qui le suit
    const char *numero;  // le texte recopié ; nullptr si le client est laissé au chemin général
    const char *cagnotte;
    bool suspendu;
};

class TelQuel : public testing::TestWithParam<CasTelQuel> {};

TEST_P(TelQuel, EstPrisOuLaisseAuCheminGeneral)
{
    const CasTelQuel &cas = GetParam();
    const Fichier fichier = fichierTemporaire(cas.contenu);
    Lecteur lecteur(sourceDe(fileno(fichier.get())));
    // Le chemin général amène le bloc dans le tampon : un nombre lu, puis le client suivant.
    int premier = 0;
    ASSERT_TRUE(lireEntier(lecteur, premier));
    char *const avant = lecteur.position;

    ClientTelQuel client{};
    const bool pris = lireClientTelQuel(lecteur, client);

    ASSERT_EQ(pris, cas.numero != nullptr);
    if (pris) {
        EXPECT_EQ(client.numero, cas.numero);
        EXPECT_EQ(client.cagnotte, cas.cagnotte);
        EXPECT_EQ(client.suspendu, cas.suspendu);
    } else {
        EXPECT_EQ(lecteur.position, avant) << "rien ne doit être pris";
    }
}

// Chaque fichier commence par "0 " : le nombre que le test lit d'abord.
INSTANTIATE_TEST_SUITE_P(
    Pris, TelQuel,
    testing::Values(
        CasTelQuel{"Ordinaire", "0 42 25.50 0\n", "42", "25.50", false},
        CasTelQuel{"Negatifs", "0 -7 -0.05 -3\n", "-7", "-0.05", true},
        CasTelQuel{"Zeros", "0 0 0.00 0\n", "0", "0.00", false},
        CasTelQuel{"MoinsZeroCentimes", "0 1 -0.00 1\n", "1", "-0.00", true},
        CasTelQuel{"LePlusGrandNumero", "0 -999999999 1.00 0\n", "-999999999", "1.00", false},
        CasTelQuel{"LaPlusGrandeCagnotte", "0 1 -99999.99 1\n", "1", "-99999.99", true},
        // 23 octets, et le blanc qui les suit : la vue entière.
        CasTelQuel{"VingtQuatreOctets", "0 -1234567 -12345.67 -123\n", "-1234567", "-12345.67",
                   true},
        CasTelQuel{"TabulationsEtRetourChariot", "0 5\t1.25\t0\r\n", "5", "1.25", false},
        CasTelQuel{"SuiviDUnAutreClient", "0 5 1.25 0 6 2.50 1\n", "5", "1.25", false},
        CasTelQuel{"PlusieursBlancsAvant", "0 \n\n 5 1.25 0\n", "5", "1.25", false}),
    nomDuCas<CasTelQuel>);

// Chaque forme que "%d" ou "%.2f" ne redonnerait pas telle quelle, chaque espacement autre qu'un
// blanc seul, un client trop long pour la vue, et la fin des données.
INSTANTIATE_TEST_SUITE_P(
    LaissesAuCheminGeneral, TelQuel,
    testing::Values(
        CasTelQuel{"NumeroSignePlus", "0 +5 1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"NumeroZeroDeTete", "0 05 1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"NumeroMoinsZero", "0 -0 1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"NumeroDeDixChiffres", "0 1000000000 1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"DrapeauZeroDeTete", "0 5 1.25 00\n", nullptr, nullptr, false},
        CasTelQuel{"DrapeauMoinsZero", "0 5 1.25 -0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteSansCentimes", "0 5 12 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteUneDecimale", "0 5 12.5 0\n", nullptr, nullptr, false},
        // Le blanc qui suit l'unique décimale n'en est pas une seconde.
        CasTelQuel{"CagnotteUneDecimaleEtDeuxBlancs", "0 5 1.5  0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteTroisDecimales", "0 5 12.500 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteZeroDeTete", "0 5 012.50 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteSignePlus", "0 5 +12.50 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteRienAvantLePoint", "0 5 .50 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteDeSixChiffres", "0 5 100000.00 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteAvecExposant", "0 5 1.25e1 0\n", nullptr, nullptr, false},
        CasTelQuel{"CagnotteHexadecimale", "0 5 0x1.8p1 0\n", nullptr, nullptr, false},
        CasTelQuel{"DeuxBlancs", "0 5  1.25 0\n", nullptr, nullptr, false},
        CasTelQuel{"VirguleDecimale", "0 5 1,25 0\n", nullptr, nullptr, false},
        CasTelQuel{"VingtCinqOctets", "0 -1234567 -12345.67 -1234\n", nullptr, nullptr, false},
        CasTelQuel{"FinDesDonneesApresLeDrapeau", "0 5 1.25 0", nullptr, nullptr, false},
        CasTelQuel{"FinDesDonneesDansLaCagnotte", "0 5 1.2", nullptr, nullptr, false}),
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

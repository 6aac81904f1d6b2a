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
    std::size_t longueur; // ce qui est pris, le blanc final compris
};

class TelQuel : public testing::TestWithParam<CasTelQuel> {};

TEST_P(TelQuel, EstPrisOuLaisseAuCheminGeneral)
{
    const CasTelQuel &cas = GetParam();
    const Texte texte(cas.contenu);

    const ClientTelQuel client = clientTelQuel(texte.octets.data());

    ASSERT_EQ(client.longueur, cas.longueur);
    if (client.longueur != 0) {
        EXPECT_EQ(client.numero, cas.numero);
        EXPECT_EQ(client.cagnotte, cas.cagnotte);
        EXPECT_EQ(client.suspendu, cas.suspendu);
        EXPECT_EQ(client.numero.data(), texte.octets.data()) << "le texte, là où il a été lu";
    }
}

// La forme courante : sans signe, un numéro de 1 à 7 chiffres, un drapeau d'un chiffre ; le point
// dans le premier mot de 8 octets ou dans le second.
INSTANTIATE_TEST_SUITE_P(
    FormeCourante, TelQuel,
    testing::Values(
        CasTelQuel{"Ordinaire", "42 25.50 0\n", "42", "25.50", false, 11},
        CasTelQuel{"Zeros", "0 0.00 0\n", "0", "0.00", false, 9},
        CasTelQuel{"Suspendu", "5 1.25 9\n", "5", "1.25", true, 9},
        CasTelQuel{"PointAuHuitiemeOctet", "12345 6.50 1\n", "12345", "6.50", true, 13},
        CasTelQuel{"PointAuNeuviemeOctet", "123456 7.50 0\n", "123456", "7.50", false, 14},
        // 19 octets, le plus long client de cette forme.
        CasTelQuel{"SeptChiffresEtCinqUnites", "1234567 12345.67 1\n", "1234567", "12345.67", true,
                   19},
        CasTelQuel{"TabulationsEtRetourChariot", "5\t1.25\t0\r\n", "5", "1.25", false, 9},
        CasTelQuel{"SuiviDUnAutreClient", "5 1.25 0 6 2.50 1\n", "5", "1.25", false, 9}),
    nomDuCas<CasTelQuel>);

// La forme complète, où mènent un signe et un nombre long : chaque nombre signé, un numéro ou un
// drapeau de 8 ou 9 chiffres, le tout en 24 octets.
INSTANTIATE_TEST_SUITE_P(
    FormeComplete, TelQuel,
    testing::Values(
        CasTelQuel{"Negatifs", "-7 -0.05 -3\n", "-7", "-0.05", true, 12},
        CasTelQuel{"MoinsZeroCentimes", "1 -0.00 1\n", "1", "-0.00", true, 10},
        CasTelQuel{"NumeroDeHuitChiffres", "12345678 1.00 0\n", "12345678", "1.00", false, 16},
        CasTelQuel{"LePlusGrandNumero", "-999999999 1.00 0\n", "-999999999", "1.00", false, 18},
        CasTelQuel{"LaPlusGrandeCagnotte", "1 -99999.99 1\n", "1", "-99999.99", true, 14},
        CasTelQuel{"DrapeauDeDeuxChiffres", "5 1.25 10\n", "5", "1.25", true, 10},
        CasTelQuel{"DrapeauNegatif", "5 1.25 -1\n", "5", "1.25", true, 10},
        // 23 octets, et le blanc qui les suit : la vue entière.
        CasTelQuel{"VingtQuatreOctets", "-1234567 -12345.67 -123\n", "-1234567", "-12345.67", true,
                   24}),
    nomDuCas<CasTelQuel>);

// Chaque forme que "%d" ou "%.2f" ne redonnerait pas telle quelle, chaque espacement autre qu'un
// blanc seul, un client trop long pour la vue, et la fin des données.
INSTANTIATE_TEST_SUITE_P(
    LaissesAuCheminGeneral, TelQuel,
    testing::Values(
        CasTelQuel{"NumeroSignePlus", "+5 1.25 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"NumeroZeroDeTete", "05 1.25 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"NumeroMoinsZero", "-0 1.25 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"NumeroDeDixChiffres", "1000000000 1.25 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"DrapeauZeroDeTete", "5 1.25 00\n", nullptr, nullptr, false, 0},
        CasTelQuel{"DrapeauMoinsZero", "5 1.25 -0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteSansCentimes", "5 12 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteUneDecimale", "5 12.5 0\n", nullptr, nullptr, false, 0},
        // Le blanc qui suit l'unique décimale n'en est pas une seconde.
        CasTelQuel{"CagnotteUneDecimaleEtDeuxBlancs", "5 1.5  0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteTroisDecimales", "5 12.500 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteZeroDeTete", "5 012.50 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteSignePlus", "5 +12.50 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteRienAvantLePoint", "5 .50 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteDeSixChiffres", "5 100000.00 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteAvecExposant", "5 1.25e1 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteHexadecimale", "5 0x1.8p1 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"DeuxBlancs", "5  1.25 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"VirguleDecimale", "5 1,25 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"VingtCinqOctets", "-1234567 -12345.67 -1234\n", nullptr, nullptr, false, 0},
        CasTelQuel{"FinDesDonneesApresLeDrapeau", "5 1.25 0", nullptr, nullptr, false, 0},
        CasTelQuel{"FinDesDonneesDansLaCagnotte", "5 1.2", nullptr, nullptr, false, 0},
        CasTelQuel{"BlancAuDebut", " 5 1.25 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"SigneSeul", "- 1.25 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"CagnotteSigneSeul", "5 - 0\n", nullptr, nullptr, false, 0},
        CasTelQuel{"DrapeauSigneSeul", "5 1.25 -\n", nullptr, nullptr, false, 0},
        CasTelQuel{"NumeroDeHuitChiffresZeroDeTete", "01234567 1.00 0\n", nullptr, nullptr, false,
                   0}),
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

// Ce que chaque place du plus long client de la forme courante admet, "1234567 12345.67 1 " : les
// blancs aux trois blancs, le point au point, un chiffre ailleurs ; pas de zéro en tête du numéro
// ni de la cagnotte, mais un moins, qui mène à la forme complète.
enum class Place { Blanc, Point, Chiffre, DebutDeNombre };

bool admet(Place place, char octet)
{
    const bool chiffre = octet >= '0' && octet <= '9';
    switch (place) {
    case Place::Blanc:
        return octet == ' ' || (octet >= '\t' && octet <= '\r');
    case Place::Point:
        return octet == '.';
    case Place::Chiffre:
        return chiffre;
    case Place::DebutDeNombre:
        return (chiffre && octet != '0') || octet == '-';
    }
    return false;
}

TEST(TelQuelOctetParOctet, ChaquePlaceDUnClientCourantNAdmetQueSaClasse)
{
    const std::string client = "1234567 12345.67 1 ";
    for (std::size_t rang = 0; rang < client.size(); ++rang) {
        const char original = client[rang];
        const Place place = original == ' '            ? Place::Blanc
                            : original == '.'          ? Place::Point
                            : (rang == 0 || rang == 8) ? Place::DebutDeNombre
                                                       : Place::Chiffre;
        for (int valeur = 0; valeur < 256; ++valeur) {
            std::string modifie = client;
            modifie[rang] = static_cast<char>(valeur);
            const Texte texte(modifie);
            const std::size_t attendue =
                admet(place, static_cast<char>(valeur)) ? client.size() : 0;
            ASSERT_EQ(clientTelQuel(texte.octets.data()).longueur, attendue)
                << "octet " << valeur << " au rang " << rang;
        }
    }
}

} // namespace
} // namespace boutique_test

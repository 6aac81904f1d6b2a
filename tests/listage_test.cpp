// La liste des clients : une ligne par enregistrement lu, après l'écran d'accueil.

#include "attendu.h"
#include "lancement.h"
#include "nom_du_cas.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace boutique_test {
namespace {

struct CasDeListe {
    const char *nom;
    std::string contenu; // donnee/client.txt, octet pour octet
    std::string liste;   // ce qui doit suivre l'écran d'accueil
};

class Liste : public testing::TestWithParam<CasDeListe> {};

TEST_P(Liste, SuitLEcranEtFinitAvecLeStatut0)
{
    Bac bac;
    bac.ecrireClients(GetParam().contenu);
    const Execution execution = lancer(bac);

    EXPECT_EQ(execution.sortie, ecranAttendu + GetParam().liste);
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

// Une ligne par enregistrement, dans l'ordre du fichier.
INSTANTIATE_TEST_SUITE_P(
    Lignes, Liste,
    testing::Values(
        CasDeListe{"SansCentimes", "1 12.5 0\n2 3 1\n",
                   "Client 1, Cagnotte 12.50, Suspendu: Non\n"
                   "Client 2, Cagnotte 3.00, Suspendu: Oui\n"},
        CasDeListe{"OrdreDuFichierSansTri", "30 1 0\n10 2 1\n20 3 0\n",
                   "Client 30, Cagnotte 1.00, Suspendu: Non\n"
                   "Client 10, Cagnotte 2.00, Suspendu: Oui\n"
                   "Client 20, Cagnotte 3.00, Suspendu: Non\n"},
        CasDeListe{"TouteValeurNonNulleSuspend", "1 0 -1\n2 0 2\n3 0 -0\n4 0 +0\n",
                   "Client 1, Cagnotte 0.00, Suspendu: Oui\n"
                   "Client 2, Cagnotte 0.00, Suspendu: Oui\n"
                   "Client 3, Cagnotte 0.00, Suspendu: Non\n"
                   "Client 4, Cagnotte 0.00, Suspendu: Non\n"},
        CasDeListe{"SignesEtZerosDeTete", "-4 -3.5 0\n+007 +0012.25 1\n-0 -0.001 0\n",
                   "Client -4, Cagnotte -3.50, Suspendu: Non\n"
                   "Client 7, Cagnotte 12.25, Suspendu: Oui\n"
                   "Client 0, Cagnotte -0.00, Suspendu: Non\n"},
        CasDeListe{"BornesDesEntiers", "2147483647 1 -2147483648\n-2147483648 1 2147483647\n",
                   "Client 2147483647, Cagnotte 1.00, Suspendu: Oui\n"
                   "Client -2147483648, Cagnotte 1.00, Suspendu: Oui\n"},
        // La cagnotte est un float : l'arrondi à deux décimales part de la valeur qu'il garde.
        // 0.045 y vaut 0.04500000178..., 0.055 y vaut 0.05499999970..., 0.125 y est exact (la
        // demie va au chiffre pair), 16777217 n'y tient pas et devient 16777216.
        CasDeListe{"ArrondiDepuisLaSimplePrecision",
                   "1 0.045 0\n2 0.055 0\n3 0.125 0\n4 16777217 0\n5 123456789 0\n",
                   "Client 1, Cagnotte 0.05, Suspendu: Non\n"
                   "Client 2, Cagnotte 0.05, Suspendu: Non\n"
                   "Client 3, Cagnotte 0.12, Suspendu: Non\n"
                   "Client 4, Cagnotte 16777216.00, Suspendu: Non\n"
                   "Client 5, Cagnotte 123456792.00, Suspendu: Non\n"},
        CasDeListe{"Exposants", "1 1.5e2 0\n2 25E-2 0\n3 .5 0\n4 7. 0\n5 1e39 0\n6 -1e39 1\n",
                   "Client 1, Cagnotte 150.00, Suspendu: Non\n"
                   "Client 2, Cagnotte 0.25, Suspendu: Non\n"
                   "Client 3, Cagnotte 0.50, Suspendu: Non\n"
                   "Client 4, Cagnotte 7.00, Suspendu: Non\n"
                   "Client 5, Cagnotte inf, Suspendu: Non\n"
                   "Client 6, Cagnotte -inf, Suspendu: Oui\n"},
        // Les autres formes de "%f" : l'hexadécimal, l'infini et nan, en majuscules ou non.
        CasDeListe{"HexadecimalInfiniEtNan",
                   "1 0x1.8p1 0\n2 -0X10 1\n3 inf 0\n4 -Infinity 1\n5 NaN 0\n6 nan(12) 1\n",
                   "Client 1, Cagnotte 3.00, Suspendu: Non\n"
                   "Client 2, Cagnotte -16.00, Suspendu: Oui\n"
                   "Client 3, Cagnotte inf, Suspendu: Non\n"
                   "Client 4, Cagnotte -inf, Suspendu: Oui\n"
                   "Client 5, Cagnotte nan, Suspendu: Non\n"
                   "Client 6, Cagnotte nan, Suspendu: Oui\n"}),
    nomDuCas<CasDeListe>);

// Tout blanc sépare deux nombres ; les lignes ne comptent pas.
INSTANTIATE_TEST_SUITE_P(
    Blancs, Liste,
    testing::Values(CasDeListe{"FichierVide", "", ""},
                    CasDeListe{"QueDesBlancs", " \n\t\r\n  \n", ""},
                    CasDeListe{"DeuxEnregistrementsSurUneLigne", "1 2.5 0 2 4.75 1\n",
                               "Client 1, Cagnotte 2.50, Suspendu: Non\n"
                               "Client 2, Cagnotte 4.75, Suspendu: Oui\n"},
                    CasDeListe{"UnEnregistrementSurTroisLignes", "1\n2.5\n0\n2 1 1",
                               "Client 1, Cagnotte 2.50, Suspendu: Non\n"
                               "Client 2, Cagnotte 1.00, Suspendu: Oui\n"},
                    CasDeListe{"FinsDeLigneWindows", "1 2.5 0\r\n2 1 1\r\n",
                               "Client 1, Cagnotte 2.50, Suspendu: Non\n"
                               "Client 2, Cagnotte 1.00, Suspendu: Oui\n"},
                    CasDeListe{"TabulationsEtBlancsEnTete", "\n\n\t 1\t\t2.5 \t0   \n\n",
                               "Client 1, Cagnotte 2.50, Suspendu: Non\n"}),
    nomDuCas<CasDeListe>);

// La liste s'arrête sans bruit au premier enregistrement qui ne se lit pas entièrement ; les
// lignes déjà écrites restent et la suite du fichier n'est pas lue.
INSTANTIATE_TEST_SUITE_P(
    Arrets, Liste,
    testing::Values(CasDeListe{"VirguleDecimale", "1 1 0\n2 2,5 0\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"ChampsSeparesParDesVirgules", "1,1,0\n3 3 0\n", ""},
                    CasDeListe{"ChampsSeparesParDesPointsVirgules", "1;1;0\n3 3 0\n", ""},
                    CasDeListe{"MotAuLieuDUnNombre", "1 1 0\nDupont 2 0\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"MotAuLieuDuDrapeau", "1 1 0\n2 2 oui\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"DernierEnregistrementIncomplet", "1 1 0\n2 2",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"MarqueDOrdreDesOctets",
                               "\xEF\xBB\xBF"
                               "1 1 0\n2 2 0\n",
                               ""},
                    // 3.7 10.5 0 se lit 3, .7, 10 ; puis .5 ne peut pas commencer un entier.
                    CasDeListe{"NumeroAvecFraction", "3.7 10.5 0\n4 4 0\n",
                               "Client 3, Cagnotte 0.70, Suspendu: Oui\n"},
                    // Un début de nombre qui ne s'achève pas n'est pas un nombre.
                    CasDeListe{"ExposantSansChiffre", "1 1 0\n2 1e 1\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"ExposantSigneSansChiffre", "1 1 0\n2 0x1p- 1\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"MotInacheve", "1 1 0\n2 infin 1\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"SigneSeul", "1 1 0\n- 1 1\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"}),
    nomDuCas<CasDeListe>);

// Un entier qui ne tient pas sur 32 bits signés arrête la liste comme une donnée mal formée,
// au lieu d'être tronqué (4294967297 deviendrait le client 1).
INSTANTIATE_TEST_SUITE_P(
    EntiersHorsBornes, Liste,
    testing::Values(CasDeListe{"NumeroTropGrand", "1 1 0\n4294967297 1 0\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"NumeroJusteAuDessus", "1 1 0\n2147483648 1 0\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"NumeroJusteAuDessous", "1 1 0\n-2147483649 1 0\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"NumeroAuDelaDe64Bits", "1 1 0\n99999999999999999999 1 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"DrapeauTropGrand", "1 1 0\n2 1 4294967296\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"DrapeauTropPetit", "1 1 0\n2 1 -2147483649\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"}),
    nomDuCas<CasDeListe>);

// Un nombre a au plus 4095 caractères, signe et zéros de tête compris, sans compter les blancs
// qui le précèdent. À 4096, la liste s'arrête là, sans lire le nombre par morceaux.
std::string zeros(std::size_t nombre)
{
    return std::string(nombre, '0');
}

const std::string premierClient = "1 1 0\n";
const std::string lignePremierClient = "Client 1, Cagnotte 1.00, Suspendu: Non\n";

INSTANTIATE_TEST_SUITE_P(
    LongueurDesNombres, Liste,
    testing::Values(
        CasDeListe{"NumeroDe4095Caracteres", premierClient + zeros(4093) + "42 2.5 1\n3 3 0\n",
                   lignePremierClient + "Client 42, Cagnotte 2.50, Suspendu: Oui\n"
                                        "Client 3, Cagnotte 3.00, Suspendu: Non\n"},
        CasDeListe{"NumeroDe4096Caracteres", premierClient + zeros(4094) + "42 2.5 1\n3 3 0\n",
                   lignePremierClient},
        CasDeListe{"NumeroSigneDe4095Caracteres",
                   premierClient + "-" + zeros(4092) + "42 2.5 1\n3 3 0\n",
                   lignePremierClient + "Client -42, Cagnotte 2.50, Suspendu: Oui\n"
                                        "Client 3, Cagnotte 3.00, Suspendu: Non\n"},
        CasDeListe{"NumeroSigneDe4096Caracteres",
                   premierClient + "-" + zeros(4093) + "42 2.5 1\n3 3 0\n", lignePremierClient},
        CasDeListe{"CagnotteDe4095Caracteres", premierClient + "2 " + zeros(4090) + "12.50 1\n",
                   lignePremierClient + "Client 2, Cagnotte 12.50, Suspendu: Oui\n"},
        CasDeListe{"CagnotteDe4096Caracteres",
                   premierClient + "2 " + zeros(4091) + "12.50 1\n3 3 0\n", lignePremierClient},
        CasDeListe{"DrapeauDe4095Caracteres", premierClient + "2 5 " + zeros(4094) + "1\n",
                   lignePremierClient + "Client 2, Cagnotte 5.00, Suspendu: Oui\n"},
        CasDeListe{"DrapeauDe4096Caracteres", premierClient + "2 5 " + zeros(4095) + "1\n3 3 0\n",
                   lignePremierClient},
        CasDeListe{"LesBlancsNeComptentPas",
                   premierClient + std::string(5000, ' ') + zeros(4093) + "42 2.5 1\n",
                   lignePremierClient + "Client 42, Cagnotte 2.50, Suspendu: Oui\n"}),
    nomDuCas<CasDeListe>);

} // namespace
} // namespace boutique_test

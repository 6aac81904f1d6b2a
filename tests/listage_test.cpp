// La liste des clients : une ligne par enregistrement lu, après l'écran d'accueil.

#include "attendu.h"
#include "lancement.h"
#include "lecteur.h"
#include "nom_du_cas.h"
#include "par_blocs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <ostream>
#include <stdexcept>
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

// Le fichier se lit, et la liste s'écrit, par blocs. Lus par blocs de chaque taille, de 1 octet à
// la longueur du fichier, une fin de bloc tombe à chaque place d'un nombre ou d'un blanc : la
// liste doit être la même. De même quand le fichier arrive comme par un tube, un morceau de cette
// taille à la fois, et que les lignes prêtes partent avant chaque lecture.
void verifierQuelleQueSoitLaTailleDesBlocs(const std::string &contenu, const std::string &liste)
{
    ListeurParBlocs listeur(contenu);
    for (std::size_t taille = 1; taille <= contenu.size(); ++taille) {
        SCOPED_TRACE("par blocs de " + std::to_string(taille) + " octets");
        const ListeParBlocs parBlocs = listeur.lister(taille);
        ASSERT_EQ(parBlocs.liste, liste);
        ASSERT_EQ(parBlocs.bilan, Bilan::Listee);
        const ListeParBlocs parMorceaux = listeur.listerParMorceaux(taille);
        ASSERT_EQ(parMorceaux.liste, liste) << "par morceaux";
        ASSERT_EQ(parMorceaux.bilan, Bilan::Listee) << "par morceaux";
    }
}

TEST_P(Liste, EstLaMemeQuelleQueSoitLaTailleDesBlocs)
{
    verifierQuelleQueSoitLaTailleDesBlocs(GetParam().contenu, GetParam().liste);
}

// Une ligne par enregistrement, dans l'ordre du fichier.
INSTANTIATE_TEST_SUITE_P(
    Lignes, Liste,
    testing::Values(CasDeListe{"SansCentimes", "1 12.5 0\n2 3 1\n",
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
                    // Chaque nombre se lit seul : rien ne reste du numéro, plus long, lu juste
                    // avant la cagnotte (lu avec, "0x1p1" deviendrait "0x1p183647", l'infini).
                    CasDeListe{"CagnotteApresUnNumeroPlusLong", "2147483647 0x1p1 1\n3 3 0\n",
                               "Client 2147483647, Cagnotte 2.00, Suspendu: Oui\n"
                               "Client 3, Cagnotte 3.00, Suspendu: Non\n"},
                    // Des clients écrits comme les écrirait la liste, recopiés tels quels, et
                    // d'autres, convertis, entre eux.
                    CasDeListe{"CommeLesEcritUneBoutique",
                               "101 25.50 0\n102 0.00 0\n-103 -0.00 1\n999999999 99999.99 -1\n"
                               "104 100000.00 0\n105 -12.30 7\n106 8.5 0\n107 3.25 10\n",
                               "Client 101, Cagnotte 25.50, Suspendu: Non\n"
                               "Client 102, Cagnotte 0.00, Suspendu: Non\n"
                               "Client -103, Cagnotte -0.00, Suspendu: Oui\n"
                               "Client 999999999, Cagnotte 99999.99, Suspendu: Oui\n"
                               "Client 104, Cagnotte 100000.00, Suspendu: Non\n"
                               "Client 105, Cagnotte -12.30, Suspendu: Oui\n"
                               "Client 106, Cagnotte 8.50, Suspendu: Non\n"
                               "Client 107, Cagnotte 3.25, Suspendu: Oui\n"},
                    // Une décimale, puis deux blancs : le second n'est pas un chiffre. Le
                    // premier client se lit avant que rien ne soit arrivé, par le chemin général.
                    CasDeListe{"UneDecimaleEtDeuxBlancs", "4 1.00 0\n5 1.5  0\n6 2.50 1\n",
                               "Client 4, Cagnotte 1.00, Suspendu: Non\n"
                               "Client 5, Cagnotte 1.50, Suspendu: Non\n"
                               "Client 6, Cagnotte 2.50, Suspendu: Oui\n"},
                    // La plus longue ligne qui soit, 88 octets : le plus petit int, le plus
                    // grand float en négatif.
                    CasDeListe{"LaLigneLaPlusLongue", "-2147483648 -3.4028235e38 1\n",
                               "Client -2147483648, Cagnotte "
                               "-340282346638528859811704183484516925440.00, Suspendu: Oui\n"},
                    CasDeListe{"BornesDesEntiers",
                               "2147483647 1 -2147483648\n-2147483648 1 2147483647\n",
                               "Client 2147483647, Cagnotte 1.00, Suspendu: Oui\n"
                               "Client -2147483648, Cagnotte 1.00, Suspendu: Oui\n"}),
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
                               "Client 1, Cagnotte 2.50, Suspendu: Non\n"},
                    // Les blancs de isspace : les tabulations verticales et sauts de page aussi.
                    CasDeListe{"TabulationVerticaleEtSautDePage", "1\v2.5\f0\v\f2 1 1",
                               "Client 1, Cagnotte 2.50, Suspendu: Non\n"
                               "Client 2, Cagnotte 1.00, Suspendu: Oui\n"}),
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
                               ""}),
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
                    // 2^64 + 5, et 2^64 : tronqués à 64 bits, ils vaudraient 5 et 0.
                    CasDeListe{"NumeroDe2Puissance64Plus5", "1 1 0\n18446744073709551621 1 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"DrapeauDe2Puissance64", "1 1 0\n2 1 18446744073709551616\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"DrapeauTropGrand", "1 1 0\n2 1 4294967296\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"},
                    CasDeListe{"DrapeauTropPetit", "1 1 0\n2 1 -2147483649\n3 3 0\n",
                               "Client 1, Cagnotte 1.00, Suspendu: Non\n"}),
    nomDuCas<CasDeListe>);

const std::string premierClient = "1 1 0\n";
const std::string lignePremierClient = "Client 1, Cagnotte 1.00, Suspendu: Non\n";

// Un entier : un signe facultatif, puis au moins un chiffre décimal, et rien d'autre. Un point,
// un exposant ou un "0x" finit l'entier : la suite se lit comme le nombre suivant.
INSTANTIATE_TEST_SUITE_P(
    FormesDesEntiers, Liste,
    testing::Values(
        CasDeListe{"SigneSeul", premierClient + "- 1 1\n3 3 0\n", lignePremierClient},
        CasDeListe{"SigneSeulAuDrapeau", premierClient + "2 2 + 1\n3 3 0\n", lignePremierClient},
        CasDeListe{"DeuxSignes", premierClient + "--2 2 1\n3 3 0\n", lignePremierClient},
        CasDeListe{"ZerosDeTete", "0000000042 1 -000\n+0 2 00001\n",
                   "Client 42, Cagnotte 1.00, Suspendu: Non\n"
                   "Client 0, Cagnotte 2.00, Suspendu: Oui\n"},
        // 3.7 10.5 0 se lit 3, .7, 10 ; puis .5 ne peut pas commencer un entier.
        CasDeListe{"NumeroAvecFraction", "3.7 10.5 0\n4 4 0\n",
                   "Client 3, Cagnotte 0.70, Suspendu: Oui\n"},
        // Le drapeau 3.5 se lit 3 ; puis .5 ne peut pas commencer un numéro.
        CasDeListe{"DrapeauAvecFraction", "1 2 3.5\n4 4 0\n",
                   "Client 1, Cagnotte 2.00, Suspendu: Oui\n"},
        // Le numéro 2e1 se lit 2 ; puis e1 ne peut pas commencer une cagnotte.
        CasDeListe{"NumeroAvecExposant", premierClient + "2e1 5 0\n3 3 0\n", lignePremierClient},
        // Le drapeau 0x1 se lit 0 ; puis x1 ne peut pas commencer un numéro.
        CasDeListe{"DrapeauHexadecimal", "1 2 0x1\n4 4 0\n",
                   "Client 1, Cagnotte 2.00, Suspendu: Non\n"},
        CasDeListe{"NumeroHexadecimal", premierClient + "0x1A 5 1\n3 3 0\n", lignePremierClient}),
    nomDuCas<CasDeListe>);

// Une cagnotte seule, entre deux clients bien formés : si elle se lit, sa ligne suit celle du
// premier et la liste continue ; sinon la liste s'arrête après le premier.
struct CasDeCagnotte {
    const char *nom;
    const char *texte;    // la cagnotte du client 2, telle que dans le fichier
    const char *affichee; // ce que la liste en écrit ; nullptr si ce n'est pas un nombre
};

class Cagnotte : public testing::TestWithParam<CasDeCagnotte> {};

std::string contenuDe(const CasDeCagnotte &cas)
{
    return premierClient + "2 " + cas.texte + " 1\n3 3 0\n";
}

std::string listeDe(const CasDeCagnotte &cas)
{
    std::string liste = lignePremierClient;
    if (cas.affichee != nullptr) {
        liste += std::string("Client 2, Cagnotte ") + cas.affichee + ", Suspendu: Oui\n" +
                 "Client 3, Cagnotte 3.00, Suspendu: Non\n";
    }
    return liste;
}

TEST_P(Cagnotte, SeLitSelonSaForme)
{
    Bac bac;
    bac.ecrireClients(contenuDe(GetParam()));
    const Execution execution = lancer(bac);

    EXPECT_EQ(execution.sortie, ecranAttendu + listeDe(GetParam()));
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

TEST_P(Cagnotte, EstLaMemeQuelleQueSoitLaTailleDesBlocs)
{
    verifierQuelleQueSoitLaTailleDesBlocs(contenuDe(GetParam()), listeDe(GetParam()));
}

// Décimale : des chiffres, avec ou sans point, au moins un chiffre en tout ; puis un exposant
// facultatif : e ou E, un signe facultatif et au moins un chiffre.
INSTANTIATE_TEST_SUITE_P(FormeDecimale, Cagnotte,
                         testing::Values(CasDeCagnotte{"SansPoint", "42", "42.00"},
                                         CasDeCagnotte{"RienAvantLePoint", ".5", "0.50"},
                                         CasDeCagnotte{"RienApresLePoint", "5.", "5.00"},
                                         CasDeCagnotte{"SigneEtRienAvantLePoint", "-.5", "-0.50"},
                                         CasDeCagnotte{"SignePlus", "+5.", "5.00"},
                                         CasDeCagnotte{"PointSeul", ".", nullptr},
                                         CasDeCagnotte{"SigneEtPointSeuls", "-.", nullptr},
                                         CasDeCagnotte{"DeuxPoints", "1.2.3", nullptr},
                                         CasDeCagnotte{"Exposant", "1.5e2", "150.00"},
                                         CasDeCagnotte{"ExposantNegatif", "25E-2", "0.25"},
                                         CasDeCagnotte{"ExposantSigne", "1e+2", "100.00"},
                                         CasDeCagnotte{"ExposantApresUnPointSeul", "5.e-1", "0.50"},
                                         CasDeCagnotte{"ExposantDeZerosDeTete", ".5e0001", "5.00"},
                                         CasDeCagnotte{"ExposantSansChiffre", "1e", nullptr},
                                         CasDeCagnotte{"ExposantSigneSansChiffre", "1e+", nullptr},
                                         CasDeCagnotte{"ExposantMoinsSansChiffre", "1E-", nullptr},
                                         CasDeCagnotte{"ExposantSansMantisse", "e5", nullptr},
                                         CasDeCagnotte{"ExposantApresUnPointSansChiffre", ".e1",
                                                       nullptr},
                                         CasDeCagnotte{"ExposantHexadecimal", "1p3", nullptr},
                                         CasDeCagnotte{"TropGrandPourUnFloat", "1e39", "inf"},
                                         CasDeCagnotte{"TropGrandEtNegatif", "-1e39", "-inf"},
                                         CasDeCagnotte{"TropPetitPourUnFloat", "1e-50", "0.00"},
                                         CasDeCagnotte{"TropPetitEtNegatif", "-1e-50", "-0.00"}),
                         nomDuCas<CasDeCagnotte>);

// Hexadécimale : 0x ou 0X, au moins un chiffre hexadécimal, un point facultatif, puis un
// exposant facultatif marqué p ou P, en puissance de 2 ; e y est un chiffre.
INSTANTIATE_TEST_SUITE_P(
    FormeHexadecimale, Cagnotte,
    testing::Values(CasDeCagnotte{"AvecPointEtExposant", "0x1.8p1", "3.00"},
                    CasDeCagnotte{"MajusculesEtSigne", "-0X10", "-16.00"},
                    CasDeCagnotte{"EEstUnChiffre", "0x1e", "30.00"},
                    CasDeCagnotte{"RienAvantLePoint", "0x.8", "0.50"},
                    CasDeCagnotte{"RienApresLePoint", "0x8.", "8.00"},
                    CasDeCagnotte{"ChiffresMajusculesEtExposantNegatif", "0xAp-2", "2.50"},
                    CasDeCagnotte{"ExposantMajusculeSigne", "0X1P+3", "8.00"},
                    CasDeCagnotte{"CasseMelee", "0xa.Bp0", "10.69"},
                    CasDeCagnotte{"ChiffresFMinusculeEtMajuscule", "0xfF", "255.00"},
                    CasDeCagnotte{"SansChiffre", "0x", nullptr},
                    CasDeCagnotte{"PointSansChiffre", "0x.", nullptr},
                    CasDeCagnotte{"ExposantSansMantisse", "0xp1", nullptr},
                    CasDeCagnotte{"ExposantSansChiffre", "0x1p", nullptr},
                    CasDeCagnotte{"ExposantSigneSansChiffre", "0x1p-", nullptr},
                    CasDeCagnotte{"ExposantEnHexadecimal", "0x1pa", nullptr},
                    CasDeCagnotte{"ChiffreHorsBase", "0xg", nullptr}),
    nomDuCas<CasDeCagnotte>);

// inf et infinity, mais aucun début inachevé de l'un ou de l'autre ; nan, et nan(étiquette),
// l'étiquette faite de lettres, de chiffres et de soulignés, et fermée.
const std::array infiniEtNan = {
    // inf et infinity, avec ou sans signe.
    CasDeCagnotte{"Inf", "inf", "inf"},
    CasDeCagnotte{"Infinity", "infinity", "inf"},
    CasDeCagnotte{"InfNegatif", "-inf", "-inf"},
    CasDeCagnotte{"InfinitySigne", "+infinity", "inf"},
    // Chaque début inachevé.
    CasDeCagnotte{"I", "i", nullptr},
    CasDeCagnotte{"In", "in", nullptr},
    CasDeCagnotte{"Infi", "infi", nullptr},
    CasDeCagnotte{"Infin", "infin", nullptr},
    CasDeCagnotte{"Infini", "infini", nullptr},
    CasDeCagnotte{"Infinit", "infinit", nullptr},
    // nan, seul ou avec son étiquette.
    CasDeCagnotte{"Nan", "nan", "nan"},
    CasDeCagnotte{"NanEtiquetteVide", "nan()", "nan"},
    CasDeCagnotte{"NanEtiquette", "nan(a_Z9)", "nan"},
    // Un début inachevé, une étiquette ouverte ou d'un autre caractère.
    CasDeCagnotte{"N", "n", nullptr},
    CasDeCagnotte{"Na", "na", nullptr},
    CasDeCagnotte{"NanParentheseOuverte", "nan(", nullptr},
    CasDeCagnotte{"NanEtiquetteNonFermee", "nan(12", nullptr},
    CasDeCagnotte{"NanEtiquetteAvecUnTiret", "nan(1-2)", nullptr},
    CasDeCagnotte{"NanEtiquetteAvecUnBlanc", "nan(1 2)", nullptr},
};
INSTANTIATE_TEST_SUITE_P(InfiniEtNan, Cagnotte, testing::ValuesIn(infiniEtNan),
                         nomDuCas<CasDeCagnotte>);

// Les lettres d'un nombre se lisent en majuscules comme en minuscules.
INSTANTIATE_TEST_SUITE_P(Casse, Cagnotte,
                         testing::Values(CasDeCagnotte{"InfMajuscules", "INF", "inf"},
                                         CasDeCagnotte{"InfinityCasseMelee", "-iNfInItY", "-inf"},
                                         CasDeCagnotte{"NanMajuscules", "NAN", "nan"},
                                         CasDeCagnotte{"NanEtiquetteCasseMelee", "nAn(AbC)", "nan"},
                                         CasDeCagnotte{"HexadecimalMajuscules", "0X1P1", "2.00"},
                                         CasDeCagnotte{"ExposantMajuscule", "1E2", "100.00"}),
                         nomDuCas<CasDeCagnotte>);

// La cagnotte est le float le plus proche du texte, en un seul arrondi ; puis l'affichage
// l'arrondit au centime le plus proche de sa valeur exacte, la demie au chiffre pair. Les valeurs
// attendues se déduisent de l'écart entre deux floats voisins : 1 de 2^23 à 2^24, 2 de 2^24 à
// 2^25, 8192 vers 10^11, 2^104 en haut de l'échelle (le plus grand float vaut (2^24 - 1) * 2^104).
INSTANTIATE_TEST_SUITE_P(
    Arrondi, Cagnotte,
    testing::Values(
        // 0.045 y vaut 0.04500000178..., 0.055 y vaut 0.05499999970..., 1.005 y vaut
        // 1.00499999523... : l'arrondi au centime part de la valeur du float, pas du texte.
        CasDeCagnotte{"Float045AuDessusDuTexte", "0.045", "0.05"},
        CasDeCagnotte{"Float055AuDessousDuTexte", "0.055", "0.05"},
        CasDeCagnotte{"Float1005AuDessousDuTexte", "1.005", "1.00"},
        // Demies exactes en binaire : au chiffre pair.
        CasDeCagnotte{"DemieVersLeBas", "0.125", "0.12"},
        CasDeCagnotte{"DemieVersLeHaut", "2.375", "2.38"},
        CasDeCagnotte{"DemieNegative", "-0.625", "-0.62"},
        // Entre 16777216 et 16777218, 16777217 est le milieu : au pair, 16777216 (2^24) ;
        // entre 16777218 et 16777220, 16777219 va à 16777220. Un rien de part et d'autre du
        // milieu décide.
        CasDeCagnotte{"MilieuVersLePairDessous", "16777217", "16777216.00"},
        CasDeCagnotte{"MilieuVersLePairDessus", "16777219", "16777220.00"},
        CasDeCagnotte{"UnRienAuDessusDuMilieu", "16777217.000001", "16777218.00"},
        CasDeCagnotte{"UnRienAuDessousDuMilieu", "16777216.999999", "16777216.00"},
        // Lu d'abord en double, il vaudrait 16777217 tout juste, puis irait au pair 16777216.
        CasDeCagnotte{"UnSeulArrondi", "16777217.0000000001", "16777218.00"},
        CasDeCagnotte{"GrandNombreEntier", "123456789", "123456792.00"},
        // 2^32, exact en float : le premier montant dont les unités ne tiennent plus sur 32 bits.
        CasDeCagnotte{"DeuxPuissance32", "4294967296", "4294967296.00"},
        // 1 + 2^-24 est le milieu entre 1 et 1 + 2^-23 ; 2^-56 de plus le dépasse, de moins que la
        // précision d'un double : lu d'abord en double, il irait au milieu, puis au pair, 2^40.
        CasDeCagnotte{"HexadecimalUnSeulArrondi", "0x1.00000100000001p40", "1099511758848.00"},
        CasDeCagnotte{"PuissanceDeDix", "1e11", "99999997952.00"},
        CasDeCagnotte{"PlusGrandFloat", "3.4028235e38",
                      "340282346638528859811704183484516925440.00"},
        // Le milieu entre le plus grand float et 2^128 déborde ; un de moins, non.
        CasDeCagnotte{"JusteSousLeDebordement", "340282356779733661637539395458142568447",
                      "340282346638528859811704183484516925440.00"},
        CasDeCagnotte{"Debordement", "340282356779733661637539395458142568448", "inf"},
        CasDeCagnotte{"PlusPetitSousNormal", "1.4e-45", "0.00"},
        CasDeCagnotte{"SousNormalNegatif", "-1.4e-45", "-0.00"}),
    nomDuCas<CasDeCagnotte>);

// Un nombre a au plus 4095 caractères, signe et zéros de tête compris, sans compter les blancs
// qui le précèdent. À 4096, la liste s'arrête là, sans lire le nombre par morceaux.
std::string zeros(std::size_t nombre)
{
    return std::string(nombre, '0');
}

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
        // Le signe compte dans la longueur, comme pour les entiers.
        CasDeListe{"CagnotteSigneeDe4095Caracteres",
                   premierClient + "2 -" + zeros(4089) + "12.50 1\n",
                   lignePremierClient + "Client 2, Cagnotte -12.50, Suspendu: Oui\n"},
        CasDeListe{"CagnotteSigneeDe4096Caracteres",
                   premierClient + "2 -" + zeros(4090) + "12.50 1\n3 3 0\n", lignePremierClient},
        CasDeListe{"DrapeauDe4095Caracteres", premierClient + "2 5 " + zeros(4094) + "1\n",
                   lignePremierClient + "Client 2, Cagnotte 5.00, Suspendu: Oui\n"},
        CasDeListe{"DrapeauDe4096Caracteres", premierClient + "2 5 " + zeros(4095) + "1\n3 3 0\n",
                   lignePremierClient},
        CasDeListe{"LesBlancsNeComptentPas",
                   premierClient + std::string(5000, ' ') + zeros(4093) + "42 2.5 1\n",
                   lignePremierClient + "Client 42, Cagnotte 2.50, Suspendu: Oui\n"}),
    nomDuCas<CasDeListe>);

// Un fichier de plusieurs blocs : des clients de longueurs et de blancs variés, pour que les fins
// de bloc tombent en toutes sortes de places. Chaque cagnotte a deux décimales et moins de 1000 en
// valeur absolue : le float le plus proche en est à moins de 10^-4, loin de la demie d'un
// centime, et s'écrit donc comme dans le fichier.
struct FichierEtListe {
    std::string contenu;
    std::string liste;
};

// 1234 centimes : "12.34".
std::string enUnites(int centimes)
{
    std::array<char, 32> texte{};
    const int longueur =
        std::snprintf(texte.data(), texte.size(), "%d.%02d", centimes / 100, centimes % 100);
    return {texte.data(), static_cast<std::size_t>(longueur)};
}

FichierEtListe plusieursBlocs()
{
    constexpr int clients = 20000;
    constexpr std::array<const char *, 4> blancs = {" ", "\t", "\r\n", "  \n\n\v"};
    FichierEtListe fichier;
    for (int i = 1; i <= clients; ++i) {
        const int numero = i % 11 == 0 ? -i * 1009 : i * 1009;
        const int centimes = i * 7919 % 100000;
        const char *signe = i % 5 == 0 ? "-" : "";
        const int suspendu = i % 7 == 0 ? -i : 0;
        fichier.contenu += std::to_string(numero) + blancs[i % 4] + signe + enUnites(centimes) +
                           blancs[(i + 1) % 4] + std::to_string(suspendu) + blancs[(i + 2) % 4];
        fichier.liste += "Client " + std::to_string(numero) + ", Cagnotte " + signe +
                         enUnites(centimes) +
                         (suspendu != 0 ? ", Suspendu: Oui\n" : ", Suspendu: Non\n");
    }
    return fichier;
}

const FichierEtListe &fichierDePlusieursBlocs()
{
    static const FichierEtListe fichier = plusieursBlocs();
    return fichier;
}

struct CasDeSortieDesBlocs {
    const char *nom;
    Sortie sortie;
};

class PlusieursBlocs : public testing::TestWithParam<CasDeSortieDesBlocs> {};

// Vers un tube que le test ne vide que de loin en loin, le tube est plein quand un bloc l'est : ce
// bloc attend que le suivant le soit aussi, et les deux partent ensemble.
TEST_P(PlusieursBlocs, SeListentEnEntier)
{
    const FichierEtListe &fichier = fichierDePlusieursBlocs();
    ASSERT_GT(fichier.contenu.size(), 4 * tailleDeBloc);
    Bac bac;
    bac.ecrireClients(fichier.contenu);
    const Execution execution = lancer(bac, {.sortie = GetParam().sortie});

    EXPECT_TRUE(execution.sortie == ecranAttendu + fichier.liste)
        << execution.sortie.size() << " octets au lieu de "
        << ecranAttendu.size() + fichier.liste.size();
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

INSTANTIATE_TEST_SUITE_P(Sorties, PlusieursBlocs,
                         testing::Values(CasDeSortieDesBlocs{"DansUnFichier", Sortie::Capturee},
                                         CasDeSortieDesBlocs{"DansUnTubeLuDeLoinEnLoin",
                                                             Sortie::Tube}),
                         nomDuCas<CasDeSortieDesBlocs>);

// La ligne la plus longue, à cheval sur la fin d'un bloc de sortie, à chaque place : le bloc doit
// en avoir la place entière après sa fin. Les lignes qui la précèdent font 39 octets (client 1)
// ou 40 (client 10), de quoi atteindre toute longueur.
TEST(LaLigneLaPlusLongue, TientAChevalSurLaFinDUnBloc)
{
    const std::string longue = "-2147483648 -3.4028235e38 1\n";
    const std::string ligneLongue = "Client -2147483648, Cagnotte "
                                    "-340282346638528859811704183484516925440.00, Suspendu: Oui\n";
    const std::size_t longueurDeLaLigne = ligneLongue.size(); // 88
    for (std::size_t avant = tailleDeBloc - longueurDeLaLigne; avant < tailleDeBloc; ++avant) {
        SCOPED_TRACE(std::to_string(avant) + " octets de liste avant elle");
        const std::size_t de40 = avant % 39;
        const std::size_t de39 = avant / 39 - de40;
        std::string contenu;
        std::string liste;
        for (std::size_t i = 0; i < de39 + de40; ++i) {
            const bool court = i < de39;
            contenu += court ? "1 1 0\n" : "10 1 0\n";
            liste += court ? "Client 1, Cagnotte 1.00, Suspendu: Non\n"
                           : "Client 10, Cagnotte 1.00, Suspendu: Non\n";
        }
        ASSERT_EQ(liste.size(), avant);
        const ListeParBlocs obtenue = ListeurParBlocs(contenu + longue).lister(tailleDeBloc);
        ASSERT_TRUE(obtenue.liste == liste + ligneLongue);
        ASSERT_EQ(obtenue.bilan, Bilan::Listee);
    }
}

class PlusieursBlocsParTaille : public testing::TestWithParam<std::size_t> {};

TEST_P(PlusieursBlocsParTaille, DonnentLaMemeListe)
{
    const FichierEtListe &fichier = fichierDePlusieursBlocs();
    ListeurParBlocs listeur(fichier.contenu);
    for (const bool parMorceaux : {false, true}) {
        SCOPED_TRACE(parMorceaux ? "par morceaux" : "par blocs");
        const ListeParBlocs obtenue =
            parMorceaux ? listeur.listerParMorceaux(GetParam()) : listeur.lister(GetParam());
        EXPECT_TRUE(obtenue.liste == fichier.liste)
            << obtenue.liste.size() << " octets au lieu de " << fichier.liste.size();
        EXPECT_EQ(obtenue.bilan, Bilan::Listee);
    }
}

// Des blocs minuscules, de part et d'autre de la longueur d'un nombre, et de la taille du
// programme.
INSTANTIATE_TEST_SUITE_P(Tailles, PlusieursBlocsParTaille,
                         testing::Values(1, 2, 3, 7, 4095, 4096, 4097, 65535, tailleDeBloc));

// Les appels à la fonction de lecture : une seule liste se fait à la fois.
std::size_t lectures = 0;

ssize_t lireEnComptant(int descripteur, void *destination, std::size_t taille)
{
    ++lectures;
    return ::read(descripteur, destination, taille);
}

// Un flux ouvert en écriture, dont le descripteur, remplacé par un autre ouvert en lecture seule,
// refuse toute écriture (EBADF). Vide, il se vide sans rien écrire.
Fichier sortieQuiRefuseDEcrire()
{
    Fichier sortie = fichierTemporaire();
    const int lectureSeule = ::open("/dev/null", O_RDONLY);
    if (lectureSeule < 0 || ::dup2(lectureSeule, fileno(sortie.get())) < 0) {
        throw std::runtime_error("open, dup2");
    }
    ::close(lectureSeule);
    return sortie;
}

// Sur un fichier ordinaire, rien ne se lit avant d'attendre, qui puisse arrêter la lecture : c'est
// la liste qui s'arrête au premier échec d'écriture. Par blocs de 64 octets, le premier bloc lu
// tient dix clients ; le bloc de sortie est plein à la deuxième ligne (2 x 39 octets), dont
// l'écriture échoue. Le reste du fichier, 6000 octets, n'est pas lu.
TEST(UneEcritureQuiEchoue, ArreteLaLectureDUnFichierOrdinaire)
{
    std::string contenu;
    for (int i = 0; i < 1000; ++i) {
        contenu += "1 1 0\n";
    }
    const Fichier clients = fichierTemporaire(contenu);
    const Fichier sortie = sortieQuiRefuseDEcrire();
    lectures = 0;

    const Bilan bilan =
        listerClients({fileno(clients.get()), false, lireEnComptant}, sortie.get(), 64);

    EXPECT_EQ(bilan, Bilan::EcritureImpossible);
    EXPECT_EQ(lectures, 1U);
}

} // namespace
} // namespace boutique_test

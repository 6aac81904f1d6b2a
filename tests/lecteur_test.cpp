// Le lecteur seul : ce qui reste dans son tampon d'une lecture à l'autre ne se lit jamais, et un
// client laissé par le chemin rapide se relit depuis le même endroit.

#include "lecteur.h"
#include "nom_du_cas.h"
#include "par_blocs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace boutique_test {
namespace {

struct CasDeFin {
    const char *nom;
    const char *contenu; // un entier puis une cagnotte, le fichier finissant sur elle, ou un
                         // entier de plus, sans fin de ligne
    int entier;
    float montant;
    bool entierALaFin;
    int dernier; // avec entierALaFin
};

class FinDuFichier : public testing::TestWithParam<CasDeFin> {};

// Le tampon est d'abord rempli de chiffres, comme l'aurait laissé un fichier plus long : le
// dernier nombre s'arrête pourtant avec le fichier.
TEST_P(FinDuFichier, ArreteLeDernierNombre)
{
    const CasDeFin &cas = GetParam();
    for (const std::size_t taille : {std::size_t{1}, std::size_t{3}, tailleDeBloc}) {
        SCOPED_TRACE("par blocs de " + std::to_string(taille) + " octets");
        const Fichier fichier = fichierTemporaire(cas.contenu);
        Lecteur lecteur(sourceDe(fileno(fichier.get())), taille);
        lecteur.tampon.fill('5');

        int entier = 0;
        float montant = 0.0F;
        ASSERT_TRUE(lireEntier(lecteur, entier));
        EXPECT_EQ(entier, cas.entier);
        ASSERT_TRUE(lireMontant(lecteur, montant));
        EXPECT_EQ(montant, cas.montant);
        if (cas.entierALaFin) {
            ASSERT_TRUE(lireEntier(lecteur, entier));
            EXPECT_EQ(entier, cas.dernier);
        }
        EXPECT_FALSE(lireEntier(lecteur, entier));
    }
}

INSTANTIATE_TEST_SUITE_P(Formes, FinDuFichier,
                         testing::Values(CasDeFin{"SurUnEntier", "7 12.5 3", 7, 12.5F, true, 3},
                                         CasDeFin{"SurUneDecimale", "7 12.5", 7, 12.5F, false, 0},
                                         CasDeFin{"SurUnExposant", "7 1e1", 7, 10.0F, false, 0},
                                         CasDeFin{"SurUnHexadecimal", "7 0x1p3", 7, 8.0F, false,
                                                  0}),
                         nomDuCas<CasDeFin>);

// Le client tel quel se cherche après les blancs. Refusé, rien n'en est pris : le chemin général le
// relit depuis le même endroit.
TEST(ClientTelQuel, SeChercheApresLesBlancsEtNePrendRienSIlEstRefuse)
{
    const Fichier fichier = fichierTemporaire("0 \n\t 5 1.25 0\n6 1.5 1\n");
    Lecteur lecteur(sourceDe(fileno(fichier.get())));
    int entier = 0;
    ASSERT_TRUE(lireEntier(lecteur, entier)); // le premier nombre amène le bloc

    ClientTelQuel client{};
    ASSERT_TRUE(lireClientTelQuel(lecteur, client));
    EXPECT_EQ(client.numero, "5");
    EXPECT_EQ(client.cagnotte, "1.25");
    EXPECT_FALSE(client.suspendu);
    const char *const avant = lecteur.position;
    EXPECT_FALSE(lireClientTelQuel(lecteur, client)) << "une seule décimale";
    EXPECT_EQ(lecteur.position, avant);
    ASSERT_TRUE(lireEntier(lecteur, entier));
    EXPECT_EQ(entier, 6);
}

} // namespace
} // namespace boutique_test

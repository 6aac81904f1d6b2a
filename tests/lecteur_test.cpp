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

// Les clients tels quels se cherchent après les blancs, et se prennent jusqu'au premier qui ne
// l'est pas : de celui-là, rien n'est pris, et le chemin général le relit depuis le même endroit.
TEST(DesTelsQuels, SePrennentJusquAuPremierQuiNeLEstPas)
{
    const Fichier fichier = fichierTemporaire("0 \n\t 5 1.25 0\n6 2.50 1 7 1.5 1\n");
    Lecteur lecteur(sourceDe(fileno(fichier.get())));
    int entier = 0;
    ASSERT_TRUE(lireEntier(lecteur, entier)); // le premier nombre amène le bloc

    std::string recus;
    std::size_t pris = 0;
    EXPECT_TRUE(lireDesTelsQuels(lecteur, [&recus, &pris](const ClientTelQuel &client) {
        ++pris;
        recus += std::string(client.numero) + " " + std::string(client.cagnotte) +
                 (client.suspendu ? " Oui;" : " Non;");
        return true;
    }));

    EXPECT_EQ(pris, 2U);
    EXPECT_EQ(recus, "5 1.25 Non;6 2.50 Oui;");
    ASSERT_TRUE(lireEntier(lecteur, entier)) << "une seule décimale : le chemin général";
    EXPECT_EQ(entier, 7);
}

// Quand recevoir n'en veut plus, le client qu'il a reçu est pris, pas le suivant.
TEST(DesTelsQuels, SArretentQuandRecevoirNEnVeutPlus)
{
    const Fichier fichier = fichierTemporaire("0 5 1.25 0\n6 2.50 1\n");
    Lecteur lecteur(sourceDe(fileno(fichier.get())));
    int entier = 0;
    ASSERT_TRUE(lireEntier(lecteur, entier));

    std::size_t pris = 0;
    EXPECT_TRUE(lireDesTelsQuels(lecteur, [&pris](const ClientTelQuel &) {
        ++pris;
        return false;
    }));
    EXPECT_EQ(pris, 1U);
    ASSERT_TRUE(lireEntier(lecteur, entier));
    EXPECT_EQ(entier, 6);
}

} // namespace
} // namespace boutique_test

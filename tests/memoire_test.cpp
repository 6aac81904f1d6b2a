// La mémoire du programme ne dépend pas du fichier : ni de sa longueur, ni de celle d'un nombre.

#include "attendu.h"
#include "lancement.h"
#include "nom_du_cas.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <ostream>
#include <string>

namespace boutique_test {
namespace {

// Écrit une suite de chiffres de plusieurs dizaines de Mio par petits blocs : le processus de
// test reste petit, et le fils qu'il crée, dont on mesure la mémoire, part petit aussi.
void ecrireAvecUneLongueSuite(const Bac &bac, const std::string &avant, const std::string &apres)
{
    constexpr std::size_t longueurDeLaSuite = std::size_t{32} << 20;
    const std::string bloc(std::size_t{64} << 10, '7');
    bac.creerDossierDonnee();
    std::ofstream fichier(bac.fichierClients(), std::ios::binary);
    fichier << avant;
    for (std::size_t ecrits = 0; ecrits < longueurDeLaSuite; ecrits += bloc.size()) {
        fichier << bloc;
    }
    fichier << apres;
    ASSERT_TRUE(fichier.flush());
}

struct CasDeSuite {
    const char *nom;
    std::string avant; // ce qui précède la suite de chiffres
    std::string apres; // ce qui la suit
};

class LongueSuiteDeChiffres : public testing::TestWithParam<CasDeSuite> {};

TEST_P(LongueSuiteDeChiffres, ArreteLaListeSansQueLaMemoireGrandisse)
{
    Bac ordinaire;
    ordinaire.ecrireClients("1 1 0\n2 2 1\n");
    const long memoireOrdinaire = lancer(ordinaire).memoireMaxKio;

    Bac bac;
    ecrireAvecUneLongueSuite(bac, GetParam().avant, GetParam().apres);
    const Execution execution = lancer(bac);

    EXPECT_EQ(execution.sortie, ecranAttendu + "Client 1, Cagnotte 1.00, Suspendu: Non\n");
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
    // Quelques Mio comme sur un petit fichier, loin des 32 Mio de la suite.
    EXPECT_GT(memoireOrdinaire, 0);
    EXPECT_LT(execution.memoireMaxKio, memoireOrdinaire + 2048);
}

INSTANTIATE_TEST_SUITE_P(Places, LongueSuiteDeChiffres,
                         testing::Values(CasDeSuite{"AuNumero", "1 1 0\n", " 1 0\n3 3 0\n"},
                                         CasDeSuite{"ALaCagnotte", "1 1 0\n2 ", " 0\n3 3 0\n"},
                                         CasDeSuite{"AuDrapeau", "1 1 0\n2 1 ", "\n3 3 0\n"}),
                         nomDuCas<CasDeSuite>);

} // namespace
} // namespace boutique_test

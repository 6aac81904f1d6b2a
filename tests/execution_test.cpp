// Le déroulement d'une exécution : l'écran, la liste, le statut ; ni arguments ni entrée lus.

#include "attendu.h"
#include "lancement.h"
#include "nom_du_cas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace boutique_test {
namespace {

const std::string deuxClients = "1 12.5 0\n2 3 1\n";
const std::string listeDeuxClients = "Client 1, Cagnotte 12.50, Suspendu: Non\n"
                                     "Client 2, Cagnotte 3.00, Suspendu: Oui\n";

struct CasDeLancement {
    const char *nom;
    Lancement lancement;
};

void PrintTo(const CasDeLancement &cas, std::ostream *flux)
{
    *flux << cas.nom;
}

class ArgumentsEtEntree : public testing::TestWithParam<CasDeLancement> {};

TEST_P(ArgumentsEtEntree, NeChangentRien)
{
    Bac bac;
    bac.ecrireClients(deuxClients);
    const Execution execution = lancer(bac, GetParam().lancement);

    EXPECT_EQ(execution.sortie, ecranAttendu + listeDeuxClients);
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

Lancement avecArguments()
{
    Lancement lancement;
    lancement.arguments = {"--help", "1", "donnee/autre.txt"};
    return lancement;
}

Lancement avecEntree(std::string entree)
{
    Lancement lancement;
    lancement.entree = std::move(entree);
    return lancement;
}

Lancement entreeFermee()
{
    Lancement lancement;
    lancement.entreeFermee = true;
    return lancement;
}

INSTANTIATE_TEST_SUITE_P(Lancements, ArgumentsEtEntree,
                         testing::Values(CasDeLancement{"SansRien", {}},
                                         CasDeLancement{"AvecArguments", avecArguments()},
                                         CasDeLancement{"ChoixTapeAuMenu", avecEntree("1\n")},
                                         CasDeLancement{"TexteEnAttente",
                                                        avecEntree("2 99 1\nquitter\n")},
                                         CasDeLancement{"EntreeFermee", entreeFermee()}),
                         nomDuCas<CasDeLancement>);

// Sans fichier lisible : l'écran, le message sans fin de ligne sur l'erreur, le statut 1.
TEST(FichierClients, AbsentDuDossierDonnee)
{
    Bac bac;
    bac.creerDossierDonnee();
    const Execution execution = lancer(bac);

    EXPECT_EQ(execution.sortie, ecranAttendu);
    EXPECT_EQ(execution.erreur, erreurOuverture);
    EXPECT_EQ(execution.statut, 1);
}

TEST(FichierClients, SansDossierDonnee)
{
    Bac bac;
    const Execution execution = lancer(bac);

    EXPECT_EQ(execution.sortie, ecranAttendu);
    EXPECT_EQ(execution.erreur, erreurOuverture);
    EXPECT_EQ(execution.statut, 1);
}

TEST(FichierClients, ArgumentsSansFichierNeChangentRien)
{
    Bac bac;
    Lancement lancement = avecArguments();
    lancement.entree = "1\n";
    const Execution execution = lancer(bac, lancement);

    EXPECT_EQ(execution.sortie, ecranAttendu);
    EXPECT_EQ(execution.erreur, erreurOuverture);
    EXPECT_EQ(execution.statut, 1);
}

} // namespace
} // namespace boutique_test

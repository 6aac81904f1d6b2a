// Le déroulement d'une exécution : l'écran, la liste, le statut ; ni arguments ni entrée lus ;
// sans fichier utilisable, le message d'erreur.

#include "attendu.h"
#include "lancement.h"
#include "nom_du_cas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace boutique_test {
namespace {

const std::string deuxClients = "1 12.5 0\n2 3 1\n";
const std::string listeDeuxClients = "Client 1, Cagnotte 12.50, Suspendu: Non\n"
                                     "Client 2, Cagnotte 3.00, Suspendu: Oui\n";

struct CasDeLancement {
    const char *nom;
    Lancement lancement;
};

class ArgumentsEtEntree : public testing::TestWithParam<CasDeLancement> {};

// Aucun choix n'est attendu après le menu : même une entrée qui ne finit jamais (un terminal où
// personne ne tape, un tube dont l'écrivain reste là) laisse le programme finir tout seul.
TEST_P(ArgumentsEtEntree, NeChangentRien)
{
    Bac bac;
    bac.ecrireClients(deuxClients);
    const Execution execution = lancer(bac, GetParam().lancement);

    EXPECT_FALSE(execution.delaiDepasse);
    EXPECT_LT(execution.duree, std::chrono::seconds(delaiSecondes / 3));
    EXPECT_EQ(execution.sortie, ecranAttendu + listeDeuxClients);
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

const std::vector<std::string> argumentsQuelconques = {"--help", "1", "donnee/autre.txt"};

INSTANTIATE_TEST_SUITE_P(
    Lancements, ArgumentsEtEntree,
    testing::Values(CasDeLancement{"SansRien", {}},
                    CasDeLancement{"AvecArguments", {.arguments = argumentsQuelconques}},
                    CasDeLancement{"ChoixTapeAuMenu", {.texteEntree = "1\n"}},
                    CasDeLancement{"TexteEnAttente", {.texteEntree = "2 99 1\nquitter\n"}},
                    CasDeLancement{"EntreeFermee", {.entree = Entree::Fermee}},
                    CasDeLancement{"TerminalOuPersonneNeTape", {.entree = Entree::Terminal}},
                    CasDeLancement{"TubeDontLEcrivainResteOuvert", {.entree = Entree::TubeOuvert}},
                    // Ce que le terminal reçoit : l'écran, puis la liste, sans rien entre les deux.
                    CasDeLancement{"CommeUnePersonneAuTerminal",
                                   {.entree = Entree::Terminal, .sortie = Sortie::Terminal}}),
    nomDuCas<CasDeLancement>);

// Sans fichier utilisable : l'écran, le message sans fin de ligne sur l'erreur, le statut 1.
struct CasSansFichier {
    const char *nom;
    void (*preparer)(const Bac &);
    Lancement lancement;
    std::string_view message;
};

class FichierInutilisable : public testing::TestWithParam<CasSansFichier> {};

TEST_P(FichierInutilisable, EcranPuisMessageEtStatut1)
{
    Bac bac;
    GetParam().preparer(bac);
    const Execution execution = lancer(bac, GetParam().lancement);

    EXPECT_EQ(execution.sortie, ecranAttendu);
    EXPECT_EQ(execution.erreur, GetParam().message);
    EXPECT_EQ(execution.statut, 1);
}

void rienAPreparer(const Bac & /*bac*/) {}

void dossierDonneeVide(const Bac &bac)
{
    bac.creerDossierDonnee();
}

void dossierALaPlaceDuFichier(const Bac &bac)
{
    std::filesystem::create_directories(bac.fichierClients());
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, FichierInutilisable,
    testing::Values(
        CasSansFichier{"AbsentDuDossierDonnee", dossierDonneeVide, {}, erreurOuverture},
        CasSansFichier{"SansDossierDonnee", rienAPreparer, {}, erreurOuverture},
        CasSansFichier{"ArgumentsEtEntreeNeChangentRien",
                       rienAPreparer,
                       {.arguments = argumentsQuelconques, .texteEntree = "1\n"},
                       erreurOuverture},
        // Un dossier s'ouvre en lecture, mais la lecture échoue : ce n'est pas une liste vide.
        CasSansFichier{"DossierALaPlaceDuFichier", dossierALaPlaceDuFichier, {}, erreurLecture}),
    nomDuCas<CasSansFichier>);

} // namespace
} // namespace boutique_test

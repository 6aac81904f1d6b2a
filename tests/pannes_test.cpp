// Les pannes que le programme signale : lecture impossible, écriture impossible, et les
// fichiers spéciaux qu'il peut rencontrer à la place du fichier des clients.

#include "attendu.h"
#include "lancement.h"
#include "nom_du_cas.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace boutique_test {
namespace {

// "Client 1000, Cagnotte 10.50, Suspendu: Oui\n" et ses semblables : assez de lignes pour que
// la sortie déborde plusieurs fois du tampon pendant la liste, pas seulement à la fin.
std::string beaucoupDeClients(int nombre)
{
    std::string contenu;
    for (int i = 0; i < nombre; ++i) {
        contenu += std::to_string(1000 + i) + " 10.5 " + std::to_string(i % 2) + "\n";
    }
    return contenu;
}

TEST(Lecture, UnFichierInterditEnLectureNeSOuvrePas)
{
    Bac bac;
    bac.ecrireClients("1 1 0\n");
    fs::permissions(bac.fichierClients(), fs::perms::owner_write);
    Lancement lancement;
    if (::geteuid() == 0) {
        // root lit tout : il faut un utilisateur ordinaire pour que le refus ait lieu.
        if (!peutChangerDUtilisateur()) {
            GTEST_SKIP() << "lancé en root sans /usr/bin/setpriv : impossible de perdre le "
                            "droit de lire le fichier";
        }
        lancement.sansPrivileges = true;
    }
    const Execution execution = lancer(bac, lancement);

    EXPECT_EQ(execution.sortie, ecranAttendu);
    EXPECT_EQ(execution.erreur, erreurOuverture);
    EXPECT_EQ(execution.statut, 1);
}

TEST(Lecture, UnTubeNommeEstLuCommeUnFichier)
{
    Bac bac;
    bac.creerDossierDonnee();
    ASSERT_EQ(::mkfifo(bac.fichierClients().c_str(), 0644), 0);

    // L'écrivain attend que le programme ouvre le tube, sans bloquer si jamais il ne l'ouvre pas.
    std::thread ecrivain([chemin = bac.fichierClients()] {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(delaiSecondes);
        int tube = -1;
        while ((tube = ::open(chemin.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
               std::chrono::steady_clock::now() < limite) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (tube >= 0) {
            const std::string envoi = "7 1.25 0\n8 -2 1\n";
            const ssize_t ecrits = ::write(tube, envoi.data(), envoi.size());
            static_cast<void>(ecrits);
            ::close(tube);
        }
    });
    const Execution execution = lancer(bac);
    ecrivain.join();

    EXPECT_EQ(execution.sortie, ecranAttendu + "Client 7, Cagnotte 1.25, Suspendu: Non\n"
                                               "Client 8, Cagnotte -2.00, Suspendu: Oui\n");
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

struct CasDEcriture {
    const char *nom;
    Sortie sortie;
    int clients;
};

void PrintTo(const CasDEcriture &cas, std::ostream *flux)
{
    *flux << cas.nom;
}

class SortieInutilisable : public testing::TestWithParam<CasDEcriture> {};

// Le message et le statut 1, que l'écriture échoue à la fin ou au milieu de la liste.
TEST_P(SortieInutilisable, EstUneErreurDEcriture)
{
    Bac bac;
    bac.ecrireClients(beaucoupDeClients(GetParam().clients));
    Lancement lancement;
    lancement.sortie = GetParam().sortie;
    const Execution execution = lancer(bac, lancement);

    EXPECT_EQ(execution.erreur, erreurEcriture);
    EXPECT_EQ(execution.statut, 1);
}

INSTANTIATE_TEST_SUITE_P(Sorties, SortieInutilisable,
                         testing::Values(CasDEcriture{"DisquePleinEnFin", Sortie::Pleine, 2},
                                         CasDEcriture{"DisquePleinEnCours", Sortie::Pleine, 5000},
                                         CasDEcriture{"SortieFermee", Sortie::Fermee, 2},
                                         CasDEcriture{"SortieFermeeLongue", Sortie::Fermee, 5000}),
                         nomDuCas<CasDEcriture>);

// Le lecteur s'en va après quelques octets : le programme finit vite, tué par SIGPIPE ou avec
// le statut d'erreur d'écriture, sans jamais rester bloqué.
TEST(Ecriture, UnTubeRompuArreteLeProgramme)
{
    Bac bac;
    bac.ecrireClients(beaucoupDeClients(20000));
    Lancement lancement;
    lancement.sortie = Sortie::Tube;
    const Execution execution = lancer(bac, lancement);

    ASSERT_FALSE(execution.delaiDepasse);
    if (execution.signal != 0) {
        EXPECT_EQ(execution.signal, SIGPIPE);
    } else {
        EXPECT_EQ(execution.statut, 1);
        EXPECT_EQ(execution.erreur, erreurEcriture);
    }
}

} // namespace
} // namespace boutique_test

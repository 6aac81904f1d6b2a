// Les pannes que le programme signale : lecture impossible, écriture impossible, et les
// fichiers spéciaux qu'il peut rencontrer à la place du fichier des clients.

#include "attendu.h"
#include "lancement.h"
#include "nom_du_cas.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>

namespace fs = std::filesystem;

namespace boutique_test {
namespace {

using horloge = std::chrono::steady_clock;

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

// Ouvre le tube nommé en écriture dès que le programme l'ouvre en lecture, sans bloquer si
// jamais il ne l'ouvre pas ; -1 au bout du délai. Les écritures qui suivent bloquent.
int ouvrirDesQueLeProgrammeLit(const fs::path &tube)
{
    const auto limite = horloge::now() + std::chrono::seconds(delaiSecondes);
    int ecrivain = -1;
    while ((ecrivain = ::open(tube.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
           horloge::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (ecrivain >= 0) {
        ::fcntl(ecrivain, F_SETFL, 0);
    }
    return ecrivain;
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
    std::thread ecrivain([tube = bac.creerTubeNomme()] {
        const int bout = ouvrirDesQueLeProgrammeLit(tube);
        if (bout >= 0) {
            const std::string envoi = "7 1.25 0\n8 -2 1\n";
            const ssize_t ecrits = ::write(bout, envoi.data(), envoi.size());
            static_cast<void>(ecrits);
            ::close(bout);
        }
    });
    const Execution execution = lancer(bac);
    ecrivain.join();

    EXPECT_EQ(execution.sortie, ecranAttendu + "Client 7, Cagnotte 1.25, Suspendu: Non\n"
                                               "Client 8, Cagnotte -2.00, Suspendu: Oui\n");
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

struct CasDeSortie {
    const char *nom;
    Sortie sortie;
};

// Les sorties où l'écriture échoue ; /dev/full n'existe pas partout.
const std::array sortiesInutilisables = {
    CasDeSortie{"FichierTropGrand", Sortie::FichierLimite},
    CasDeSortie{"SortieFermee", Sortie::Fermee},
    CasDeSortie{"TubeSansLecteur", Sortie::TubeSansLecteur},
    CasDeSortie{"DisquePlein", Sortie::Pleine},
};
constexpr const char *sansDevFull =
    "pas de /dev/full ici ; FichierTropGrand couvre le disque plein";

struct Moment {
    const char *nom;
    int clients;
};

// Écran seul : le fichier est vide, seul l'écran d'accueil s'écrit, et c'est lui qui échoue.
// En fin : l'écran et deux lignes tiennent dans le tampon, l'échec ne se voit qu'au vidage final.
// En cours : le tampon déborde bien avant la fin de la liste.
const std::array moments = {Moment{"EcranSeul", 0}, Moment{"EnFin", 2}, Moment{"EnCours", 5000}};

using SortieEtMoment = std::tuple<CasDeSortie, Moment>;

std::string nomDeLaSortieEtDuMoment(const testing::TestParamInfo<SortieEtMoment> &info)
{
    return std::string(std::get<CasDeSortie>(info.param).nom) + std::get<Moment>(info.param).nom;
}

class SortieInutilisable : public testing::TestWithParam<SortieEtMoment> {};

// Le message et le statut 1, que l'écriture échoue à la fin ou au milieu de la liste.
TEST_P(SortieInutilisable, EstUneErreurDEcriture)
{
    const auto &[cas, moment] = GetParam();
    if (!disponible(cas.sortie)) {
        GTEST_SKIP() << sansDevFull;
    }
    Bac bac;
    bac.ecrireClients(beaucoupDeClients(moment.clients));
    const Execution execution = lancer(bac, {.sortie = cas.sortie});

    EXPECT_EQ(execution.signal, 0);
    EXPECT_EQ(execution.erreur, erreurEcriture);
    EXPECT_EQ(execution.statut, 1);
}

INSTANTIATE_TEST_SUITE_P(Sorties, SortieInutilisable,
                         testing::Combine(testing::ValuesIn(sortiesInutilisables),
                                          testing::ValuesIn(moments)),
                         nomDeLaSortieEtDuMoment);

// La limite tombe au milieu du dernier bloc de la liste : write(2) n'en écrit qu'une partie, et
// le reste, réessayé, échoue. La liste n'est pas entière : c'est un échec d'écriture.
TEST(Ecriture, UnBlocEcritEnPartieEstUnEchec)
{
    Bac bac;
    bac.ecrireClients(beaucoupDeClients(100)); // 43 octets par ligne : 4300, moins qu'un bloc
    const auto limite = static_cast<long>(ecranAttendu.size()) + 1000;
    const Execution execution = lancer(bac, {.sortie = Sortie::FichierLimite, .limite = limite});

    EXPECT_EQ(execution.signal, 0);
    EXPECT_EQ(execution.erreur, erreurEcriture);
    EXPECT_EQ(execution.statut, 1);
}

// Le test écrit dans un tube dont le lecteur peut partir : sans SIGPIPE ignoré, c'est lui qui
// mourrait.
class SansSigpipe {
  public:
    SansSigpipe() : avant_(::signal(SIGPIPE, SIG_IGN)) {}
    ~SansSigpipe() { ::signal(SIGPIPE, avant_); }
    SansSigpipe(const SansSigpipe &) = delete;
    SansSigpipe &operator=(const SansSigpipe &) = delete;

  private:
    void (*avant_)(int);
};

struct Alimentation {
    std::size_t octetsEcrits = 0;
    int erreur = 0; // errno de l'écriture qui a échoué, 0 si tout a été écrit
};

// Des clients sans fin, dans la limite de quelques centaines de Mio ou du délai des tests.
Alimentation alimenterSansFin(const fs::path &tube)
{
    constexpr std::size_t plafond = std::size_t{256} << 20;
    std::string bloc;
    while (bloc.size() < 65536) {
        bloc += "1 1 0\n";
    }
    const auto limite = horloge::now() + std::chrono::seconds(delaiSecondes);
    Alimentation alimentation;
    const int bout = ouvrirDesQueLeProgrammeLit(tube);
    if (bout < 0) {
        alimentation.erreur = errno;
        return alimentation;
    }
    while (alimentation.octetsEcrits < plafond && horloge::now() < limite) {
        const ssize_t ecrits = ::write(bout, bloc.data(), bloc.size());
        if (ecrits < 0) {
            alimentation.erreur = errno;
            break;
        }
        alimentation.octetsEcrits += static_cast<std::size_t>(ecrits);
    }
    ::close(bout);
    return alimentation;
}

class EchecDEcriture : public testing::TestWithParam<CasDeSortie> {};

// Au premier échec d'écriture, le programme cesse de lire : il ferme le tube, que l'écrivain
// trouve alors sans lecteur (EPIPE), et finit seul avec le message et le statut 1.
TEST_P(EchecDEcriture, ArreteLaLectureDuFichier)
{
    if (!disponible(GetParam().sortie)) {
        GTEST_SKIP() << sansDevFull;
    }
    const SansSigpipe sansSigpipe;
    Bac bac;
    Alimentation alimentation;
    std::thread ecrivain(
        [&alimentation, tube = bac.creerTubeNomme()] { alimentation = alimenterSansFin(tube); });
    const Execution execution = lancer(bac, {.sortie = GetParam().sortie});
    ecrivain.join();

    EXPECT_FALSE(execution.delaiDepasse);
    EXPECT_EQ(execution.erreur, erreurEcriture);
    EXPECT_EQ(execution.statut, 1);
    EXPECT_EQ(alimentation.erreur, EPIPE) << alimentation.octetsEcrits << " octets écrits";
}

INSTANTIATE_TEST_SUITE_P(Sorties, EchecDEcriture, testing::ValuesIn(sortiesInutilisables),
                         nomDuCas<CasDeSortie>);

// Le lecteur s'en va après quelques octets : le programme finit vite, tué par SIGPIPE ou avec
// le statut d'erreur d'écriture, sans jamais rester bloqué.
TEST(Ecriture, UnTubeRompuArreteLeProgramme)
{
    Bac bac;
    bac.ecrireClients(beaucoupDeClients(20000));
    const Execution execution = lancer(bac, {.sortie = Sortie::TubeRompu});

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

// Un fichier des clients qui arrive lentement, un tube nommé qu'on alimente ou un terminal où
// l'on tape : chaque client arrivé est listé aussitôt, sans attendre les suivants ni la fin.

#include "attendu.h"
#include "lancement.h"
#include "nom_du_cas.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace boutique_test {
namespace {

// Un enregistrement tel qu'il arrive, et la ligne qui doit le suivre aussitôt.
struct Arrivee {
    std::string_view enregistrement;
    std::string_view ligne;
};

const std::array arrivees = {
    Arrivee{"1 12.5 0\n", "Client 1, Cagnotte 12.50, Suspendu: Non\n"},
    Arrivee{"2 3 1\n", "Client 2, Cagnotte 3.00, Suspendu: Oui\n"},
    Arrivee{"-7 -0.125 -1\n", "Client -7, Cagnotte -0.12, Suspendu: Oui\n"},
    Arrivee{"4 25.50 0\n", "Client 4, Cagnotte 25.50, Suspendu: Non\n"}, // recopié tel quel
};

// Un descripteur ouvert par le test, fermé à la destruction, et que le programme n'hérite pas :
// un écrivain du tube resté dans le programme l'empêcherait d'en voir jamais la fin.
class Bout {
  public:
    explicit Bout(int numero) : numero_(numero)
    {
        if (numero_ < 0 || ::fcntl(numero_, F_SETFD, FD_CLOEXEC) != 0) {
            throw std::runtime_error("ouverture impossible");
        }
    }
    ~Bout() { fermer(); }
    Bout(const Bout &) = delete;
    Bout &operator=(const Bout &) = delete;

    int numero() const { return numero_; }
    void fermer()
    {
        if (numero_ >= 0) {
            ::close(numero_);
            numero_ = -1;
        }
    }
    void ecrire(std::string_view texte) const
    {
        ASSERT_EQ(::write(numero_, texte.data(), texte.size()), static_cast<ssize_t>(texte.size()));
    }

  private:
    int numero_;
};

// Le tube nommé, tenu ouvert par le test à ses deux bouts : le programme l'ouvre sans attendre,
// et y écrire avant qu'il ne l'ait ouvert ne perd rien. Le test ne lit jamais son bout lecteur ;
// fermer l'écrivain finit les données.
struct TubeAlimente {
    explicit TubeAlimente(const fs::path &chemin)
        : lecteur(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK)),
          ecrivain(::open(chemin.c_str(), O_WRONLY))
    {
    }
    Bout lecteur;
    Bout ecrivain;
};

// L'écran d'accueil d'abord ; puis chaque enregistrement envoyé par bout, le suivant seulement
// après la ligne du précédent. attendu devient ce que la sortie standard doit avoir reçu.
void envoyerUnParUn(Programme &programme, const Bout &bout, std::string &attendu)
{
    attendu = ecranAttendu;
    ASSERT_TRUE(programme.attendreLaSortie(attendu)) << programme.sortieRecue();
    for (const Arrivee &arrivee : arrivees) {
        bout.ecrire(arrivee.enregistrement);
        attendu += arrivee.ligne;
        ASSERT_TRUE(programme.attendreLaSortie(attendu))
            << "après " << arrivee.enregistrement << programme.sortieRecue();
    }
}

struct CasDeSortieSuivie {
    const char *nom;
    Sortie sortie;
};

class TubeNommeAlimente : public testing::TestWithParam<CasDeSortieSuivie> {};

// Le test n'envoie un enregistrement qu'après avoir reçu la ligne du précédent : si le programme
// attendait la suite avant d'écrire, la ligne ne viendrait jamais, et le délai le dirait.
TEST_P(TubeNommeAlimente, ChaqueClientEstListeDesQuIlArrive)
{
    Bac bac;
    TubeAlimente tube(bac.creerTubeNomme());
    Programme programme(bac, {.sortie = GetParam().sortie});

    std::string attendu;
    ASSERT_NO_FATAL_FAILURE(envoyerUnParUn(programme, tube.ecrivain, attendu));
    tube.ecrivain.fermer();
    const Execution execution = programme.attendreLaFin();

    EXPECT_EQ(execution.sortie, attendu);
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

// Un enregistrement coupé en route : rien n'en est listé avant qu'il soit entier, même quand un
// nombre arrive en deux fois.
TEST_P(TubeNommeAlimente, UnEnregistrementCoupeEstListeQuandIlEstEntier)
{
    Bac bac;
    TubeAlimente tube(bac.creerTubeNomme());
    Programme programme(bac, {.sortie = GetParam().sortie});

    tube.ecrivain.ecrire("1 12.5 0\n2 1");
    std::string attendu = ecranAttendu + "Client 1, Cagnotte 12.50, Suspendu: Non\n";
    ASSERT_TRUE(programme.attendreLaSortie(attendu)) << programme.sortieRecue();
    tube.ecrivain.ecrire("23.4");
    tube.ecrivain.ecrire("5e1 1\n");
    attendu += "Client 2, Cagnotte 1234.50, Suspendu: Oui\n";
    ASSERT_TRUE(programme.attendreLaSortie(attendu)) << programme.sortieRecue();
    tube.ecrivain.fermer();
    const Execution execution = programme.attendreLaFin();

    EXPECT_EQ(execution.sortie, attendu);
    EXPECT_EQ(execution.statut, 0);
}

INSTANTIATE_TEST_SUITE_P(Sorties, TubeNommeAlimente,
                         testing::Values(CasDeSortieSuivie{"SortieDansUnTube", Sortie::Tube},
                                         CasDeSortieSuivie{"SortieSurUnTerminal",
                                                           Sortie::Terminal}),
                         nomDuCas<CasDeSortieSuivie>);

// La sortie ne tient que l'écran d'accueil : la ligne du client arrivé, envoyée avant d'attendre
// le suivant, ne s'écrit pas. Le programme finit alors aussitôt sur l'échec, sans attendre que
// l'écrivain du tube, qui reste ouvert, le ferme.
TEST(TubeNommeOuvert, UnEchecDEcritureAvantDAttendreFinitAussitot)
{
    Bac bac;
    TubeAlimente tube(bac.creerTubeNomme());
    Programme programme(
        bac, {.sortie = Sortie::FichierLimite, .limite = static_cast<long>(ecranAttendu.size())});

    tube.ecrivain.ecrire("1 1 0\n");
    const Execution execution = programme.attendreLaFin();

    EXPECT_FALSE(execution.delaiDepasse);
    EXPECT_EQ(execution.signal, 0);
    EXPECT_EQ(execution.erreur, erreurEcriture);
    EXPECT_EQ(execution.statut, 1);
}

// Le nom du terminal esclave de ce maître, déverrouillé.
std::string nomDeLEsclave(int maitre)
{
    if (::grantpt(maitre) != 0 || ::unlockpt(maitre) != 0) {
        throw std::runtime_error("grantpt");
    }
    const char *nom = ::ptsname(maitre);
    if (nom == nullptr) {
        throw std::runtime_error("ptsname");
    }
    return nom;
}

// Un pseudo-terminal à la place du fichier des clients, en mode ligne et sans écho : ce qu'on y
// tape arrive au programme ligne par ligne, et ^D en début de ligne finit les données.
struct TerminalDeSaisie {
    explicit TerminalDeSaisie(const Bac &bac)
        : clavier(::posix_openpt(O_RDWR | O_NOCTTY)), nom(nomDeLEsclave(clavier.numero())),
          ecran(::open(nom.c_str(), O_RDWR | O_NOCTTY))
    {
        termios reglages{};
        if (::tcgetattr(ecran.numero(), &reglages) != 0) {
            throw std::runtime_error("tcgetattr");
        }
        reglages.c_lflag |= ICANON;
        reglages.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        if (::tcsetattr(ecran.numero(), TCSANOW, &reglages) != 0) {
            throw std::runtime_error("tcsetattr");
        }
        bac.creerDossierDonnee();
        fs::create_symlink(nom, bac.fichierClients());
    }
    Bout clavier; // ce que le test tape
    std::string nom;
    Bout ecran; // tenu ouvert par le test, que le terminal garde ses réglages
};

constexpr std::string_view finDeSaisie = "\x04"; // ^D, le caractère VEOF par défaut

// Chaque ligne tapée est listée avant la suivante ; ^D en début de ligne finit la liste, avec le
// statut 0, comme la fin d'un fichier.
TEST(TerminalALaPlaceDuFichier, ChaqueClientTapeEstListeEtCtrlDFinit)
{
    Bac bac;
    TerminalDeSaisie terminal(bac);
    Programme programme(bac, {.sortie = Sortie::Tube});

    std::string attendu;
    ASSERT_NO_FATAL_FAILURE(envoyerUnParUn(programme, terminal.clavier, attendu));
    terminal.clavier.ecrire(finDeSaisie);
    const Execution execution = programme.attendreLaFin();

    EXPECT_FALSE(execution.delaiDepasse);
    EXPECT_EQ(execution.sortie, attendu);
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

} // namespace
} // namespace boutique_test

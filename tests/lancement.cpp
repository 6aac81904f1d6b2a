#include "lancement.h"

#include "emulateur.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>

#ifndef BOUTIQUE_PROGRAMME
#error "BOUTIQUE_PROGRAMME doit donner le chemin du programme construit"
#endif

namespace fs = std::filesystem;
using horloge = std::chrono::steady_clock;

namespace boutique_test {

namespace {

constexpr const char *setpriv = "/usr/bin/setpriv";
constexpr const char *idNobody = "65534";
// rwxr-xr-x : nobody doit pouvoir entrer dans le bac et lancer sa copie du programme.
constexpr fs::perms ouvertATous = fs::perms::owner_all | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read |
                                  fs::perms::others_exec;

[[noreturn]] void echouer(const std::string &quoi)
{
    throw std::runtime_error(quoi + " : " + std::strerror(errno));
}

std::string lireFichier(const fs::path &chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

void ecrireFichier(const fs::path &chemin, std::string_view contenu)
{
    std::ofstream flux(chemin, std::ios::binary);
    flux.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    if (!flux) {
        throw std::runtime_error("écriture impossible : " + chemin.string());
    }
}

// Un descripteur de fichier, fermé à la destruction.
class Descripteur {
  public:
    Descripteur() = default;
    // Le déplace au-dessus de 2 et le ferme à l'exec : le fils pourra le poser sur 0, 1 ou 2
    // sans en écraser un autre, même si le processus de test a lui-même un flux standard fermé.
    explicit Descripteur(int descripteur, const char *quoi)
    {
        if (descripteur < 0) {
            echouer(quoi);
        }
        numero_ = ::fcntl(descripteur, F_DUPFD_CLOEXEC, 3);
        ::close(descripteur);
        if (numero_ < 0) {
            echouer("fcntl");
        }
    }
    ~Descripteur() { fermer(); }
    Descripteur(Descripteur &&autre) noexcept : numero_(std::exchange(autre.numero_, -1)) {}
    Descripteur &operator=(Descripteur &&autre) noexcept
    {
        if (this != &autre) {
            fermer();
            numero_ = std::exchange(autre.numero_, -1);
        }
        return *this;
    }

    int numero() const { return numero_; }
    bool ouvert() const { return numero_ >= 0; }
    void fermer()
    {
        if (numero_ >= 0) {
            ::close(numero_);
            numero_ = -1;
        }
    }

  private:
    int numero_ = -1;
};

Descripteur ouvrir(const fs::path &chemin, int mode)
{
    return Descripteur(::open(chemin.c_str(), mode, 0600), chemin.c_str());
}

Descripteur dupliquer(const Descripteur &descripteur)
{
    return Descripteur(::dup(descripteur.numero()), "dup");
}

struct Tube {
    Descripteur lecteur;
    Descripteur ecrivain;
};

Tube ouvrirTube()
{
    std::array<int, 2> bouts{-1, -1};
    if (::pipe(bouts.data()) != 0) {
        echouer("pipe");
    }
    return {Descripteur(bouts[0], "pipe"), Descripteur(bouts[1], "pipe")};
}

struct Terminal {
    Descripteur maitre;  // lu par le test
    Descripteur esclave; // donné au programme
};

// Un pseudo-terminal dont la sortie n'est pas traitée : un LF y reste un LF, sans CR ajouté.
Terminal ouvrirTerminal()
{
    Descripteur maitre(::posix_openpt(O_RDWR | O_NOCTTY), "posix_openpt");
    if (::grantpt(maitre.numero()) != 0 || ::unlockpt(maitre.numero()) != 0) {
        echouer("grantpt");
    }
    const char *nom = ::ptsname(maitre.numero());
    if (nom == nullptr) {
        echouer("ptsname");
    }
    Descripteur esclave(::open(nom, O_RDWR | O_NOCTTY), nom);
    termios reglages{};
    if (::tcgetattr(esclave.numero(), &reglages) != 0) {
        echouer("tcgetattr");
    }
    reglages.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (::tcsetattr(esclave.numero(), TCSANOW, &reglages) != 0) {
        echouer("tcsetattr");
    }
    if (::fcntl(maitre.numero(), F_SETFL, O_NONBLOCK) != 0) {
        echouer("fcntl");
    }
    return {std::move(maitre), std::move(esclave)};
}

// Ce que le fils reçoit sur 0, 1 et 2 (un descripteur fermé s'il n'y a rien), et les bouts que
// le test garde pour lui.
struct Branchements {
    Descripteur entree;
    Descripteur sortie;
    Descripteur erreur;
    Terminal terminal;
    Descripteur ecrivainEntree; // Entree::TubeOuvert : gardé ouvert jusqu'à la fin du programme
    Descripteur lecteurSortie;  // Sortie::TubeRompu : lu un peu, puis fermé ; Sortie::Tube : suivi
};

// Ce que le test lit au fil de l'eau de la sortie standard du programme : le terminal, ou le
// tube ; aucun pour les autres sorties.
const Descripteur &sortieSuivie(const Branchements &branchements, Sortie sortie)
{
    return sortie == Sortie::Terminal ? branchements.terminal.maitre : branchements.lecteurSortie;
}

struct Chemins {
    fs::path entree;
    fs::path sortie;
    fs::path erreur;
};

Branchements brancher(const Lancement &lancement, const Chemins &chemins)
{
    Branchements branchements;
    if (lancement.entree == Entree::Terminal || lancement.sortie == Sortie::Terminal) {
        branchements.terminal = ouvrirTerminal();
    }

    switch (lancement.entree) {
    case Entree::Fichier:
        ecrireFichier(chemins.entree, lancement.texteEntree);
        branchements.entree = ouvrir(chemins.entree, O_RDONLY);
        break;
    case Entree::Fermee:
        break;
    case Entree::Terminal:
        branchements.entree = dupliquer(branchements.terminal.esclave);
        break;
    case Entree::TubeOuvert: {
        Tube tube = ouvrirTube();
        branchements.entree = std::move(tube.lecteur);
        branchements.ecrivainEntree = std::move(tube.ecrivain);
        break;
    }
    }

    switch (lancement.sortie) {
    case Sortie::Capturee:
    case Sortie::FichierLimite:
        branchements.sortie = ouvrir(chemins.sortie, O_WRONLY | O_CREAT | O_TRUNC);
        break;
    case Sortie::Terminal:
        branchements.sortie = dupliquer(branchements.terminal.esclave);
        break;
    case Sortie::Pleine:
        branchements.sortie = ouvrir("/dev/full", O_WRONLY);
        break;
    case Sortie::Fermee:
        break;
    case Sortie::TubeSansLecteur:
        // Le lecteur est fermé avant même que le programme démarre.
        branchements.sortie = std::move(ouvrirTube().ecrivain);
        break;
    case Sortie::TubeRompu:
    case Sortie::Tube: {
        Tube tube = ouvrirTube();
        branchements.sortie = std::move(tube.ecrivain);
        branchements.lecteurSortie = std::move(tube.lecteur);
        if (lancement.sortie == Sortie::Tube &&
            ::fcntl(branchements.lecteurSortie.numero(), F_SETFL, O_NONBLOCK) != 0) {
            echouer("fcntl");
        }
        break;
    }
    }

    branchements.erreur = ouvrir(chemins.erreur, O_WRONLY | O_CREAT | O_TRUNC);
    branchements.terminal.esclave.fermer();
    return branchements;
}

// Le programme à lancer, et la ligne de commande qui le lance : à travers l'émulateur s'il est
// construit pour une autre machine.
std::vector<std::string> ligneDeCommande(const Bac &bac, const Lancement &lancement)
{
    std::vector<std::string> ligne;
    std::string programme = BOUTIQUE_PROGRAMME;
    if (lancement.sansPrivileges) {
        // nobody n'a peut-être pas accès au dossier de construction : on lui donne une copie.
        const fs::path copie = bac.racine() / "boutique";
        fs::copy_file(BOUTIQUE_PROGRAMME, copie, fs::copy_options::overwrite_existing);
        fs::permissions(copie, ouvertATous);
        ligne = {setpriv, std::string("--reuid=") + idNobody, std::string("--regid=") + idNobody,
                 "--clear-groups", "--"};
        programme = copie.string();
    }
    ligne.insert(ligne.end(), emulateur.begin(), emulateur.end());
    ligne.push_back(programme);
    ligne.insert(ligne.end(), lancement.arguments.begin(), lancement.arguments.end());
    return ligne;
}

// Dans le fils, entre fork et exec : seuls des appels système simples.
void poser(const Descripteur &descripteur, int cible)
{
    if (!descripteur.ouvert()) {
        ::close(cible);
    } else if (::dup2(descripteur.numero(), cible) < 0) {
        ::_exit(126);
    }
}

[[noreturn]] void executer(const Branchements &branchements, const Lancement &lancement,
                           const std::string &travail, const std::vector<char *> &argv)
{
    if (::chdir(travail.c_str()) != 0) {
        ::_exit(126);
    }
    poser(branchements.entree, 0);
    poser(branchements.sortie, 1);
    poser(branchements.erreur, 2);
    // Comme depuis un terminal : un tube fermé tue le programme, sauf là où on l'ignore exprès,
    // comme le font les gestionnaires de services.
    ::signal(SIGPIPE, lancement.sortie == Sortie::TubeSansLecteur ? SIG_IGN : SIG_DFL);
    if (lancement.sortie == Sortie::FichierLimite) {
        const auto taille = static_cast<rlim_t>(lancement.limite);
        const rlimit limite{taille, taille};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) {
            ::_exit(126);
        }
        // Sans quoi le dépassement tue le programme au lieu de faire échouer l'écriture (EFBIG).
        ::signal(SIGXFSZ, SIG_IGN);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// Lit quelques octets du tube puis ferme le bout lecteur, comme un « head -c ».
void lirePuisFermer(Descripteur &lecteur)
{
    std::array<char, 16> tampon{};
    std::size_t lus = 0;
    while (lus < tampon.size()) {
        const ssize_t n = ::read(lecteur.numero(), tampon.data(), tampon.size() - lus);
        if (n <= 0) {
            break;
        }
        lus += static_cast<std::size_t>(n);
    }
    lecteur.fermer();
}

// Ajoute à recu ce que le terminal ou le tube suivi a reçu, jusqu'à attendreMs sans rien de
// nouveau ; faux s'il n'y a plus rien à en attendre.
bool lireCeQuiArrive(const Descripteur &suivi, std::string &recu, int attendreMs)
{
    if (!suivi.ouvert()) {
        return false;
    }
    std::array<char, 4096> tampon{};
    for (;;) {
        pollfd attente{suivi.numero(), POLLIN, 0};
        if (::poll(&attente, 1, attendreMs) <= 0) {
            return true;
        }
        // Après la fin du programme, read rend 0 (ou EIO pour un terminal) une fois tout lu.
        const ssize_t n = ::read(suivi.numero(), tampon.data(), tampon.size());
        if (n <= 0) {
            return false;
        }
        recu.append(tampon.data(), static_cast<std::size_t>(n));
    }
}

long enKio(long maxrss)
{
#ifdef __APPLE__
    return maxrss / 1024; // en octets sur macOS, en Kio ailleurs
#else
    return maxrss;
#endif
}

// Attend la fin du fils en vidant le terminal ou le tube suivi au fur et à mesure : un tube
// plein, et sur macOS un terminal plein de sortie non lue, retiendraient le programme. Ce qui en
// a été lu avant est dans sortie.
Execution attendre(pid_t fils, const Descripteur &suivi, std::string sortie,
                   horloge::time_point debut)
{
    const auto limite = debut + std::chrono::seconds(delaiSecondes);
    Execution execution;
    execution.sortie = std::move(sortie);
    int etat = 0;
    rusage usage{};
    for (;;) {
        const pid_t fini = ::wait4(fils, &etat, WNOHANG, &usage);
        if (fini == fils) {
            break;
        }
        if (fini < 0 && errno != EINTR) {
            echouer("wait4");
        }
        if (horloge::now() > limite) {
            ::kill(fils, SIGKILL);
            ::wait4(fils, &etat, 0, &usage);
            execution.delaiDepasse = true;
            break;
        }
        lireCeQuiArrive(suivi, execution.sortie, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    execution.duree = horloge::now() - debut;
    lireCeQuiArrive(suivi, execution.sortie, 1000);
    if (WIFEXITED(etat)) {
        execution.statut = WEXITSTATUS(etat);
    } else if (WIFSIGNALED(etat)) {
        execution.signal = WTERMSIG(etat);
    }
    execution.memoireMaxKio = enKio(usage.ru_maxrss);
    return execution;
}

} // namespace

Bac::Bac()
{
    std::string modele = (fs::temp_directory_path() / "boutique-test-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) {
        echouer("mkdtemp");
    }
    racine_ = modele;
    fs::permissions(racine_, ouvertATous);
    fs::create_directory(travail());
}

Bac::~Bac()
{
    std::error_code ignore;
    fs::remove_all(racine_, ignore);
}

void Bac::creerDossierDonnee() const
{
    fs::create_directories(travail() / "donnee");
}

fs::path Bac::creerTubeNomme() const
{
    creerDossierDonnee();
    if (::mkfifo(fichierClients().c_str(), 0644) != 0) {
        echouer("mkfifo");
    }
    return fichierClients();
}

void Bac::ecrireClients(std::string_view contenu) const
{
    creerDossierDonnee();
    ecrireFichier(fichierClients(), contenu);
}

struct Programme::EnCours {
    Lancement lancement;
    Chemins chemins;
    Branchements branchements;
    pid_t fils = -1;
    horloge::time_point debut;
    std::string recue; // avec Sortie::Terminal ou Sortie::Tube
    bool fini = false;
};

Programme::Programme(const Bac &bac, const Lancement &lancement)
    : enCours_(std::make_unique<EnCours>())
{
    EnCours &enCours = *enCours_;
    enCours.lancement = lancement;
    enCours.chemins = {bac.racine() / "entree", bac.racine() / "sortie", bac.racine() / "erreur"};
    const std::vector<std::string> ligne = ligneDeCommande(bac, lancement);
    std::vector<char *> argv;
    for (const std::string &mot : ligne) {
        argv.push_back(const_cast<char *>(mot.c_str()));
    }
    argv.push_back(nullptr);
    const std::string travail = bac.travail().string();
    enCours.branchements = brancher(lancement, enCours.chemins);

    enCours.debut = horloge::now();
    enCours.fils = ::fork();
    if (enCours.fils < 0) {
        echouer("fork");
    }
    if (enCours.fils == 0) {
        executer(enCours.branchements, lancement, travail, argv);
    }
    enCours.branchements.entree.fermer();
    enCours.branchements.sortie.fermer();
    enCours.branchements.erreur.fermer();
}

Programme::~Programme()
{
    if (!enCours_->fini) {
        ::kill(enCours_->fils, SIGKILL);
        int etat = 0;
        ::waitpid(enCours_->fils, &etat, 0);
    }
}

bool Programme::attendreLaSortie(const std::string &attendu)
{
    EnCours &enCours = *enCours_;
    const Descripteur &suivi = sortieSuivie(enCours.branchements, enCours.lancement.sortie);
    const auto limite = horloge::now() + std::chrono::seconds(delaiSecondes);
    while (enCours.recue.size() < attendu.size() && horloge::now() < limite &&
           attendu.compare(0, enCours.recue.size(), enCours.recue) == 0) {
        constexpr int unPeu = 50; // ms : la borne est limite, pas cette attente
        if (!lireCeQuiArrive(suivi, enCours.recue, unPeu)) {
            break;
        }
    }
    return enCours.recue == attendu;
}

const std::string &Programme::sortieRecue() const
{
    return enCours_->recue;
}

Execution Programme::attendreLaFin()
{
    EnCours &enCours = *enCours_;
    if (enCours.lancement.sortie == Sortie::TubeRompu) {
        lirePuisFermer(enCours.branchements.lecteurSortie);
    }
    Execution execution =
        attendre(enCours.fils, sortieSuivie(enCours.branchements, enCours.lancement.sortie),
                 std::move(enCours.recue), enCours.debut);
    enCours.fini = true;
    if (enCours.lancement.sortie == Sortie::Capturee) {
        execution.sortie = lireFichier(enCours.chemins.sortie);
    }
    execution.erreur = lireFichier(enCours.chemins.erreur);
    return execution;
}

Execution lancer(const Bac &bac, const Lancement &lancement)
{
    return Programme(bac, lancement).attendreLaFin();
}

bool disponible(Sortie sortie)
{
    return sortie != Sortie::Pleine || fs::exists("/dev/full");
}

bool peutChangerDUtilisateur()
{
    return ::geteuid() == 0 && ::access(setpriv, X_OK) == 0;
}

} // namespace boutique_test

#include "lancement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#ifndef BOUTIQUE_PROGRAMME
#error "BOUTIQUE_PROGRAMME doit donner le chemin du programme construit"
#endif

namespace fs = std::filesystem;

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

// Dans le fils, entre fork et exec : seuls des appels système simples.
void rediriger(int descripteur, const char *chemin, int mode)
{
    const int ouvert = ::open(chemin, mode, 0600);
    if (ouvert < 0 || ::dup2(ouvert, descripteur) < 0) {
        ::_exit(126);
    }
    ::close(ouvert);
}

// Le programme à lancer, et la ligne de commande qui le lance.
std::vector<std::string> ligneDeCommande(const Bac &bac, const Lancement &lancement)
{
    std::vector<std::string> ligne;
    if (lancement.sansPrivileges) {
        // nobody n'a peut-être pas accès au dossier de construction : on lui donne une copie.
        const fs::path copie = bac.racine() / "boutique";
        fs::copy_file(BOUTIQUE_PROGRAMME, copie, fs::copy_options::overwrite_existing);
        fs::permissions(copie, ouvertATous);
        ligne = {setpriv,
                 std::string("--reuid=") + idNobody,
                 std::string("--regid=") + idNobody,
                 "--clear-groups",
                 "--",
                 copie.string()};
    } else {
        ligne = {BOUTIQUE_PROGRAMME};
    }
    ligne.insert(ligne.end(), lancement.arguments.begin(), lancement.arguments.end());
    return ligne;
}

// Lit quelques octets du tube puis ferme le bout lecteur, comme un « head -c ».
void lirePuisFermer(int lecteur)
{
    char tampon[16];
    std::size_t lus = 0;
    while (lus < sizeof tampon) {
        const ssize_t n = ::read(lecteur, tampon, sizeof tampon - lus);
        if (n <= 0) {
            break;
        }
        lus += static_cast<std::size_t>(n);
    }
    ::close(lecteur);
}

Execution attendre(pid_t fils)
{
    using horloge = std::chrono::steady_clock;
    const auto limite = horloge::now() + std::chrono::seconds(delaiSecondes);
    Execution execution;
    int etat = 0;
    for (;;) {
        const pid_t fini = ::waitpid(fils, &etat, WNOHANG);
        if (fini == fils) {
            break;
        }
        if (fini < 0 && errno != EINTR) {
            echouer("waitpid");
        }
        if (horloge::now() > limite) {
            ::kill(fils, SIGKILL);
            ::waitpid(fils, &etat, 0);
            execution.delaiDepasse = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(etat)) {
        execution.statut = WEXITSTATUS(etat);
    } else if (WIFSIGNALED(etat)) {
        execution.signal = WTERMSIG(etat);
    }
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

void Bac::ecrireClients(std::string_view contenu) const
{
    creerDossierDonnee();
    ecrireFichier(fichierClients(), contenu);
}

Execution lancer(const Bac &bac, const Lancement &lancement)
{
    const fs::path cheminEntree = bac.racine() / "entree";
    const fs::path cheminSortie = bac.racine() / "sortie";
    const fs::path cheminErreur = bac.racine() / "erreur";
    ecrireFichier(cheminEntree, lancement.entree);

    const std::vector<std::string> ligne = ligneDeCommande(bac, lancement);
    std::vector<char *> argv;
    for (const std::string &mot : ligne) {
        argv.push_back(const_cast<char *>(mot.c_str()));
    }
    argv.push_back(nullptr);
    const std::string travail = bac.travail().string();

    int tube[2] = {-1, -1};
    if (lancement.sortie == Sortie::Tube && ::pipe(tube) != 0) {
        echouer("pipe");
    }

    const pid_t fils = ::fork();
    if (fils < 0) {
        echouer("fork");
    }
    if (fils == 0) {
        if (::chdir(travail.c_str()) != 0) {
            ::_exit(126);
        }
        if (lancement.entreeFermee) {
            ::close(0);
        } else {
            rediriger(0, cheminEntree.c_str(), O_RDONLY);
        }
        switch (lancement.sortie) {
        case Sortie::Capturee:
            rediriger(1, cheminSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
            break;
        case Sortie::Pleine:
            rediriger(1, "/dev/full", O_WRONLY);
            break;
        case Sortie::Fermee:
            ::close(1);
            break;
        case Sortie::Tube:
            ::dup2(tube[1], 1);
            ::close(tube[0]);
            ::close(tube[1]);
            break;
        }
        rediriger(2, cheminErreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        // Comme depuis un terminal : un tube fermé tue le programme, sauf s'il l'ignore lui-même.
        ::signal(SIGPIPE, SIG_DFL);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }

    if (lancement.sortie == Sortie::Tube) {
        ::close(tube[1]);
        lirePuisFermer(tube[0]);
    }
    Execution execution = attendre(fils);
    if (lancement.sortie == Sortie::Capturee) {
        execution.sortie = lireFichier(cheminSortie);
    }
    execution.erreur = lireFichier(cheminErreur);
    return execution;
}

bool peutChangerDUtilisateur()
{
    return ::geteuid() == 0 && ::access(setpriv, X_OK) == 0;
}

} // namespace boutique_test

#ifndef BOUTIQUE_TESTS_LANCEMENT_H
#define BOUTIQUE_TESTS_LANCEMENT_H

// Lance le programme construit comme un processus à part, dans un dossier de travail à lui,
// et rend ce qu'il a écrit et son statut de fin.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace boutique_test {

// Un dossier temporaire neuf, effacé à la destruction. Le programme y tourne dans travail().
class Bac {
  public:
    Bac();
    ~Bac();
    Bac(const Bac &) = delete;
    Bac &operator=(const Bac &) = delete;

    const std::filesystem::path &racine() const { return racine_; }
    std::filesystem::path travail() const { return racine_ / "travail"; }
    std::filesystem::path fichierClients() const { return travail() / "donnee" / "client.txt"; }

    // Crée donnee/ et y écrit client.txt tel quel, octet pour octet.
    void ecrireClients(std::string_view contenu) const;
    // Crée donnee/ sans client.txt.
    void creerDossierDonnee() const;
    // Crée donnee/ et, à la place de client.txt, un tube nommé ; rend son chemin.
    std::filesystem::path creerTubeNomme() const;

  private:
    std::filesystem::path racine_;
};

enum class Entree {
    Fichier,    // un fichier qui contient Lancement::texteEntree
    Fermee,     // descripteur 0 fermé
    Terminal,   // un pseudo-terminal sur lequel personne ne tape
    TubeOuvert, // un tube vide dont l'écrivain reste ouvert jusqu'à la fin du programme
};

enum class Sortie {
    Capturee,        // dans un fichier, relu ensuite
    Terminal,        // un pseudo-terminal, relu tel qu'il le reçoit (sans CR ajouté aux LF)
    FichierLimite,   // un fichier sous RLIMIT_FSIZE, SIGXFSZ ignoré : écrire au-delà échoue
    Pleine,          // /dev/full, là où il existe : toute écriture échoue
    Fermee,          // descripteur 1 fermé
    TubeSansLecteur, // un tube déjà sans lecteur, SIGPIPE ignoré : toute écriture échoue
    TubeRompu,       // un tube dont le lecteur se ferme après quelques octets, SIGPIPE par défaut
    Tube,            // un tube que le test lit au fil de l'eau
};

// La taille permise par défaut à chaque fichier qu'écrit le programme avec Sortie::FichierLimite :
// moins que l'écran d'accueil, assez pour le message d'erreur, que sa sortie d'erreur capturée
// reçoit.
inline constexpr long limiteDeTaille = 128;

struct Lancement {
    std::vector<std::string> arguments{};
    Entree entree = Entree::Fichier;
    std::string texteEntree{}; // avec Entree::Fichier
    Sortie sortie = Sortie::Capturee;
    long limite = limiteDeTaille; // avec Sortie::FichierLimite
    bool sansPrivileges = false;  // sous l'utilisateur nobody, à travers setpriv
};

struct Execution {
    std::string sortie; // avec Sortie::Capturee ou Sortie::Terminal ; vide sinon
    std::string erreur;
    int statut = -1; // statut de fin, -1 si tué par un signal
    int signal = 0;  // le signal qui l'a tué, 0 sinon
    bool delaiDepasse = false;
    std::chrono::steady_clock::duration duree{};
    long memoireMaxKio = 0; // mémoire résidente maximale du programme
};

// Attend la fin du programme au plus ce temps ; au-delà il est tué et delaiDepasse est mis.
inline constexpr int delaiSecondes = 30;

Execution lancer(const Bac &bac, const Lancement &lancement = {});

// Le programme lancé, qui tourne pendant que le test lui parle : avec Sortie::Terminal ou
// Sortie::Tube, ce que reçoit sa sortie standard se lit au fil de l'eau, avant la fin.
class Programme {
  public:
    Programme(const Bac &bac, const Lancement &lancement);
    // S'il tourne encore (un test qui a échoué en route), il est tué.
    ~Programme();
    Programme(const Programme &) = delete;
    Programme &operator=(const Programme &) = delete;

    // Vrai dès que la sortie standard a reçu, depuis le début, exactement attendu ; faux si elle
    // a reçu autre chose, ou si delaiSecondes passent avant.
    bool attendreLaSortie(const std::string &attendu);
    // Ce qui a été reçu jusqu'ici, pour dire en quoi attendreLaSortie a échoué.
    const std::string &sortieRecue() const;
    // Attend la fin du programme au plus delaiSecondes, comme lancer.
    Execution attendreLaFin();

    struct EnCours;

  private:
    std::unique_ptr<EnCours> enCours_;
};

// Faux pour Sortie::Pleine là où /dev/full n'existe pas (macOS) ; vrai pour les autres sorties.
bool disponible(Sortie sortie);

// Vrai si le processus de test peut lancer le programme sous un utilisateur sans droits.
bool peutChangerDUtilisateur();

} // namespace boutique_test

#endif

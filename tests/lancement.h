#ifndef BOUTIQUE_TESTS_LANCEMENT_H
#define BOUTIQUE_TESTS_LANCEMENT_H

// Lance le programme construit comme un processus à part, dans un dossier de travail à lui,
// et rend ce qu'il a écrit et son statut de fin.

#include <filesystem>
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

  private:
    std::filesystem::path racine_;
};

enum class Sortie {
    Capturee, // dans un fichier, relu ensuite
    Pleine,   // /dev/full : toute écriture échoue
    Fermee,   // descripteur 1 fermé
    Tube,     // un tube dont le lecteur se ferme après quelques octets
};

struct Lancement {
    std::vector<std::string> arguments;
    std::string entree;        // contenu de l'entrée standard
    bool entreeFermee = false; // descripteur 0 fermé
    Sortie sortie = Sortie::Capturee;
    bool sansPrivileges = false; // sous l'utilisateur nobody, à travers setpriv
};

struct Execution {
    std::string sortie; // vide sauf avec Sortie::Capturee
    std::string erreur;
    int statut = -1; // statut de fin, -1 si tué par un signal
    int signal = 0;  // le signal qui l'a tué, 0 sinon
    bool delaiDepasse = false;
};

// Attend la fin du programme au plus ce temps ; au-delà il est tué et delaiDepasse est mis.
inline constexpr int delaiSecondes = 30;

Execution lancer(const Bac &bac, const Lancement &lancement = {});

// Vrai si le processus de test peut lancer le programme sous un utilisateur sans droits.
bool peutChangerDUtilisateur();

} // namespace boutique_test

#endif

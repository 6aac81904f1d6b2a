#include "boutique.h"
#include "lecture.h"
#include "ligne.h"
#include "liste.h"

#include <cstdio>
#include <cstdlib>

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters) : nommés, et de sens évident
void listerClients(std::FILE *clients, std::FILE *sortie)
{
    // Le fichier n'est qu'à nous : verrouillé une fois ici, il se lit ensuite caractère par
    // caractère sans verrou.
    flockfile(clients);
    Lecteur lecteur = lecteurDe(clients);
    int numero = 0;
    float cagnotte = 0.0F;
    int suspendu = 0;
    Ligne ligne{};
    // Une écriture qui a échoué arrête la lecture : le reste du fichier ne serait lu que pour
    // rien, et l'écrivain d'un tube nommé attendrait.
    while (std::ferror(sortie) == 0 && lireEntier(lecteur, numero) &&
           lireMontant(lecteur, cagnotte) && lireEntier(lecteur, suspendu)) {
        ecrireLigne(ligne, numero, cagnotte, suspendu);
        std::fwrite(ligne.caracteres.data(), 1, ligne.longueur, sortie);
    }
    funlockfile(clients);
}

void afficherDonneesClient()
{
    std::FILE *fichier = std::fopen("donnee/client.txt", "r");
    if (fichier == nullptr) {
        std::fprintf(stderr, "Erreur lors de l'ouverture du fichier");
        std::exit(1);
    }

    listerClients(fichier, stdout); // main signale un échec d'écriture

    // Une erreur de lecture arrête aussi la liste : ne pas la prendre pour la fin des données.
    const bool erreurDeLecture = std::ferror(fichier) != 0;
    std::fclose(fichier);
    if (erreurDeLecture) {
        std::fprintf(stderr, "Erreur lors de la lecture du fichier");
        std::exit(1);
    }
}

#include "boutique.h"
#include "lecture.h"

#include <cstdio>
#include <cstdlib>

void afficherDonneesClient()
{
    std::FILE *fichier = std::fopen("donnee/client.txt", "r");
    if (fichier == nullptr) {
        std::fprintf(stderr, "Erreur lors de l'ouverture du fichier");
        std::exit(1);
    }

    Lecteur lecteur = lecteurDe(fichier);
    int numero = 0;
    float cagnotte = 0.0F;
    int suspendu = 0;
    // Une écriture qui a échoué arrête la lecture : le reste du fichier ne serait lu que pour
    // rien, et l'écrivain d'un tube nommé attendrait. main signale l'échec.
    while (std::ferror(stdout) == 0 && lireEntier(lecteur, numero) &&
           lireMontant(lecteur, cagnotte) && lireEntier(lecteur, suspendu)) {
        std::printf("Client %d, Cagnotte %.2f, Suspendu: %s\n", numero,
                    static_cast<double>(cagnotte), suspendu != 0 ? "Oui" : "Non");
    }

    // Une erreur de lecture arrête aussi la boucle : ne pas la prendre pour la fin des données.
    const bool erreurDeLecture = std::ferror(fichier) != 0;
    std::fclose(fichier);
    if (erreurDeLecture) {
        std::fprintf(stderr, "Erreur lors de la lecture du fichier");
        std::exit(1);
    }
}

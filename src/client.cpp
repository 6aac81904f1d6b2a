#include "boutique.h"
#include "ecriture.h"
#include "lecture.h"
#include "ligne.h"
#include "liste.h"

#include <cstdio>
#include <cstdlib>

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters) : nommés, et de sens évident
bool listerClients(std::FILE *clients, std::FILE *sortie, std::size_t taille)
{
    Lecteur lecteur(clients, taille);
    Ecrivain ecrivain(sortie, taille);
    int numero = 0;
    float cagnotte = 0.0F;
    int suspendu = 0;
    // Une écriture qui a échoué arrête la lecture : le reste du fichier ne serait lu que pour
    // rien, et l'écrivain d'un tube nommé attendrait.
    while (!ecrivain.echec && lireEntier(lecteur, numero) && lireMontant(lecteur, cagnotte) &&
           lireEntier(lecteur, suspendu)) {
        ajouterLigne(ecrivain, ecrireLigne(placeDUneLigne(ecrivain), numero, cagnotte, suspendu));
    }
    return envoyerLeReste(ecrivain);
}

void afficherDonneesClient()
{
    std::FILE *fichier = std::fopen("donnee/client.txt", "r");
    if (fichier == nullptr) {
        std::fprintf(stderr, "Erreur lors de l'ouverture du fichier");
        std::exit(1);
    }

    const bool listeEcrite = listerClients(fichier, stdout);

    // Une erreur de lecture arrête aussi la liste : ne pas la prendre pour la fin des données.
    const bool erreurDeLecture = std::ferror(fichier) != 0;
    std::fclose(fichier);
    if (erreurDeLecture) {
        std::fprintf(stderr, "Erreur lors de la lecture du fichier");
        std::exit(1);
    }
    if (!listeEcrite) {
        std::fprintf(stderr, "Erreur lors de l'écriture sur la sortie standard");
        std::exit(1);
    }
}

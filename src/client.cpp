#include "boutique.h"
#include "ecriture.h"
#include "lecteur.h"
#include "ligne.h"
#include "liste.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Avant d'attendre la suite d'un tube ou d'un terminal, les lignes déjà prêtes partent : chaque
// client arrivé est listé sans attendre les suivants.
bool envoyerAvantDAttendre(void *ecrivain)
{
    return envoyerLeReste(*static_cast<Ecrivain *>(ecrivain));
}

} // namespace

// La boucle et tout ce qu'elle appelle, mis en ligne ensemble, hors des chemins rares marqués
// noinline : la lecture d'un nombre, dans un autre fichier, ne coûte plus un appel.
[[gnu::flatten]] Bilan listerClients(const Source &clients, std::FILE *sortie, std::size_t taille)
{
    Ecrivain ecrivain(sortie, taille);
    Lecteur lecteur(clients, taille, {envoyerAvantDAttendre, &ecrivain});
    ClientTelQuel telQuel{};
    int numero = 0;
    float cagnotte = 0.0F;
    int suspendu = 0;
    // Une écriture qui a échoué arrête la lecture : le reste du fichier ne serait lu que pour
    // rien, et l'écrivain d'un tube nommé attendrait. Un client écrit comme l'écrirait la liste
    // se recopie ; tout autre passe par le chemin général, qui convertit chaque nombre.
    while (!ecrivain.echec) {
        if (lireClientTelQuel(lecteur, telQuel)) {
            ajouterLigne(ecrivain, ecrireLigneTelleQuelle(placeDUneLigne(ecrivain), telQuel));
        } else if (lireEntier(lecteur, numero) && lireMontant(lecteur, cagnotte) &&
                   lireEntier(lecteur, suspendu)) {
            ajouterLigne(ecrivain,
                         ecrireLigne(placeDUneLigne(ecrivain), numero, cagnotte, suspendu));
        } else {
            break;
        }
    }
    const bool listeEcrite = envoyerLeReste(ecrivain);
    // Une erreur de lecture arrête aussi la liste : ne pas la prendre pour la fin des données.
    if (lecteur.erreurDeLecture) {
        return Bilan::LectureImpossible;
    }
    return listeEcrite ? Bilan::Listee : Bilan::EcritureImpossible;
}

void afficherDonneesClient()
{
    std::FILE *fichier = std::fopen("donnee/client.txt", "r");
    if (fichier == nullptr) {
        std::fprintf(stderr, "Erreur lors de l'ouverture du fichier");
        std::exit(1);
    }

    // Le fichier se lit sur son descripteur, par read(2) : rien ne passe par le tampon du flux.
    const Bilan bilan = listerClients(sourceDe(fileno(fichier)), stdout);
    std::fclose(fichier);
    if (bilan == Bilan::LectureImpossible) {
        std::fprintf(stderr, "Erreur lors de la lecture du fichier");
        std::exit(1);
    }
    if (bilan == Bilan::EcritureImpossible) {
        std::fprintf(stderr, "Erreur lors de l'écriture sur la sortie standard");
        std::exit(1);
    }
}

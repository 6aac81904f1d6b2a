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

// Les clients tels quels qui se suivent dans ce qui est arrivé, lus et écrits d'affilée, jusqu'au
// premier qui ne l'est pas ou jusqu'à ce que le bloc de sortie soit plein : leur ligne s'écrit en
// place, et sa place, comme celle du client dans le tampon du lecteur, reste dans une variable à
// elle, qu'aucune écriture d'octet ne peut toucher. Faux s'il n'y en avait aucun.
bool listerDesTelsQuels(Lecteur &lecteur, Ecrivain &ecrivain)
{
    char *ligne = placeDUneLigne(ecrivain);
    const char *const plein = finDuBloc(ecrivain);
    if (!lireDesTelsQuels(lecteur, [&ligne, plein](const ClientTelQuel &client) {
            ligne = ecrireLigneTelleQuelle(ligne, client);
            return ligne < plein;
        })) {
        return false;
    }
    ajouterLigne(ecrivain, ligne);
    return true;
}

} // namespace

// La boucle et tout ce qu'elle appelle, mis en ligne ensemble, hors des chemins rares marqués
// noinline : la lecture d'un nombre, dans un autre fichier, ne coûte plus un appel.
[[gnu::flatten]] Bilan listerClients(const Source &clients, std::FILE *sortie, std::size_t taille)
{
    Ecrivain ecrivain(sortie, taille);
    Lecteur lecteur(clients, taille, {envoyerAvantDAttendre, &ecrivain});
    int numero = 0;
    float cagnotte = 0.0F;
    int suspendu = 0;
    // Une écriture qui a échoué arrête la lecture : le reste du fichier ne serait lu que pour
    // rien, et l'écrivain d'un tube nommé attendrait. Les clients écrits comme les écrirait la
    // liste se recopient ; tout autre passe par le chemin général, qui convertit chaque nombre.
    while (!ecrivain.echec) {
        if (listerDesTelsQuels(lecteur, ecrivain)) {
            continue;
        }
        if (lireEntier(lecteur, numero) && lireMontant(lecteur, cagnotte) &&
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

#include "boutique.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

bool tientDansUnInt(long long valeur)
{
    return valeur >= INT_MIN && valeur <= INT_MAX;
}

// Lit l'enregistrement suivant ; faux à la fin des données ou au premier enregistrement qui ne
// se lit pas entièrement. Les entiers passent par un long long : lus directement par "%d", ceux
// qui ne tiennent pas dans un int seraient tronqués sans bruit (4294967297 deviendrait 1). Ils
// sont refusés comme une donnée mal formée.
bool lireClient(std::FILE *fichier, int &numero, float &cagnotte, int &suspendu)
{
    long long numeroLu = 0;
    long long suspenduLu = 0;
    if (std::fscanf(fichier, "%lld%f%lld", &numeroLu, &cagnotte, &suspenduLu) != 3 ||
        !tientDansUnInt(numeroLu) || !tientDansUnInt(suspenduLu)) {
        return false;
    }
    numero = static_cast<int>(numeroLu);
    suspendu = static_cast<int>(suspenduLu);
    return true;
}

} // namespace

void afficherDonneesClient()
{
    std::FILE *fichier = std::fopen("donnee/client.txt", "r");
    if (fichier == nullptr) {
        std::fprintf(stderr, "Erreur lors de l'ouverture du fichier");
        std::exit(1);
    }

    int numero = 0;
    float cagnotte = 0.0F;
    int suspendu = 0;
    while (lireClient(fichier, numero, cagnotte, suspendu)) {
        std::printf("Client %d, Cagnotte %.2f, Suspendu: %s\n", numero,
                    static_cast<double>(cagnotte), suspendu != 0 ? "Oui" : "Non");
    }

    // Une erreur de lecture arrête aussi la boucle : elle ne doit pas passer pour la fin du fichier.
    const bool erreurDeLecture = std::ferror(fichier) != 0;
    std::fclose(fichier);
    if (erreurDeLecture) {
        std::fprintf(stderr, "Erreur lors de la lecture du fichier");
        std::exit(1);
    }
}

#include "boutique.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

bool tientDansUnInt(long long valeur)
{
    return valeur >= INT_MIN && valeur <= INT_MAX;
}

} // namespace

void afficherDonneesClient()
{
    std::FILE *fichier = std::fopen("donnee/client.txt", "r");
    if (fichier == nullptr) {
        std::fprintf(stderr, "Erreur lors de l'ouverture du fichier");
        std::exit(1);
    }

    // Les entiers sont lus en long long : lus directement par "%d", ceux qui ne tiennent pas dans
    // un int seraient tronqués sans bruit (4294967297 deviendrait le client 1). Hors bornes, ils
    // arrêtent la liste comme une donnée mal formée.
    long long numero = 0;
    float cagnotte = 0.0F;
    long long suspendu = 0;
    while (std::fscanf(fichier, "%lld%f%lld", &numero, &cagnotte, &suspendu) == 3 &&
           tientDansUnInt(numero) && tientDansUnInt(suspendu)) {
        std::printf("Client %d, Cagnotte %.2f, Suspendu: %s\n", static_cast<int>(numero),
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

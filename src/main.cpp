#include "boutique.h"

#include <cstdio>

int main()
{
    affiche_client();
    afficherDonneesClient();

    // Un disque plein ou une sortie fermée ne se voit souvent qu'au vidage du tampon : on le
    // force ici pour pouvoir le signaler, plutôt que de le laisser à la sortie du processus.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "Erreur lors de l'écriture sur la sortie standard");
        return 1;
    }
    return 0;
}

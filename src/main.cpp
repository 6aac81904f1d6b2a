/*
 * Calls two routines in sequence, then exits 0 without consulting any result.
 */
#include "boutique.h"

int main()
{
    affiche_client();
    afficherDonneesClient();
    return 0;
}

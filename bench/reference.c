/* Mesure étalon du banc d'essai : le programme tel que sa conception le décrit, en C simple.
   L'écran d'accueil par printf, puis un fscanf("%d%f%d") et un printf par client. */
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    int numero;
    float cagnotte;
    int suspendu;
    FILE *fichier;

    printf("\n");
    printf("--------------- \n");
    printf("|| Bonjour ! ||\n");
    printf("--------------- \n");
    printf("\n");
    printf("-------------------------------------------------------------------\n");
    printf("|| Que voulez-vous faire ? \t \t \t \t \t || \n");
    printf("||\t1 : Afficher le r\xC3\xA9"
           "capitulatif du panier. \t \t || \n");
    printf("-------------------------------------------------------------------\n");

    fichier = fopen("donnee/client.txt", "r");
    if (fichier == NULL) {
        fprintf(stderr, "Erreur lors de l'ouverture du fichier");
        exit(1);
    }
    while (fscanf(fichier, "%d%f%d", &numero, &cagnotte, &suspendu) == 3) {
        printf("Client %d, Cagnotte %.2f, Suspendu: %s\n", numero, cagnotte,
               suspendu != 0 ? "Oui" : "Non");
    }
    fclose(fichier);
    return 0;
}

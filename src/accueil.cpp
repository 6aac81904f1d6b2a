/*
 * Prints a fixed greeting and one-entry menu through stdout without reading a choice; the text may
 * stay buffered until the Ecrivain constructor flushes the stream.
 */
#include "boutique.h"

#include <cstdio>

void affiche_client()
{
    // Each string here is a printf format, so a percent sign added to the text must be doubled.
    std::printf("\n");
    std::printf("--------------- \n");
    std::printf("|| Bonjour ! ||\n");
    std::printf("--------------- \n");
    std::printf("\n");
    std::printf("-------------------------------------------------------------------\n");
    std::printf("|| Que voulez-vous faire ? \t \t \t \t \t || \n");
    std::printf("||\t1 : Afficher le récapitulatif du panier. \t \t || \n");
    std::printf("-------------------------------------------------------------------\n");
}

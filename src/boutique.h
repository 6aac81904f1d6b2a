#ifndef BOUTIQUE_H
#define BOUTIQUE_H

// Écrit l'écran d'accueil : le cadre de bienvenue, puis le menu.
void affiche_client();

// Liste les clients de donnee/client.txt, une ligne par client, dans l'ordre du fichier.
// Termine le processus avec le statut 1 si le fichier ne peut pas être ouvert ou lu, ou si la
// liste ne peut pas être écrite.
void afficherDonneesClient();

#endif

#ifndef BOUTIQUE_LIGNE_H
#define BOUTIQUE_LIGNE_H

#include <array>
#include <cstddef>
#include <string_view>

// La ligne de la liste pour un client : exactement ce qu'écrirait
// printf("Client %d, Cagnotte %.2f, Suspendu: %s\n", numero, cagnotte, suspendu != 0 ? "Oui" :
// "Non") avec la bibliothèque C de la plateforme, sans passer par l'analyse de son format.

// Assez pour la plus longue : un numéro de 11 caractères, une cagnotte de 43 (le plus grand float
// a 39 chiffres avant le point), et le texte fixe autour.
inline constexpr std::size_t longueurDeLigneMaximale = 128;

struct Ligne {
    std::array<char, longueurDeLigneMaximale> caracteres;
    std::size_t longueur;
};

inline std::string_view texteDe(const Ligne &ligne)
{
    return {ligne.caracteres.data(), ligne.longueur};
}

// Remplace le contenu de ligne par la ligne du client.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters) : les valeurs dans l'ordre du format
void ecrireLigne(Ligne &ligne, int numero, float cagnotte, int suspendu);

// Les deux conversions de la ligne, ajoutées à la fin de ligne :
// "%d" : le signe s'il est négatif, puis les chiffres.
void ajouterEntier(Ligne &ligne, int valeur);
// "%.2f" du montant élargi en double : arrondi au centime le plus proche de sa valeur exacte, la
// demie au chiffre pair ; le signe de tout montant négatif, même arrondi à zéro.
void ajouterMontant(Ligne &ligne, float montant);

#endif

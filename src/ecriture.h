#ifndef BOUTIQUE_ECRITURE_H
#define BOUTIQUE_ECRITURE_H

#include "lecteur.h"
#include "ligne.h"

#include <array>
#include <cstddef>
#include <cstdio>

// La sortie de la liste, par blocs : les lignes s'écrivent en place dans le bloc, qui part d'un
// seul write(2) dès qu'il est plein, un bloc exactement. fwrite le ferait passer par le tampon du
// flux, de 4 Kio : la glibc en ferait deux write(2), les bibliothèques dérivées de BSD un par
// tampon.

// Vers un tube, un bloc plein attend, si le lecteur n'a pas encore vidé le tube, qu'un second le
// soit aussi : les deux partent alors d'un même write(2). Le programme ne s'endort pas à chaque
// bloc sur un tube plein, le temps que le lecteur, réveillé, le vide ; il écrit la suite pendant
// ce temps.

// Le flux, vidé d'abord (ce qu'il tenait, l'écran d'accueil, passe avant la liste), puis son
// descripteur ; le bloc en cours, et si une écriture a échoué.
struct Ecrivain {
    // taille : celle des blocs écrits, de 1 à tailleDeBloc.
    explicit Ecrivain(std::FILE *flux, std::size_t tailleDesBlocs = tailleDeBloc);
    Ecrivain(const Ecrivain &) = delete;
    Ecrivain(Ecrivain &&) = delete;
    Ecrivain &operator=(const Ecrivain &) = delete;
    Ecrivain &operator=(Ecrivain &&) = delete;
    ~Ecrivain() = default;

    int descripteur;
    bool tube; // la sortie est un tube : ses blocs peuvent attendre un second
    std::size_t taille;
    // La longueur où les blocs pleins partent : un bloc, ou deux quand l'un attend que le tube
    // soit vidé.
    std::size_t seuil;
    std::size_t longueur = 0;
    bool echec;
    // Deux blocs, et la place d'une ligne de plus. Seuls ses longueur premiers octets comptent,
    // comme dans le tampon du lecteur.
    std::array<char, 2 * tailleDeBloc + longueurDeLigneMaximale> tampon;
};

// Là où écrire la ligne suivante : la place d'une ligne de longueurDeLigneMaximale.
inline char *placeDUneLigne(Ecrivain &ecrivain)
{
    return &ecrivain.tampon[ecrivain.longueur];
}

// La fin du bloc en cours : une ligne écrite à partir d'une place avant elle tient dans le tampon,
// et le bloc est plein dès qu'une ligne l'atteint.
inline const char *finDuBloc(const Ecrivain &ecrivain)
{
    return &ecrivain.tampon[ecrivain.seuil];
}

// Envoie les blocs pleins, ou, vers un tube que le lecteur n'a pas vidé, en laisse un attendre le
// suivant ; ce qui dépasse les blocs pleins reste pour le suivant.
void envoyerLesBlocsPleins(Ecrivain &ecrivain);

// La ligne écrite à placeDUneLigne s'arrête à fin ; les blocs pleins partent.
inline void ajouterLigne(Ecrivain &ecrivain, const char *fin)
{
    ecrivain.longueur = static_cast<std::size_t>(fin - ecrivain.tampon.data());
    if (ecrivain.longueur >= ecrivain.seuil) {
        envoyerLesBlocsPleins(ecrivain);
    }
}

// Envoie ce qui reste ; faux si une écriture a échoué, maintenant ou avant.
bool envoyerLeReste(Ecrivain &ecrivain);

#endif

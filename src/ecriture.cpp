#include "ecriture.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Les nombre premiers octets du bloc, par write(2) jusqu'au bout : il peut n'en écrire qu'une
// partie (un tube, un signal reçu en cours).
void envoyer(Ecrivain &ecrivain, std::size_t nombre)
{
    const char *debut = ecrivain.tampon.data();
    std::size_t reste = nombre;
    while (reste > 0 && !ecrivain.echec) {
        const ssize_t ecrits = ::write(ecrivain.descripteur, debut, reste);
        if (ecrits > 0) {
            debut += ecrits;
            reste -= static_cast<std::size_t>(ecrits);
        } else if (ecrits < 0 && errno == EINTR) {
            continue;
        } else {
            ecrivain.echec = true;
        }
    }
}

bool estUnTube(int descripteur)
{
    struct stat etat {};
    return ::fstat(descripteur, &etat) == 0 && S_ISFIFO(etat.st_mode);
}

// Vrai si le tube peut prendre des octets sans attendre, ou s'il est en erreur, que write(2) dira.
bool pretAEcrire(int descripteur)
{
    pollfd attente{descripteur, POLLOUT, 0};
    return ::poll(&attente, 1, 0) != 0;
}

} // namespace

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init) : tampon, voir ecriture.h
Ecrivain::Ecrivain(std::FILE *flux, std::size_t tailleDesBlocs)
    : descripteur(fileno(flux)), tube(estUnTube(descripteur)),
      taille(std::clamp<std::size_t>(tailleDesBlocs, 1, tailleDeBloc)), seuil(taille),
      echec(std::fflush(flux) != 0 || std::ferror(flux) != 0)
{
}

// Les blocs pleins partent tels quels, en un multiple exact de la taille d'un bloc : un tube en
// tient un, et l'écriture n'a pas à attendre que le lecteur en vide une partie. Avec des blocs
// d'une taille normale, il en part un, ou deux vers un tube ; davantage avec les blocs plus courts
// qu'une ligne des tests.
void envoyerLesBlocsPleins(Ecrivain &ecrivain)
{
    if (ecrivain.tube && ecrivain.seuil == ecrivain.taille && !pretAEcrire(ecrivain.descripteur)) {
        ecrivain.seuil = 2 * ecrivain.taille;
        return;
    }
    ecrivain.seuil = ecrivain.taille;
    const std::size_t pleins = ecrivain.longueur - ecrivain.longueur % ecrivain.taille;
    envoyer(ecrivain, pleins);
    ecrivain.longueur -= pleins;
    std::memmove(ecrivain.tampon.data(), &ecrivain.tampon[pleins], ecrivain.longueur);
}

bool envoyerLeReste(Ecrivain &ecrivain)
{
    envoyer(ecrivain, ecrivain.longueur);
    ecrivain.longueur = 0;
    ecrivain.seuil = ecrivain.taille;
    return !ecrivain.echec;
}

#include "lecteur.h"

#include "caracteres.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// --- La source ---

// Lit la suite de la source après fin, autant qu'il en arrive, jusqu'à un bloc. Ce qui reste à
// prendre, de position à fin, est d'abord ramené au début du tampon s'il n'y a plus la place d'un
// bloc après lui. N'est appelée que quand il en reste moins d'une fenêtre : avec un bloc, cela
// tient dans le tampon. Une fois par bloc : hors de la lecture de chaque nombre, qu'elle
// alourdirait.
[[gnu::noinline]] void lireLaSuite(Lecteur &lecteur)
{
    const AvantDAttendre &avant = lecteur.avantDAttendre;
    if (lecteur.source.peutAttendre && avant.faire != nullptr && !avant.faire(avant.objet)) {
        lecteur.finDesDonnees = true;
        return;
    }
    char *const finDuTampon = &lecteur.tampon[fenetre + tailleDeBloc - 1]; // la place du zéro final
    if (static_cast<std::size_t>(finDuTampon - lecteur.fin) < lecteur.taille) {
        const auto reste = static_cast<std::size_t>(lecteur.fin - lecteur.position);
        std::memmove(lecteur.tampon.data(), lecteur.position, reste);
        lecteur.position = lecteur.tampon.data();
        lecteur.fin = lecteur.position + reste;
    }
    ssize_t lus = 0;
    do {
        lus = lecteur.source.lire(lecteur.source.descripteur, lecteur.fin, lecteur.taille);
    } while (lus < 0 && errno == EINTR);
    if (lus > 0) {
        lecteur.fin += lus;
    } else {
        lecteur.finDesDonnees = true;
        lecteur.erreurDeLecture = lus < 0;
    }
    *lecteur.fin = '\0'; // fin a pu reculer avec ce qui restait
}

// --- Le lecteur ---

// Au bout de ce qui est arrivé, il n'y a encore que des blancs : la suite, jusqu'à autre chose ou
// la fin des données. Hors de la lecture de chaque nombre, qu'elle alourdirait.
[[gnu::noinline]] void lireAuDelaDesBlancs(Lecteur &lecteur)
{
    while (lecteur.position == lecteur.fin && !lecteur.finDesDonnees) {
        lireLaSuite(lecteur);
        lecteur.position = apresLesBlancs(lecteur.position);
    }
}

// Vrai si le nombre analysé jusqu'à finDuNombre peut encore continuer dans la suite : il va
// jusqu'au bout de ce qui est arrivé, n'a pas encore de fenêtre entière, et les données ne sont
// pas finies.
bool peutContinuer(const Lecteur &lecteur, const char *finDuNombre)
{
    return finDuNombre == lecteur.fin && !lecteur.finDesDonnees &&
           static_cast<std::size_t>(lecteur.fin - lecteur.position) < fenetre;
}

// Amène la position au début du prochain nombre, après les blancs.
void commencerUnNombre(Lecteur &lecteur)
{
    lecteur.position = apresLesBlancs(lecteur.position);
    if (lecteur.position == lecteur.fin) {
        lireAuDelaDesBlancs(lecteur);
    }
}

// Le nombre analysé, complet ou non, devient le dernier nombre pris.
bool prendre(Lecteur &lecteur, const Prise &prise)
{
    lecteur.debutDuNombre = lecteur.position;
    lecteur.position = prise.fin;
    return prise.complete;
}

} // namespace

Source sourceDe(int descripteur)
{
    struct stat etat {};
    const bool ordinaire = ::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode);
    return {descripteur, !ordinaire};
}

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init) : tampon, voir lecteur.h
Lecteur::Lecteur(const Source &sourceLue, std::size_t tailleDesBlocs,
                 const AvantDAttendre &avantDAttendre)
    : source(sourceLue), avantDAttendre(avantDAttendre),
      taille(std::clamp<std::size_t>(tailleDesBlocs, 1, tailleDeBloc)), position(tampon.data()),
      fin(tampon.data()), debutDuNombre(tampon.data())
{
    *fin = '\0';
}

namespace {

// Un nombre qui va jusqu'au bout de ce qui est arrivé est repris depuis son début après la
// lecture de la suite, tant qu'il peut continuer : une fois par bloc au plus. La valeur d'un
// nombre repris n'était que provisoire : elle n'est rendue que du nombre entier. L'analyse est un
// paramètre du modèle, appelée en un seul endroit : elle reste en ligne.
template <class Valeur, Prise (*analyser)(char *, Valeur &)>
bool lireNombre(Lecteur &lecteur, Valeur &valeur)
{
    commencerUnNombre(lecteur);
    Valeur lue{};
    for (;;) {
        const Prise prise = analyser(lecteur.position, lue);
        if (!peutContinuer(lecteur, prise.fin)) [[likely]] {
            if (prise.complete) {
                valeur = lue;
            }
            return prendre(lecteur, prise);
        }
        lireLaSuite(lecteur);
    }
}

} // namespace

bool lireEntier(Lecteur &lecteur, int &valeur)
{
    return lireNombre<int, analyserEntier>(lecteur, valeur);
}

bool lireMontant(Lecteur &lecteur, float &valeur)
{
    return lireNombre<float, analyserMontant>(lecteur, valeur);
}

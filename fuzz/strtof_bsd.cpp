// strtof tel que le lit la bibliothèque C de macOS, dérivée de BSD, pour "nan(" : elle prend le
// texte jusqu'à la prochaine ")", où qu'elle soit, quoi qu'il y ait avant ; sans ")", elle s'arrête
// après "nan". La glibc, elle, s'arrête après "nan" dès que ce qui suit "(" n'est pas une étiquette
// fermée (lettres, chiffres, soulignés). Lié à la cible de fuzzing, ce strtof remplace celui de la
// glibc pour tout l'exécutable, le programme compris : la vérification de la cible doit tenir face
// aux deux règles. Tout le reste vient du strtof de la plateforme.

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using Strtof = float (*)(const char *, char **);

Strtof strtofDeLaPlateforme()
{
    static const auto suivant = reinterpret_cast<Strtof>(::dlsym(RTLD_NEXT, "strtof"));
    if (suivant == nullptr) {
        std::abort();
    }
    return suivant;
}

// Les trois caractères qui précèdent fin sont "nan", en majuscules ou en minuscules.
bool apresNan(const char *debut, const char *fin)
{
    return fin - debut >= 3 && ::strncasecmp(fin - 3, "nan", 3) == 0;
}

} // namespace

extern "C" float strtof(const char *texte, char **fin) noexcept
{
    char *finDeLaPlateforme = nullptr;
    const float valeur = strtofDeLaPlateforme()(texte, &finDeLaPlateforme);
    const char *apres = finDeLaPlateforme;
    if (std::isnan(valeur) && *apres == '(' && apresNan(texte, apres)) {
        const char *fermante = std::strchr(apres, ')');
        if (fermante != nullptr) {
            apres = fermante + 1;
        }
    }
    if (fin != nullptr) {
        *fin = const_cast<char *>(apres);
    }
    return valeur;
}

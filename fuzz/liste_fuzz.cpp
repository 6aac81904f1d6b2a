// Cible de fuzzing (libFuzzer) : des octets quelconques en guise de fichier des clients, lus et
// écrits par blocs de la taille que choisit le premier octet (de 1 à 255 ; 0 pour la taille du
// programme) : les fins de bloc tombent partout dans les nombres et les blancs.
//
// Une première lecture, nombre par nombre, vérifie chacun au regard de la bibliothèque C :
//   - le texte que le lecteur a pris est celui du fichier, à sa place, après les blancs (isspace) ;
//   - le lecteur accepte un nombre quand strtoll ou strtof, partis du même endroit, en prennent
//     exactement ces caractères, et, pour un entier, quand sa valeur tient dans un int ; il ne
//     le refuse que pour les raisons de verifierDecision ;
//   - la valeur acceptée est celle de strtoll, ou celle de strtof au bit près ;
//   - la ligne de chaque client est celle qu'écrit snprintf avec le format de la liste.
// Puis la liste elle-même, écrite en mémoire, doit être faite de ces lignes, et d'elles seules.
// Le moindre écart arrête le fuzzing (abort) ; les sanitizers surveillent le reste.

#include "lecture.h"
#include "ligne.h"
#include "liste.h"

#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// La longueur permise d'un nombre du fichier des clients, telle que la documente le README.
constexpr std::size_t longueurPermise = 4095;

void exiger(bool condition, const char *quoi)
{
    if (!condition) {
        std::fprintf(stderr, "écart : %s\n", quoi);
        std::abort();
    }
}

// Le fichier, et la position où commence le prochain nombre.
struct Suivi {
    const std::string &fichier; // terminé par un zéro : strtoll et strtof y lisent la suite
    std::size_t position;
};

// Après les blancs, le texte que le lecteur a pris doit être la suite du fichier ; rend où il
// commence.
const char *verifierTexte(Suivi &suivi, std::string_view texte)
{
    while (suivi.position < suivi.fichier.size() &&
           std::isspace(static_cast<unsigned char>(suivi.fichier[suivi.position])) != 0) {
        ++suivi.position;
    }
    exiger(suivi.fichier.compare(suivi.position, texte.size(), texte) == 0,
           "le texte lu n'est pas celui du fichier");
    const char *debut = suivi.fichier.c_str() + suivi.position;
    suivi.position += texte.size();
    return debut;
}

// Le lecteur accepte un nombre si la bibliothèque C en prend exactement les mêmes caractères
// (pris, partie de debut). Il le refuse à bon droit s'il a pris plus qu'elle (un début de nombre
// inachevé, "1e"), si elle ne prend rien, si le nombre a plus de longueurPermise caractères, ou
// s'il ne tient pas dans un int. Tout autre refus, et toute autre acceptation, est un écart.
void verifierDecision(bool accepte, std::string_view texte, std::size_t pris, bool horsBornes)
{
    if (accepte) {
        exiger(texte.size() == pris && pris <= longueurPermise && !horsBornes,
               "nombre accepté à tort");
    } else {
        exiger(texte.size() > pris || pris == 0 || pris > longueurPermise || horsBornes,
               "nombre refusé à tort");
    }
}

std::size_t ecart(const char *debut, const char *fin)
{
    return static_cast<std::size_t>(fin - debut);
}

bool lireEtVerifierEntier(Lecteur &lecteur, Suivi &suivi, int &valeur)
{
    const bool accepte = lireEntier(lecteur, valeur);
    const std::string_view texte = texteLu(lecteur);
    const char *debut = verifierTexte(suivi, texte);
    char *fin = nullptr;
    errno = 0;
    const long long attendu = std::strtoll(debut, &fin, 10);
    const bool horsBornes = errno == ERANGE || attendu < INT_MIN || attendu > INT_MAX;
    verifierDecision(accepte, texte, ecart(debut, fin), horsBornes);
    exiger(!accepte || valeur == attendu, "entier différent de strtoll");
    return accepte;
}

bool lireEtVerifierMontant(Lecteur &lecteur, Suivi &suivi, float &valeur)
{
    const bool accepte = lireMontant(lecteur, valeur);
    const std::string_view texte = texteLu(lecteur);
    const char *debut = verifierTexte(suivi, texte);
    char *fin = nullptr;
    const float attendu = std::strtof(debut, &fin);
    verifierDecision(accepte, texte, ecart(debut, fin), false);
    exiger(!accepte ||
               std::bit_cast<std::uint32_t>(valeur) == std::bit_cast<std::uint32_t>(attendu),
           "montant différent de strtof");
    return accepte;
}

// Lit le fichier nombre par nombre en vérifiant chacun ; rend la liste qu'il doit donner.
std::string listeAttendue(std::string &fichier, std::size_t tailleDesBlocs)
{
    std::FILE *flux = fmemopen(fichier.data(), fichier.size(), "r");
    exiger(flux != nullptr, "fmemopen");
    std::string liste;
    {
        Lecteur lecteur(flux, tailleDesBlocs);
        Suivi suivi{fichier, 0};
        int numero = 0;
        float cagnotte = 0.0F;
        int suspendu = 0;
        while (lireEtVerifierEntier(lecteur, suivi, numero) &&
               lireEtVerifierMontant(lecteur, suivi, cagnotte) &&
               lireEtVerifierEntier(lecteur, suivi, suspendu)) {
            std::array<char, 256> attendue{};
            const int longueur = std::snprintf(
                attendue.data(), attendue.size(), "Client %d, Cagnotte %.2f, Suspendu: %s\n",
                numero, static_cast<double>(cagnotte), suspendu != 0 ? "Oui" : "Non");
            std::array<char, longueurDeLigneMaximale> ligne{};
            const char *fin = ecrireLigne(ligne.data(), numero, cagnotte, suspendu);
            const std::string_view obtenue(ligne.data(), ecart(ligne.data(), fin));
            exiger(std::string_view(attendue.data(), static_cast<std::size_t>(longueur)) == obtenue,
                   "ligne différente de snprintf");
            liste.append(obtenue);
        }
    }
    std::fclose(flux);
    return liste;
}

// La liste écrite par le programme, dans un fichier temporaire : elle part par write(2), il lui
// faut un descripteur.
std::string listeObtenue(std::string &fichier, std::size_t tailleDesBlocs)
{
    std::FILE *clients = fmemopen(fichier.data(), fichier.size(), "r");
    std::FILE *sortie = std::tmpfile();
    exiger(clients != nullptr && sortie != nullptr, "fmemopen, tmpfile");
    exiger(listerClients(clients, sortie, tailleDesBlocs), "échec d'écriture");
    std::fclose(clients);
    std::rewind(sortie);
    std::string liste;
    std::array<char, 4096> morceau{};
    std::size_t lus = 0;
    while ((lus = std::fread(morceau.data(), 1, morceau.size(), sortie)) > 0) {
        liste.append(morceau.data(), lus);
    }
    std::fclose(sortie);
    return liste;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    if (taille < 2) {
        return 0; // fmemopen peut refuser un tampon vide ; le fichier vide a ses tests
    }
    const std::size_t tailleDesBlocs = donnees[0] == 0 ? tailleDeBloc : donnees[0];
    std::string fichier(reinterpret_cast<const char *>(donnees + 1), taille - 1);
    exiger(listeObtenue(fichier, tailleDesBlocs) == listeAttendue(fichier, tailleDesBlocs),
           "la liste n'est pas faite des lignes attendues");
    return 0;
}

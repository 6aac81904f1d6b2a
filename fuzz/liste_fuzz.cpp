// Cible de fuzzing (libFuzzer) : des octets quelconques en guise de fichier des clients, lus et
// écrits par blocs de la taille que choisit le premier octet (de 1 à 255 ; 0 pour la taille du
// programme) : les fins de bloc tombent partout dans les nombres et les blancs. Le deuxième octet
// choisit la source : 0, un fichier ordinaire, qui rend tout ce qui est demandé ; de 1 à 255, un
// tube qui n'a jamais que ce nombre d'octets d'arrivé à la fois, et avant chaque lecture duquel
// les lignes prêtes partent.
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

#include "lecteur.h"
#include "ligne.h"
#include "liste.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

bool estDansUneEtiquette(char caractere)
{
    return std::isalnum(static_cast<unsigned char>(caractere)) != 0 || caractere == '_';
}

// Le texte pris est un nan à l'étiquette ouverte, "nan(" puis des lettres, des chiffres ou des
// soulignés, et le caractère qui le suit ne la continue ni ne la ferme : selon la norme du C, ce
// n'est pas un nombre complet. La bibliothèque C de macOS, dérivée de BSD, prend pourtant tout
// jusqu'à la prochaine ")", où qu'elle soit (fuzz/strtof_bsd.cpp le fait ici) : qu'elle en prenne
// plus n'est pas un écart du lecteur. La glibc, elle, ne prend que "nan".
bool nanOuvertQueBSDPrendPlusLoin(std::string_view texte, char suivant, std::size_t pris)
{
    std::string_view etiquette = texte;
    if (!etiquette.empty() && (etiquette.front() == '-' || etiquette.front() == '+')) {
        etiquette.remove_prefix(1);
    }
    constexpr std::string_view ouverture = "nan(";
    return pris > texte.size() && etiquette.size() >= ouverture.size() &&
           ::strncasecmp(etiquette.data(), ouverture.data(), ouverture.size()) == 0 &&
           std::all_of(etiquette.begin() + ouverture.size(), etiquette.end(),
                       estDansUneEtiquette) &&
           !estDansUneEtiquette(suivant) && suivant != ')';
}

// Le lecteur accepte un nombre si la bibliothèque C en prend exactement les mêmes caractères
// (pris, partis de debut). Il le refuse à bon droit s'il a pris plus qu'elle (un début de nombre
// inachevé, "1e"), si elle ne prend rien, si le nombre a plus de longueurPermise caractères, s'il
// ne tient pas dans un int, ou pour un nan à l'étiquette ouverte que le strtof de BSD prend plus
// loin. Tout autre refus, et toute autre acceptation, est un écart.
void verifierDecision(bool accepte, const char *debut, std::string_view texte, std::size_t pris,
                      bool horsBornes)
{
    if (accepte) {
        exiger(texte.size() == pris && pris <= longueurPermise && !horsBornes,
               "nombre accepté à tort");
    } else {
        exiger(texte.size() > pris || pris == 0 || pris > longueurPermise || horsBornes ||
                   nanOuvertQueBSDPrendPlusLoin(texte, debut[texte.size()], pris),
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
    verifierDecision(accepte, debut, texte, ecart(debut, fin), horsBornes);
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
    verifierDecision(accepte, debut, texte, ecart(debut, fin), false);
    exiger(!accepte ||
               std::bit_cast<std::uint32_t>(valeur) == std::bit_cast<std::uint32_t>(attendu),
           "montant différent de strtof");
    return accepte;
}

// Le fichier, rendu comme le rendrait read(2) : tout ce qui est demandé, ou au plus morceau
// octets à la fois s'il y en a un. Une seule lecture du fichier se fait à la fois.
struct Arrivee {
    std::string_view fichier;
    std::size_t morceau; // 0 : un fichier ordinaire
    std::size_t rendus;
};
Arrivee arrivee{};

ssize_t lireLArrivee(int /*descripteur*/, void *destination, std::size_t taille)
{
    const std::size_t permis = arrivee.morceau == 0 ? taille : arrivee.morceau;
    const std::size_t rendus = std::min({taille, permis, arrivee.fichier.size() - arrivee.rendus});
    std::memcpy(destination, arrivee.fichier.data() + arrivee.rendus, rendus);
    arrivee.rendus += rendus;
    return static_cast<ssize_t>(rendus);
}

// Le fichier, depuis son début.
Source sourceDe(const std::string &fichier, std::size_t morceau)
{
    arrivee = {fichier, morceau, 0};
    return {-1, morceau != 0, lireLArrivee};
}

struct Lecture {
    std::size_t tailleDesBlocs;
    std::size_t morceau;
};

// Lit le fichier nombre par nombre en vérifiant chacun ; rend la liste qu'il doit donner.
std::string listeAttendue(const std::string &fichier, const Lecture &lecture)
{
    std::string liste;
    {
        Lecteur lecteur(sourceDe(fichier, lecture.morceau), lecture.tailleDesBlocs);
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
        exiger(!lecteur.erreurDeLecture, "erreur de lecture");
    }
    return liste;
}

// La liste écrite par le programme, dans un fichier temporaire : elle part par write(2), il lui
// faut un descripteur.
std::string listeObtenue(const std::string &fichier, const Lecture &lecture)
{
    std::FILE *sortie = std::tmpfile();
    exiger(sortie != nullptr, "tmpfile");
    exiger(listerClients(sourceDe(fichier, lecture.morceau), sortie, lecture.tailleDesBlocs) ==
               Bilan::Listee,
           "échec de la liste");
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
    constexpr std::size_t entete = 2;
    if (taille < entete) {
        return 0;
    }
    const Lecture lecture{donnees[0] == 0 ? tailleDeBloc : donnees[0], donnees[1]};
    const std::string fichier(reinterpret_cast<const char *>(donnees + entete), taille - entete);
    exiger(listeObtenue(fichier, lecture) == listeAttendue(fichier, lecture),
           "la liste n'est pas faite des lignes attendues");
    return 0;
}

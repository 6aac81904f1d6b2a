#include "ligne.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr unsigned base = 10;
constexpr std::uint64_t centimesParUnite = 100;
constexpr std::size_t chiffresDUn64Bits = 20; // 2^64 - 1 en a 20
// "-340282346638528859811704183484516925440.00", le plus grand float en négatif.
constexpr std::size_t longueurDeMontantMaximale = 43;

constexpr char chiffre(std::uint64_t valeur)
{
    return static_cast<char>('0' + valeur);
}

// Les nombres de 00 à 99, deux chiffres chacun : un entier s'écrit deux chiffres à la fois.
constexpr std::array<char, 2 *centimesParUnite> paires = [] {
    std::array<char, 2 * centimesParUnite> chiffres{};
    for (std::size_t nombre = 0; nombre < centimesParUnite; ++nombre) {
        chiffres[2 * nombre] = chiffre(nombre / base);
        chiffres[2 * nombre + 1] = chiffre(nombre % base);
    }
    return chiffres;
}();

// 10^0 à 10^19 : le nombre de chiffres d'un entier est le rang de la première puissance qui le
// dépasse.
constexpr std::array<std::uint64_t, chiffresDUn64Bits> puissancesDeDix = [] {
    std::array<std::uint64_t, chiffresDUn64Bits> puissances{};
    std::uint64_t puissance = 1;
    for (std::uint64_t &rang : puissances) {
        rang = puissance;
        puissance *= base;
    }
    return puissances;
}();

// log10(2) vaut à peu près 1233 / 2^12 : un entier de n bits a n * 1233 / 2^12 chiffres, ou un de
// plus, que la puissance de 10 de ce rang départage.
constexpr unsigned log10DeDeuxFoisPuissance12 = 1233;
constexpr unsigned puissance12 = 12;

// Zéro a un chiffre, comme un : valeur | 1 ne change le nombre de chiffres d'aucune autre valeur.
std::size_t nombreDeChiffres(std::uint64_t valeur)
{
    const std::uint64_t nonNulle = valeur | 1U;
    const std::size_t rang =
        (static_cast<std::size_t>(std::bit_width(nonNulle)) * log10DeDeuxFoisPuissance12) >>
        puissance12;
    return rang + (nonNulle >= puissancesDeDix[rang] ? 1 : 0);
}

// Les deux chiffres d'un nombre de 0 à 99, en destination.
void ecrirePaire(char *destination, std::uint64_t nombre)
{
    std::memcpy(destination, &paires[2 * static_cast<std::size_t>(nombre)], 2);
}

// Les chiffres en place, de droite à gauche, deux à deux. Le type de la valeur choisit la
// division : celle d'un 32 bits est plus courte, et les numéros et la plupart des cagnottes y
// tiennent.
template <class Naturel> char *ecrireNaturel(char *destination, Naturel valeur)
{
    constexpr Naturel cent = 100;
    char *const fin = destination + nombreDeChiffres(valeur);
    char *curseur = fin;
    while (valeur >= cent) {
        const Naturel paire = valeur % cent;
        valeur /= cent;
        curseur -= 2;
        ecrirePaire(curseur, paire);
    }
    if (valeur >= base) {
        ecrirePaire(curseur - 2, valeur);
    } else {
        curseur[-1] = chiffre(valeur);
    }
    return fin;
}

// Un float est (-1)^signe * mantisse * 2^exposant, la mantisse entière sur 24 bits au plus.
constexpr int bitsDeFraction = 23;
constexpr int bitDeSigne = 31;
constexpr std::uint32_t masqueDeFraction = (std::uint32_t{1} << bitsDeFraction) - 1;
constexpr std::uint32_t masqueDExposant = 0xFF;
constexpr int biais = 127;
// Un champ d'exposant de biais + 64 ou plus : un montant de 2^64 ou plus, l'infini ou nan. Ceux-là,
// rares et longs à écrire, restent à printf ; en deçà, les unités tiennent dans 64 bits.
constexpr std::uint32_t premierExposantLaisseAPrintf = biais + 64;
// À partir de 2^-32, mantisse * 100 * 2^exposant, moins de 2^31 * 2^-32, reste sous le
// demi-centime : 0.00.
constexpr int plusPetitExposantSansZero = -31;

// Un float fini, sans son signe : mantisse * 2^exposant.
struct Binaire {
    std::uint64_t mantisse;
    int exposant;
};

Binaire binaireDe(std::uint32_t bits)
{
    // Les sous-normaux (champ nul) n'ont pas le bit implicite, et l'exposant du plus petit normal.
    const std::uint32_t champDExposant = (bits >> bitsDeFraction) & masqueDExposant;
    const std::uint32_t fraction = bits & masqueDeFraction;
    if (champDExposant == 0) {
        return {fraction, 1 - biais - bitsDeFraction};
    }
    return {fraction | (std::uint32_t{1} << bitsDeFraction),
            static_cast<int>(champDExposant) - biais - bitsDeFraction};
}

// Le montant en centimes, mantisse * 100 * 2^exposant pour un exposant de -31 à -1, arrondi au
// plus proche, la demie au pair. mantisse * 100 < 2^31 : pas de débordement.
std::uint64_t centimesArrondis(const Binaire &montant)
{
    const int decalage = -montant.exposant;
    const std::uint64_t centiemes = montant.mantisse * centimesParUnite;
    std::uint64_t arrondi = centiemes >> decalage;
    const std::uint64_t reste = centiemes & ((std::uint64_t{1} << decalage) - 1);
    const std::uint64_t moitie = std::uint64_t{1} << (decalage - 1);
    if (reste > moitie || (reste == moitie && (arrondi & 1U) != 0)) {
        ++arrondi;
    }
    return arrondi;
}

} // namespace

char *ecrireEntier(char *destination, int valeur)
{
    auto absolue = static_cast<std::uint32_t>(valeur);
    if (valeur < 0) {
        *destination++ = '-';
        absolue = 0U - absolue; // exact aussi pour INT_MIN
    }
    return ecrireNaturel(destination, absolue);
}

char *ecrireMontant(char *destination, float montant)
{
    const auto bits = std::bit_cast<std::uint32_t>(montant);
    const std::uint32_t champDExposant = (bits >> bitsDeFraction) & masqueDExposant;
    if (champDExposant >= premierExposantLaisseAPrintf) {
        const int ecrits = std::snprintf(destination, longueurDeMontantMaximale + 1, "%.2f",
                                         static_cast<double>(montant));
        return destination + ecrits;
    }

    const Binaire absolu = binaireDe(bits);
    std::uint64_t unites = 0;
    std::uint64_t centimes = 0;
    if (absolu.exposant >= 0) {
        unites = absolu.mantisse << absolu.exposant; // un entier : exposant <= 40, moins de 2^64
    } else if (absolu.exposant >= plusPetitExposantSansZero) {
        const std::uint64_t arrondi = centimesArrondis(absolu);
        unites = arrondi / centimesParUnite;
        centimes = arrondi % centimesParUnite;
    }

    if ((bits >> bitDeSigne) != 0) {
        *destination++ = '-';
    }
    destination = unites <= UINT32_MAX
                      ? ecrireNaturel(destination, static_cast<std::uint32_t>(unites))
                      : ecrireNaturel(destination, unites);
    *destination++ = '.';
    ecrirePaire(destination, centimes);
    return destination + 2;
}

namespace {

// Le texte fixe de la ligne, autour du numéro et de la cagnotte : chacun s'écrit d'un mot de 8 ou
// 16 octets, dont la suite de la ligne écrase ce qui dépasse ; la fin, "Oui" ou "Non", se choisit
// par son rang, sans branche qu'un drapeau au hasard ferait mal prédire.
constexpr std::size_t motCourt = 8;
constexpr std::size_t motLong = 16;

struct TexteFixe {
    std::array<char, motLong> octets;
    std::size_t longueur;
};

constexpr TexteFixe texteFixe(std::string_view texte)
{
    TexteFixe fixe{{}, texte.size()};
    for (std::size_t rang = 0; rang < texte.size(); ++rang) {
        fixe.octets[rang] = texte[rang];
    }
    return fixe;
}

constexpr TexteFixe avantLeNumero = texteFixe("Client ");
constexpr TexteFixe avantLaCagnotte = texteFixe(", Cagnotte ");
// Les deux fins, de 16 octets chacune, rangées par la valeur de suspendu.
constexpr TexteFixe finNon = texteFixe(", Suspendu: Non\n");
constexpr TexteFixe finOui = texteFixe(", Suspendu: Oui\n");
static_assert(finNon.longueur == motLong && finOui.longueur == motLong);
constexpr std::array<std::array<char, motLong>, 2> fins = {finNon.octets, finOui.octets};

// Le mot entier : 8 octets pour un texte qui y tient, 16 sinon.
char *ecrireTexteFixe(char *destination, const TexteFixe &texte)
{
    std::memcpy(destination, texte.octets.data(),
                texte.longueur <= motCourt ? motCourt : texte.octets.size());
    return destination + texte.longueur;
}

char *ecrireSuspendu(char *destination, bool suspendu)
{
    std::memcpy(destination, fins[suspendu ? 1 : 0].data(), motLong);
    return destination + motLong;
}

// Le texte lu tel quel, recopié par 16 octets que le tampon du lecteur a toujours de lisibles, et
// que la place d'une ligne a toujours après lui : la suite de la ligne écrase ce qui le dépasse.
constexpr std::size_t copieTelleQuelle = 16;
static_assert(copieTelleQuelle <= lectureTelleQuelle,
              "ce qui est lisible après un client couvre la copie");

char *recopier(char *destination, std::string_view texte)
{
    std::memcpy(destination, texte.data(), copieTelleQuelle);
    return destination + texte.size();
}

} // namespace

char *ecrireLigneTelleQuelle(char *destination, const ClientTelQuel &client)
{
    destination = ecrireTexteFixe(destination, avantLeNumero);
    destination = recopier(destination, client.numero);
    destination = ecrireTexteFixe(destination, avantLaCagnotte);
    destination = recopier(destination, client.cagnotte);
    return ecrireSuspendu(destination, client.suspendu);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters) : les valeurs dans l'ordre du format
char *ecrireLigne(char *destination, int numero, float cagnotte, int suspendu)
{
    destination = ecrireTexteFixe(destination, avantLeNumero);
    destination = ecrireEntier(destination, numero);
    destination = ecrireTexteFixe(destination, avantLaCagnotte);
    destination = ecrireMontant(destination, cagnotte);
    return ecrireSuspendu(destination, suspendu != 0);
}

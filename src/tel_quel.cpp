#include "tel_quel.h"

#include "caracteres.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Les octets d'un mot de 64 bits se lisent du premier au dernier en montant des bits de poids
// faible à ceux de poids fort.
static_assert(std::endian::native == std::endian::little,
              "le chemin rapide compte les octets d'un mot depuis ses bits de poids faible");

constexpr std::size_t octetsParMot = 8;
constexpr int rangDuBitDePoidsFort = 7;
constexpr std::uint8_t bitDePoidsFort = 0x80;

constexpr std::uint64_t dansChaqueOctet(std::uint8_t octet)
{
    constexpr std::uint64_t unParOctet = 0x0101010101010101ULL;
    return unParOctet * octet;
}

std::uint64_t charger(const char *debut)
{
    std::uint64_t mot = 0;
    std::memcpy(&mot, debut, sizeof mot);
    return mot;
}

// Les octets d'un mot qui ne sont pas des chiffres décimaux : le bit de poids fort de chacun
// d'eux. Après un ou exclusif avec '0', seuls les chiffres valent moins de 10. Chaque octet, son
// bit de poids fort mis, perd alors 10 sans emprunter au suivant, et garde ce bit s'il valait au
// moins 10. Un octet dont ce bit était déjà mis n'est pas ASCII, donc pas un chiffre. Trois
// constantes seulement : elles restent dans des registres.
std::uint64_t nonChiffres(std::uint64_t mot)
{
    constexpr std::uint64_t hauts = dansChaqueOctet(bitDePoidsFort);
    constexpr std::uint8_t dix = 10;
    const std::uint64_t ecart = mot ^ dansChaqueOctet('0');
    return (((ecart | hauts) - dansChaqueOctet(dix)) | ecart) & hauts;
}

// Les marques de nonChiffres, un bit par octet : le bit de rang i pour l'octet de rang i. Le
// produit rassemble dans l'octet de poids fort le bit bas de chaque octet, chacun à son rang.
std::uint32_t compacter(std::uint64_t marques)
{
    constexpr std::uint64_t rassembleur = 0x0102040810204080ULL;
    constexpr int octetDePoidsFort = 56;
    return static_cast<std::uint32_t>(((marques >> rangDuBitDePoidsFort) * rassembleur) >>
                                      octetDePoidsFort);
}

// La vue d'un client lu tel quel : 24 octets, assez pour un client de la forme voulue et le blanc
// qui le suit. Un bit par octet, mis s'il n'est pas un chiffre ; et le bit 24, qui arrête toute
// suite de chiffres au bout de la vue.
constexpr std::size_t motsParVue = 3;
constexpr std::size_t octetsParVue = motsParVue * octetsParMot;

struct Vue {
    const char *octets;
    std::uint32_t autres;
};

Vue vueDe(const char *debut)
{
    std::uint32_t autres = 1U << octetsParVue;
    for (std::size_t mot = 0; mot < motsParVue; ++mot) {
        autres |= compacter(nonChiffres(charger(debut + mot * octetsParMot)))
                  << (mot * octetsParMot);
    }
    return {debut, autres};
}

// La fin des chiffres qui commencent au rang debut de la vue : le rang du premier octet qui
// n'en est pas un.
std::size_t finDesChiffres(const Vue &vue, std::size_t debut)
{
    return debut + static_cast<std::size_t>(std::countr_zero(vue.autres >> debut));
}

constexpr std::size_t chiffresTelsQuels = 9;        // moins de 10^9 : toujours dans un int
constexpr std::size_t chiffresDUnitesTelsQuels = 5; // moins de 10^5 < 2^17 : le float à 2^-8 près
constexpr std::uint32_t deuxChiffres = 0b11;

// Un entier tel que "%d" l'écrirait, au rang debut de la vue, et le blanc qui le suit : un
// moins facultatif, de 1 à 9 chiffres sans zéro de tête, et pas -0. Rend le rang du blanc, 0 si
// ce n'en est pas un. Un zéro de tête, ou -0, changerait le texte que "%d" en redonne.
std::size_t finDEntierTelQuel(const Vue &vue, std::size_t debut)
{
    const char *octets = vue.octets;
    const std::size_t chiffres = debut + (octets[debut] == '-' ? 1 : 0);
    const std::size_t fin = finDesChiffres(vue, chiffres);
    const std::size_t nombre = fin - chiffres;
    const bool zeroDeTete = octets[chiffres] == '0' && (nombre > 1 || chiffres > debut);
    return nombre >= 1 && nombre <= chiffresTelsQuels && !zeroDeTete && fin < octetsParVue &&
                   estBlanc(octets[fin])
               ? fin
               : 0;
}

// Une cagnotte telle que "%.2f" l'écrirait, au rang debut de la vue, et le blanc qui la suit :
// un moins facultatif, de 1 à 5 chiffres sans zéro de tête, un point et deux chiffres. Rend le
// rang du blanc, 0 si ce n'en est pas une.
std::size_t finDeCagnotteTelleQuelle(const Vue &vue, std::size_t debut)
{
    const char *octets = vue.octets;
    const std::size_t chiffres = debut + (octets[debut] == '-' ? 1 : 0);
    const std::size_t point = finDesChiffres(vue, chiffres);
    const std::size_t unites = point - chiffres;
    const std::size_t fin = point + 3;
    const bool zeroDeTete = octets[chiffres] == '0' && unites > 1;
    return unites >= 1 && unites <= chiffresDUnitesTelsQuels && !zeroDeTete && fin < octetsParVue &&
                   octets[point] == '.' && ((vue.autres >> (point + 1)) & deuxChiffres) == 0 &&
                   estBlanc(octets[fin])
               ? fin
               : 0;
}

// La forme complète : les trois nombres se cherchent dans une même vue, séparés chacun par un seul
// blanc. Hors du chemin de la forme courante, qui n'y vient que pour un signe ou un nombre long.
[[gnu::noinline]] ClientTelQuel clientComplet(const char *debut)
{
    const Vue vue = vueDe(debut);
    const std::size_t finDuNumero = finDEntierTelQuel(vue, 0);
    if (finDuNumero == 0) {
        return {};
    }
    const std::size_t cagnotte = finDuNumero + 1;
    const std::size_t finDeLaCagnotte = finDeCagnotteTelleQuelle(vue, cagnotte);
    if (finDeLaCagnotte == 0) {
        return {};
    }
    const std::size_t suspendu = finDeLaCagnotte + 1;
    const std::size_t finDuDrapeau = finDEntierTelQuel(vue, suspendu);
    if (finDuDrapeau == 0) {
        return {};
    }
    // Sans zéro de tête ni -0, seul le drapeau 0 commence par '0'.
    return {{debut, finDuNumero},
            {debut + cagnotte, finDeLaCagnotte - cagnotte},
            debut[suspendu] != '0',
            finDuDrapeau + 1};
}

// --- La forme courante ---

// La plupart des clients d'une boutique : un numéro de 1 à 7 chiffres, une cagnotte de 1 à 5
// chiffres, un point et deux chiffres, un drapeau d'un chiffre, sans signe, chacun suivi d'un blanc
// ("101 25.50 0\n"). Les deux premiers octets qui ne sont pas des chiffres, dans les 16 premiers,
// sont alors le blanc du numéro et le point de la cagnotte : ils placent tout le reste, et le
// client suivant, 6 octets après le point, se cherche dès qu'ils sont connus, sans attendre que
// celui-ci soit vérifié. Chaque vérification est une branche jamais prise pour un tel client ;
// les trois blancs en partagent une.

// Le rang du premier octet marqué par nonChiffres.
unsigned rangDuPremier(std::uint64_t marques)
{
    return static_cast<unsigned>(std::countr_zero(marques)) / octetsParMot;
}

// Trois blancs d'une seule branche : leurs marques ensemble, plutôt que trois comparaisons.
bool sontDesBlancs(char premier, char deuxieme, char troisieme)
{
    const auto marque = [](char caractere) { return static_cast<unsigned>(estBlanc(caractere)); };
    return (marque(premier) & marque(deuxieme) & marque(troisieme)) != 0U;
}

// Les 6 octets qui commencent au point : lui, les deux décimales, le blanc, le drapeau et son
// blanc.
constexpr std::size_t blancDeLaCagnotte = 3;
constexpr std::size_t drapeau = 4;
constexpr std::size_t blancDuDrapeau = 5;
constexpr std::uint64_t marqueDe(std::size_t rang)
{
    return std::uint64_t{bitDePoidsFort} << (rang * octetsParMot);
}
constexpr std::uint64_t chiffresAuPoint = marqueDe(1) | marqueDe(2) | marqueDe(drapeau);

} // namespace

std::size_t entierTelQuel(const char *debut)
{
    return finDEntierTelQuel(vueDe(debut), 0);
}

std::size_t cagnotteTelleQuelle(const char *debut)
{
    return finDeCagnotteTelleQuelle(vueDe(debut), 0);
}

// Ce qui n'est pas de la forme courante n'est pas tel quel, sauf un signe ou un nombre long : la
// forme complète le lit alors.
ClientTelQuel clientTelQuel(const char *debut)
{
    const std::uint64_t premiers = nonChiffres(charger(debut));
    if (premiers == 0) [[unlikely]] {
        return clientComplet(debut); // un numéro de 8 chiffres ou plus
    }
    const unsigned finDuNumero = rangDuPremier(premiers);
    const std::uint64_t apresLeNumero = premiers & (premiers - 1);
    // Le point, et les marques des octets qui le suivent, de quoi en voir 4 : du mot qui le tient
    // s'il y tient avec eux, d'un mot lu au point sinon.
    unsigned point = 0;
    std::uint64_t autresAuPoint = 0;
    if (apresLeNumero != 0) {
        point = rangDuPremier(apresLeNumero);
        autresAuPoint = nonChiffres(charger(debut + point));
    } else {
        constexpr std::uint64_t sentinelle = std::uint64_t{1} << 63;
        const std::uint64_t suivants = nonChiffres(charger(debut + octetsParMot));
        point = octetsParMot + rangDuPremier(suivants | sentinelle);
        autresAuPoint = point + drapeau < 2 * octetsParMot
                            ? suivants >> ((point - octetsParMot) * octetsParMot)
                            : nonChiffres(charger(debut + point));
    }
    if (finDuNumero == 0) [[unlikely]] {
        return debut[0] == '-' ? clientComplet(debut) : ClientTelQuel{};
    }
    const char *cagnotte = debut + finDuNumero + 1;
    const unsigned unites = point - finDuNumero - 1;
    if (unites - 1 >= chiffresDUnitesTelsQuels) [[unlikely]] { // aucune, ou plus de 5
        return *cagnotte == '-' ? clientComplet(debut) : ClientTelQuel{};
    }
    const char *auPoint = debut + point;
    if ((autresAuPoint & chiffresAuPoint) != 0) [[unlikely]] {
        return auPoint[drapeau] == '-' ? clientComplet(debut) : ClientTelQuel{};
    }
    if (auPoint[0] != '.' || !sontDesBlancs(debut[finDuNumero], auPoint[blancDeLaCagnotte],
                                            auPoint[blancDuDrapeau])) [[unlikely]] {
        // Un drapeau de plus d'un chiffre est de la forme complète.
        return estChiffre(auPoint[blancDuDrapeau]) ? clientComplet(debut) : ClientTelQuel{};
    }
    // Un zéro de tête changerait le texte que "%d" ou "%.2f" en redonne.
    if (debut[0] == '0') [[unlikely]] {
        if (finDuNumero > 1) {
            return {};
        }
    }
    if (*cagnotte == '0') [[unlikely]] {
        if (unites > 1) {
            return {};
        }
    }
    return {{debut, finDuNumero},
            {cagnotte, unites + blancDeLaCagnotte},
            auPoint[drapeau] != '0',
            point + blancDuDrapeau + 1};
}

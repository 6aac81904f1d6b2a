#include "lecture.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Le calcul direct compte sur des opérations en float arrondies une seule fois, au float : pas
// de précision étendue entre deux (x87).
static_assert(FLT_EVAL_METHOD == 0, "les calculs en float doivent se faire en float");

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

// --- Les caractères ---

// Les classes de caractères de la locale "C", la seule où le programme tourne (il n'appelle
// jamais setlocale) : isspace, isdigit, isxdigit, isalnum et tolower y valent ce qui suit, et
// s'écrire ici leur évite un appel de fonction par caractère.

// Une table plutôt que deux comparaisons : un blanc se teste plusieurs fois par client.
constexpr std::array<bool, 256> blancs = [] {
    std::array<bool, 256> table{};
    for (const char blanc : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        table[static_cast<unsigned char>(blanc)] = true;
    }
    return table;
}();

bool estBlanc(char caractere)
{
    return blancs[static_cast<unsigned char>(caractere)];
}

bool estChiffre(char caractere)
{
    return caractere >= '0' && caractere <= '9';
}

// Une lettre ASCII en minuscule ; tout autre caractère tel quel.
char enMinuscule(char caractere)
{
    return caractere >= 'A' && caractere <= 'Z' ? static_cast<char>(caractere - 'A' + 'a')
                                                : caractere;
}

bool estChiffreHexadecimal(char caractere)
{
    const char minuscule = enMinuscule(caractere);
    return estChiffre(caractere) || (minuscule >= 'a' && minuscule <= 'f');
}

// Ce qui peut suivre "nan(" : lettres, chiffres, soulignés.
bool estDansUneEtiquette(char caractere)
{
    const char minuscule = enMinuscule(caractere);
    return estChiffre(caractere) || (minuscule >= 'a' && minuscule <= 'z') || caractere == '_';
}

// --- La grammaire, par pointeur : le zéro qui suit le texte n'entre dans aucune forme ---

// Prend le signe s'il y en a un ; vrai s'il est moins.
bool prendreSigne(char *&curseur)
{
    if (*curseur != '-' && *curseur != '+') {
        return false;
    }
    return *curseur++ == '-';
}

constexpr unsigned base = 10;

// Prend les chiffres décimaux qui suivent, ajoutés à valeur ; rend leur nombre. Sans plafond à
// chaque chiffre : la valeur n'est exacte que si elle en a au plus chiffresExacts, à qui s'en
// sert de compter.
constexpr std::size_t chiffresExacts = 19; // 10^19 - 1 < 2^64
std::size_t prendreChiffres(char *&curseur, std::uint64_t &valeur)
{
    const char *debut = curseur;
    while (estChiffre(*curseur)) {
        valeur = valeur * base + static_cast<unsigned>(*curseur++ - '0');
    }
    return static_cast<std::size_t>(curseur - debut);
}

void sauterZeros(char *&curseur)
{
    while (*curseur == '0') {
        ++curseur;
    }
}

constexpr std::uint64_t entierMaximal = std::uint64_t{1} << 31; // |INT_MIN|
constexpr std::size_t chiffresDUnInt = 10;                      // 2147483648 en a 10

// Au-delà, l'exposant ne peut que faire passer par strtof : le compter plus loin ne sert à rien,
// et les chiffres après le point, un par caractère du texte (longueurMaximale au plus pour un
// nombre accepté), n'ont pas de quoi le ramener dans le domaine du calcul direct.
constexpr int exposantPlafond = 100000;

// L'exposant suivi de son chiffre suivant, tant qu'il ne dépasse pas le plafond ; au-delà, il
// n'est plus suivi, et reste au-dessus du plafond.
int ajouterChiffreDExposant(int exposant, char chiffre)
{
    return exposant <= exposantPlafond ? exposant * static_cast<int>(base) + (chiffre - '0')
                                       : exposant;
}

// L'exposant s'il y en a un : sa marque (e en décimal, p en hexadécimal), un signe facultatif et
// au moins un chiffre décimal. Faux si la marque n'est pas suivie d'un exposant complet.
bool prendreExposant(char *&curseur, char marque, int &exposant)
{
    exposant = 0;
    if (enMinuscule(*curseur) != marque) {
        return true;
    }
    ++curseur;
    const bool negatif = prendreSigne(curseur);
    if (!estChiffre(*curseur)) {
        return false;
    }
    while (estChiffre(*curseur)) {
        exposant = ajouterChiffreDExposant(exposant, *curseur++);
    }
    exposant = negatif ? -exposant : exposant;
    return true;
}

// Un nombre décimal sans son signe : mantisse * 10^exposant.
struct Decimale {
    std::uint64_t
        mantisse; // tous ses chiffres sans le point ; le plus grand entier s'ils sont trop
    int exposant;
};

// Chiffres, point et chiffres, au moins un chiffre en tout, puis l'exposant.
bool prendreDecimale(char *&curseur, Decimale &decimale)
{
    const char *debut = curseur;
    sauterZeros(curseur); // la mantisse n'en change pas, ni le nombre de ses chiffres exacts
    std::uint64_t mantisse = 0;
    std::size_t chiffres = prendreChiffres(curseur, mantisse);
    const bool chiffreAvantLePoint = curseur != debut;
    std::size_t chiffresApresLePoint = 0;
    if (*curseur == '.') {
        ++curseur;
        chiffresApresLePoint = prendreChiffres(curseur, mantisse);
        chiffres += chiffresApresLePoint;
    }
    if (!chiffreAvantLePoint && chiffresApresLePoint == 0) {
        return false;
    }
    int exposant = 0;
    if (!prendreExposant(curseur, 'e', exposant)) {
        return false;
    }
    // Tant que le tampon du lecteur n'a pas 2^31 octets, le nombre de chiffres tient dans un int.
    decimale = {chiffres <= chiffresExacts ? mantisse : UINT64_MAX,
                exposant - static_cast<int>(chiffresApresLePoint)};
    return true;
}

// La même forme en hexadécimal, après "0x" : le point et la valeur sont laissés à strtof.
bool prendreHexadecimale(char *&curseur)
{
    bool chiffre = false;
    while (estChiffreHexadecimal(*curseur)) {
        ++curseur;
        chiffre = true;
    }
    if (*curseur == '.') {
        ++curseur;
        while (estChiffreHexadecimal(*curseur)) {
            ++curseur;
            chiffre = true;
        }
    }
    int exposant = 0;
    return chiffre && prendreExposant(curseur, 'p', exposant);
}

// Prend les lettres de mot (en minuscules) tant qu'elles correspondent, sans tenir compte de la
// casse ; rend le nombre de lettres prises.
std::size_t prendreMot(char *&curseur, std::string_view mot)
{
    std::size_t pris = 0;
    while (pris < mot.size() && enMinuscule(*curseur) == mot[pris]) {
        ++curseur;
        ++pris;
    }
    return pris;
}

// "inf" ou "infinity" ; "nan", seul ou suivi de caractères alphanumériques entre parenthèses.
// Un début de mot ("infin", "nan(x") n'est pas un nombre.
bool prendreInfiniOuNan(char *&curseur)
{
    constexpr std::string_view infini = "inf";
    constexpr std::string_view finDInfinity = "inity";
    constexpr std::string_view pasUnNombre = "nan";
    if (enMinuscule(*curseur) == 'i') {
        if (prendreMot(curseur, infini) != infini.size()) {
            return false;
        }
        const std::size_t suite = prendreMot(curseur, finDInfinity);
        return suite == 0 || suite == finDInfinity.size();
    }
    if (prendreMot(curseur, pasUnNombre) != pasUnNombre.size()) {
        return false;
    }
    if (*curseur != '(') {
        return true;
    }
    ++curseur;
    while (estDansUneEtiquette(*curseur)) {
        ++curseur;
    }
    if (*curseur != ')') {
        return false;
    }
    ++curseur;
    return true;
}

bool commenceUnMot(char caractere)
{
    return enMinuscule(caractere) == 'i' || enMinuscule(caractere) == 'n';
}

bool dansLaLongueur(const char *debut, const char *fin)
{
    return static_cast<std::size_t>(fin - debut) <= longueurMaximale;
}

// --- Le chemin rapide : 8 octets à la fois ---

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

// Les octets qui ne sont pas des chiffres décimaux parmi les 8 qui commencent en debut : le bit
// de poids fort de chacun d'eux. Après un ou exclusif avec '0', seuls les chiffres valent moins de
// 10 ; chaque octet, privé de son bit de poids fort, reçoit alors une somme qui ne déborde jamais
// sur le suivant, et dont ce bit dit s'il valait au moins 10. Un octet dont ce bit était déjà mis
// n'est pas ASCII, donc pas un chiffre.
std::uint64_t nonChiffres(const char *debut)
{
    constexpr std::uint64_t hauts = dansChaqueOctet(bitDePoidsFort);
    constexpr std::uint8_t dix = 10;
    std::uint64_t mot = 0;
    std::memcpy(&mot, debut, sizeof mot);
    const std::uint64_t ecart = mot ^ dansChaqueOctet('0');
    return (((ecart & ~hauts) + dansChaqueOctet(bitDePoidsFort - dix)) | ecart) & hauts;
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
        autres |= compacter(nonChiffres(debut + mot * octetsParMot)) << (mot * octetsParMot);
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

// --- Les valeurs ---

// Les puissances de 10 exactes en float : 10^k = 2^k * 5^k, et 5^10 < 2^24.
constexpr std::array<float, exposantDirectMaximal + 1> puissancesDeDix = {
    1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F, 1e8F, 1e9F, 1e10F};

// Le calcul direct, exact là où il s'applique : mantisse * 10^exposant, en un seul arrondi.
// Faux hors de son domaine, où il faut passer par strtof.
bool montantDirect(const Decimale &decimale, float &valeur)
{
    const auto rang =
        static_cast<std::size_t>(decimale.exposant < 0 ? -decimale.exposant : decimale.exposant);
    if (decimale.mantisse > mantisseDirecteMaximale || rang >= puissancesDeDix.size()) {
        return false;
    }
    // La mantisse et la puissance de 10 sont exactes en float : le produit ou le quotient est
    // arrondi une fois, au plus proche, la demie au pair, comme le veut strtof.
    const auto exacte = static_cast<float>(decimale.mantisse);
    const float puissance = puissancesDeDix[rang];
    valeur = decimale.exposant >= 0 ? exacte * puissance : exacte / puissance;
    return true;
}

// strtof sur les seuls caractères du nombre, de debut à fin : le caractère qui le suit est
// remplacé par un zéro le temps de la conversion.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters) : le début et la fin, dans cet ordre
float strtofDuTexte(char *debut, char *fin)
{
    const char suivant = *fin;
    *fin = '\0';
    const float valeur = std::strtof(debut, nullptr);
    *fin = suivant;
    return valeur;
}

// --- Le lecteur ---

char *apresLesBlancs(char *curseur)
{
    while (estBlanc(*curseur)) {
        ++curseur;
    }
    return curseur;
}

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

std::size_t entierTelQuel(const char *debut)
{
    return finDEntierTelQuel(vueDe(debut), 0);
}

std::size_t cagnotteTelleQuelle(const char *debut)
{
    return finDeCagnotteTelleQuelle(vueDe(debut), 0);
}

Prise analyserEntier(char *debut, int &valeur)
{
    char *curseur = debut;
    const bool negatif = prendreSigne(curseur);
    const char *chiffres = curseur;
    sauterZeros(curseur);
    std::uint64_t absolue = 0;
    const std::size_t significatifs = prendreChiffres(curseur, absolue);
    const bool complete = curseur != chiffres && dansLaLongueur(debut, curseur) &&
                          significatifs <= chiffresDUnInt &&
                          absolue <= (negatif ? entierMaximal : entierMaximal - 1);
    if (complete) {
        valeur = negatif ? static_cast<int>(-static_cast<std::int64_t>(absolue))
                         : static_cast<int>(absolue);
    }
    return {curseur, complete};
}

Prise analyserMontant(char *debut, float &valeur)
{
    char *curseur = debut;
    const bool negatif = prendreSigne(curseur);
    bool complete = false;
    Decimale decimale{};
    bool decimal = false;
    if (commenceUnMot(*curseur)) {
        complete = prendreInfiniOuNan(curseur);
    } else if (curseur[0] == '0' && enMinuscule(curseur[1]) == 'x') { // après '0', au pis le zéro
        curseur += 2;
        complete = prendreHexadecimale(curseur);
    } else {
        complete = prendreDecimale(curseur, decimale);
        decimal = true;
    }
    complete = complete && dansLaLongueur(debut, curseur);
    if (!complete) {
        return {curseur, false};
    }
    // L'hexadécimal, l'infini, nan et les longues mantisses, rares dans un fichier de clients,
    // restent à strtof.
    float absolue = 0.0F;
    if (decimal && montantDirect(decimale, absolue)) {
        valeur = negatif ? -absolue : absolue;
    } else {
        valeur = strtofDuTexte(debut, curseur);
    }
    return {curseur, true};
}

Source sourceDe(int descripteur)
{
    struct stat etat {};
    const bool ordinaire = ::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode);
    return {descripteur, !ordinaire};
}

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init) : tampon, voir lecture.h
Lecteur::Lecteur(const Source &sourceLue, std::size_t tailleDesBlocs,
                 const AvantDAttendre &avantDAttendre)
    : source(sourceLue), avantDAttendre(avantDAttendre),
      taille(std::clamp<std::size_t>(tailleDesBlocs, 1, tailleDeBloc)), position(tampon.data()),
      fin(tampon.data()), debutDuNombre(tampon.data())
{
    *fin = '\0';
}

// Les trois nombres se cherchent dans une même vue, séparés chacun par un seul blanc : tout autre
// client, plus long ou autrement espacé, passe par le chemin général.
bool lireClientTelQuel(Lecteur &lecteur, ClientTelQuel &client)
{
    char *debut = apresLesBlancs(lecteur.position);
    const Vue vue = vueDe(debut);
    const std::size_t finDuNumero = finDEntierTelQuel(vue, 0);
    if (finDuNumero == 0) {
        return false;
    }
    const std::size_t cagnotte = finDuNumero + 1;
    const std::size_t finDeLaCagnotte = finDeCagnotteTelleQuelle(vue, cagnotte);
    if (finDeLaCagnotte == 0) {
        return false;
    }
    const std::size_t suspendu = finDeLaCagnotte + 1;
    const std::size_t finDuDrapeau = finDEntierTelQuel(vue, suspendu);
    if (finDuDrapeau == 0) {
        return false;
    }
    // Sans zéro de tête ni -0, seul le drapeau 0 commence par '0'.
    client = {{debut, finDuNumero},
              {debut + cagnotte, finDeLaCagnotte - cagnotte},
              debut[suspendu] != '0'};
    lecteur.debutDuNombre = debut + suspendu;
    lecteur.position = debut + finDuDrapeau;
    return true;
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

// Le balayage : chaque conversion que le programme fait lui-même, comparée à celle de la
// bibliothèque C qu'elle remplace, sur tout son domaine (--complet) ou sur un extrait fixe (sans
// option, comme le lance ctest).
//
//   "%.2f" d'un float (ecrireMontant) contre snprintf("%.2f") : les 2^32 motifs de bits
//   "%d" d'un int (ecrireEntier)      contre snprintf("%d")   : les 2^32 valeurs
//   texte d'un int (analyserEntier)   contre la valeur écrite par snprintf("%d"), et les
//                                     entiers hors bornes, refusés
//   texte d'une décimale              contre strtof : toute mantisse jusqu'à 2^24 et un peu
//   (analyserMontant)                 au-delà, avec tout exposant de -12 à 12, sous deux formes
//                                     ("12345e-3" et "12.345")
//   cagnotte recopiée telle quelle    contre strtof puis snprintf("%.2f") : toute cagnotte de
//   (cagnotteTelleQuelle)             -99999.99 à 99999.99 à deux décimales, et refusée dès
//                                     100000.00 ou avec un zéro de tête
//   entier recopié tel quel           contre snprintf("%d") et analyserEntier : tout entier de
//   (entierTelQuel)                   moins de 10 chiffres, et refusé dès 10, avec un zéro de
//                                     tête ou un signe plus
//
// Pour la cagnotte et l'entier recopiés tels quels, le client qui les porte (clientTelQuel), en
// numéro ou en drapeau, est pris, et son texte recopié, exactement quand la forme les prend : la
// forme courante, sans signe, ou la forme complète.
//
// Chaque écart est compté ; les premiers sont affichés. Statut 0 sans écart, 1 sinon, 2 si
// l'option n'est pas comprise.

#include "ligne.h"
#include "nombres.h"
#include "tel_quel.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Les indices debut à fin - 1.
struct Plage {
    std::uint64_t debut;
    std::uint64_t fin;
};

// Vrai si le cas d'indice i est juste ; sinon, écrit l'écart dans ecart.
using Verification = std::function<bool(std::uint64_t i, std::string &ecart)>;

struct Partie {
    std::string nom;
    std::vector<Plage> plages;
    Verification verifier;
};

constexpr std::uint64_t deuxPuissance32 = std::uint64_t{1} << 32;
constexpr std::uint64_t unMillion = 1000000;
constexpr int ecartsAffiches = 10;

// Un mélange fixe des indices (splitmix64) : des cas « au hasard », les mêmes à chaque lancement.
std::uint64_t melanger(std::uint64_t i)
{
    std::uint64_t z = i + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Partage les plages entre les processeurs ; rend le nombre d'écarts.
std::uint64_t balayer(const Partie &partie)
{
    std::uint64_t total = 0;
    for (const Plage &plage : partie.plages) {
        total += plage.fin - plage.debut;
    }
    const unsigned fils = std::max(1U, std::thread::hardware_concurrency());
    constexpr std::uint64_t bloc = 1 << 16;
    std::atomic<std::uint64_t> prochain{0}; // le prochain bloc à prendre, sur toutes les plages
    std::atomic<std::uint64_t> ecarts{0};
    std::mutex affichage;
    const auto debut = std::chrono::steady_clock::now();

    const auto travailler = [&] {
        std::string ecart;
        for (;;) {
            std::uint64_t rang = prochain.fetch_add(bloc);
            if (rang >= total) {
                return;
            }
            std::uint64_t reste = std::min(bloc, total - rang);
            for (const Plage &plage : partie.plages) {
                const std::uint64_t taille = plage.fin - plage.debut;
                if (rang >= taille) {
                    rang -= taille;
                    continue;
                }
                const std::uint64_t ici = std::min(reste, taille - rang);
                for (std::uint64_t i = plage.debut + rang; i < plage.debut + rang + ici; ++i) {
                    if (!partie.verifier(i, ecart)) {
                        if (ecarts.fetch_add(1) < ecartsAffiches) {
                            const std::lock_guard<std::mutex> verrou(affichage);
                            std::printf("  écart : %s\n", ecart.c_str());
                        }
                    }
                }
                reste -= ici;
                rang = 0;
                if (reste == 0) {
                    break;
                }
            }
        }
    };
    std::vector<std::thread> travailleurs;
    for (unsigned n = 0; n < fils; ++n) {
        travailleurs.emplace_back(travailler);
    }
    for (std::thread &travailleur : travailleurs) {
        travailleur.join();
    }
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    std::printf("%-58s %12" PRIu64 " cas, %" PRIu64 " écart(s), %.1f s\n", partie.nom.c_str(),
                total, ecarts.load(), duree.count());
    std::fflush(stdout);
    return ecarts.load();
}

std::string enTexte(std::string_view attendu, std::string_view obtenu)
{
    return "attendu \"" + std::string(attendu) + "\", obtenu \"" + std::string(obtenu) + "\"";
}

// --- "%.2f" ---

bool verifierMontant(std::uint32_t motif, std::string &ecart)
{
    const auto montant = std::bit_cast<float>(motif);
    std::array<char, 128> attendu{};
    const int longueur =
        std::snprintf(attendu.data(), attendu.size(), "%.2f", static_cast<double>(montant));
    std::array<char, longueurDeLigneMaximale> obtenu{};
    const char *fin = ecrireMontant(obtenu.data(), montant);
    const std::string_view a(attendu.data(), static_cast<std::size_t>(longueur));
    const std::string_view o(obtenu.data(), static_cast<std::size_t>(fin - obtenu.data()));
    if (a == o) {
        return true;
    }
    std::array<char, 32> hexa{};
    std::snprintf(hexa.data(), hexa.size(), "0x%08" PRIx32, motif);
    ecart = std::string("motif ") + hexa.data() + " : " + enTexte(a, o);
    return false;
}

Verification montantsDeMotif()
{
    return [](std::uint64_t i, std::string &ecart) {
        return verifierMontant(static_cast<std::uint32_t>(i), ecart);
    };
}

Verification montantsAuHasard()
{
    return [](std::uint64_t i, std::string &ecart) {
        return verifierMontant(static_cast<std::uint32_t>(melanger(i)), ecart);
    };
}

// Tous les motifs positifs dont le champ d'exposant est champ : une binade, de 2^(champ - 127)
// à 2^(champ - 126).
Plage binade(std::uint64_t champ)
{
    return {champ << 23, (champ + 1) << 23};
}

// --- "%d" et son texte ---

std::string texteDEntier(std::int64_t valeur)
{
    std::array<char, 32> texte{};
    const int longueur = std::snprintf(texte.data(), texte.size(), "%" PRId64, valeur);
    return {texte.data(), static_cast<std::size_t>(longueur)};
}

bool verifierEcritureDEntier(std::int32_t valeur, std::string &ecart)
{
    const std::string attendu = texteDEntier(valeur);
    std::array<char, longueurDeLigneMaximale> obtenu{};
    const char *fin = ecrireEntier(obtenu.data(), valeur);
    const std::string_view o(obtenu.data(), static_cast<std::size_t>(fin - obtenu.data()));
    if (attendu == o) {
        return true;
    }
    ecart = enTexte(attendu, o);
    return false;
}

// Le texte, pris en entier, doit donner la valeur si elle tient dans un int, être refusé sinon.
bool verifierLectureDEntier(std::string texte, std::int64_t valeur, std::string &ecart)
{
    const bool tient = valeur >= INT_MIN && valeur <= INT_MAX;
    int lue = 0;
    const Prise prise = analyserEntier(texte.data(), lue);
    const bool accepte = prise.complete && prise.fin == texte.data() + texte.size();
    if (accepte == tient && (!tient || lue == valeur)) {
        return true;
    }
    ecart = "\"" + texte + "\" : " + (accepte ? "lu " + std::to_string(lue) : "refusé");
    return false;
}

// L'entier i - 2^31 : un indice de 0 à 2^32 couvre tous les int.
std::int32_t entierDIndice(std::uint64_t i)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(i) + INT_MIN);
}

Verification ecrituresDEntiers()
{
    return [](std::uint64_t i, std::string &ecart) {
        return verifierEcritureDEntier(entierDIndice(i), ecart);
    };
}

Verification lecturesDEntiers()
{
    return [](std::uint64_t i, std::string &ecart) {
        const std::int32_t valeur = entierDIndice(i);
        return verifierLectureDEntier(texteDEntier(valeur), valeur, ecart);
    };
}

// Les autres formes d'un même entier : signe plus, zéros de tête.
Verification lecturesDEntiersAutrementEcrits()
{
    return [](std::uint64_t i, std::string &ecart) {
        const std::int32_t valeur = entierDIndice(i);
        const std::string texte = texteDEntier(valeur);
        const std::string chiffres = valeur < 0 ? texte.substr(1) : texte;
        const std::string signe = valeur < 0 ? "-" : "+";
        return verifierLectureDEntier(signe + chiffres, valeur, ecart) &&
               verifierLectureDEntier(signe + "000" + chiffres, valeur, ecart) &&
               verifierLectureDEntier(std::string(100, '0') + texte.substr(valeur < 0 ? 1 : 0),
                                      valeur < 0 ? -static_cast<std::int64_t>(valeur) : valeur,
                                      ecart);
    };
}

// 2^64 + i, pour i < 2^26 : ses 8 derniers chiffres, 09551616 + i, ne débordent pas sur les autres.
std::string deuxPuissance64Plus(std::uint64_t i)
{
    std::array<char, 32> texte{};
    std::snprintf(texte.data(), texte.size(), "184467440737%08" PRIu64, 9551616 + i);
    return texte.data();
}

// Des entiers qui ne tiennent pas dans un int : l'indice i compte à partir de 2^31, et de
// -2^31 - 1 vers le bas ; puis 2^64 + i, qui tronqué à 64 bits vaudrait i ; puis des nombres de
// 20 chiffres et plus.
Verification lecturesHorsBornes()
{
    return [](std::uint64_t i, std::string &ecart) {
        const auto ecartALaBorne = static_cast<std::int64_t>(i);
        const std::int64_t auDessus = std::int64_t{INT_MAX} + 1 + ecartALaBorne;
        const std::int64_t auDessous = std::int64_t{INT_MIN} - 1 - ecartALaBorne;
        return verifierLectureDEntier(texteDEntier(auDessus), auDessus, ecart) &&
               verifierLectureDEntier(texteDEntier(auDessous), auDessous, ecart) &&
               verifierLectureDEntier(deuxPuissance64Plus(i), INT64_MAX, ecart) &&
               verifierLectureDEntier(std::string(1, '-').append(deuxPuissance64Plus(i)), INT64_MIN,
                                      ecart) &&
               verifierLectureDEntier(std::to_string(melanger(i)) + "0", INT64_MAX, ecart);
    };
}

// --- le texte d'une décimale ---

// La mantisse et l'exposant de l'indice : 25 exposants, de -12 à 12, par mantisse.
constexpr std::uint64_t exposantsParMantisse = 25;
constexpr int plusPetitExposant = -12;

bool comparerAStrtof(std::string texte, std::string &ecart)
{
    const float attendu = std::strtof(texte.c_str(), nullptr);
    float obtenu = 0.0F;
    const Prise prise = analyserMontant(texte.data(), obtenu);
    if (prise.complete && prise.fin == texte.data() + texte.size() &&
        std::bit_cast<std::uint32_t>(attendu) == std::bit_cast<std::uint32_t>(obtenu)) {
        return true;
    }
    std::array<char, 96> detail{};
    std::snprintf(detail.data(), detail.size(), " : strtof %a, obtenu %a",
                  static_cast<double>(attendu), static_cast<double>(obtenu));
    ecart = "\"" + texte + "\"" + detail.data();
    return false;
}

// "12345e-3", puis la même valeur avec un point : "12.345", "0.0012345", "12345.e2".
bool verifierDecimale(std::uint64_t mantisse, int exposant, bool negatif, std::string &ecart)
{
    const std::string signe = negatif ? "-" : "";
    const std::string chiffres = std::to_string(mantisse);
    if (!comparerAStrtof(signe + chiffres + "e" + std::to_string(exposant), ecart)) {
        return false;
    }
    std::string avecPoint;
    if (exposant >= 0) {
        avecPoint = chiffres + ".e" + std::to_string(exposant);
    } else {
        const auto apres = static_cast<std::size_t>(-exposant);
        const std::string complete =
            std::string(apres + 1 > chiffres.size() ? apres + 1 - chiffres.size() : 0, '0') +
            chiffres;
        avecPoint = complete.substr(0, complete.size() - apres) + "." +
                    complete.substr(complete.size() - apres);
    }
    return comparerAStrtof(signe + avecPoint, ecart);
}

Verification decimales()
{
    return [](std::uint64_t i, std::string &ecart) {
        const std::uint64_t mantisse = i / exposantsParMantisse;
        const int exposant = static_cast<int>(i % exposantsParMantisse) + plusPetitExposant;
        return verifierDecimale(mantisse, exposant, (mantisse & 1U) != 0, ecart);
    };
}

Verification decimalesAuHasard()
{
    return [](std::uint64_t i, std::string &ecart) {
        const std::uint64_t hasard = melanger(i);
        const std::uint64_t mantisse = (hasard >> 8) % (mantisseDirecteMaximale + 2);
        const int exposant = static_cast<int>(hasard % exposantsParMantisse) + plusPetitExposant;
        return verifierDecimale(mantisse, exposant, ((hasard >> 7) & 1U) != 0, ecart);
    };
}

// Les indices des mantisses de premiere à derniere - 1, avec tous leurs exposants.
Plage mantisses(std::uint64_t premiere, std::uint64_t derniere)
{
    return {premiere * exposantsParMantisse, derniere * exposantsParMantisse};
}

// --- les nombres recopiés tels quels ---

// Le texte, suivi d'un blanc puis de zéros : les formes du chemin rapide en lisent 32 octets.
struct TexteSuivi {
    std::array<char, 64> octets{};
    explicit TexteSuivi(std::string_view texte)
    {
        std::memcpy(octets.data(), texte.data(), texte.size());
        octets[texte.size()] = '\n';
    }
};

bool prisTelQuel(std::size_t (*forme)(const char *), const std::string &texte)
{
    const TexteSuivi suivi(texte);
    return forme(suivi.octets.data()) == texte.size();
}

bool refuseTelQuel(std::size_t (*forme)(const char *), const std::string &texte)
{
    const TexteSuivi suivi(texte);
    return forme(suivi.octets.data()) == 0;
}

// Un client fait de ces trois textes, chacun suivi d'un blanc, puis de zéros.
struct ClientSuivi {
    std::array<char, 64> octets{};
    std::size_t longueur = 0;
    ClientSuivi(std::string_view numero, std::string_view cagnotte, std::string_view drapeau)
    {
        for (const std::string_view texte : {numero, cagnotte, drapeau}) {
            std::memcpy(&octets[longueur], texte.data(), texte.size());
            longueur += texte.size();
            octets[longueur++] = ' ';
        }
    }
};

// Le chemin rapide, forme courante et forme complète ensemble, prend le client tout entier et
// recopie ses textes s'il doit le prendre, et le laisse sinon.
bool clientCommeAttendu(const ClientSuivi &suivi, bool pris, std::string_view numero,
                        std::string_view cagnotte, bool suspendu)
{
    const ClientTelQuel client = clientTelQuel(suivi.octets.data());
    if (!pris) {
        return client.longueur == 0;
    }
    return client.longueur == suivi.longueur && client.numero == numero &&
           client.cagnotte == cagnotte && client.suspendu == suspendu;
}

constexpr std::uint64_t unitesTellesQuelles = 100000; // la première refusée
constexpr std::uint64_t centimesParUnite = 100;

// "-12.34", ou avec un zéro de tête, "-012.34".
std::string cagnotteEnTexte(const char *avant, std::uint64_t unites, std::uint64_t centimes)
{
    std::array<char, 32> texte{};
    std::snprintf(texte.data(), texte.size(), "%s%" PRIu64 ".%02" PRIu64, avant, unites, centimes);
    return texte.data();
}

// L'indice : le signe, les unités de 0 à 100000, les centimes.
bool verifierCagnotteTelleQuelle(std::uint64_t i, std::string &ecart)
{
    const std::uint64_t centimes = i % centimesParUnite;
    const std::uint64_t unites = i / centimesParUnite % (unitesTellesQuelles + 1);
    const bool negatif = i / centimesParUnite / (unitesTellesQuelles + 1) != 0;
    const std::string texte = cagnotteEnTexte(negatif ? "-" : "", unites, centimes);
    const std::string zeroDeTete = cagnotteEnTexte(negatif ? "-0" : "0", unites, centimes);
    if (!refuseTelQuel(cagnotteTelleQuelle, zeroDeTete) ||
        !clientCommeAttendu({"1", zeroDeTete, "0"}, false, {}, {}, false)) {
        ecart = "\"" + zeroDeTete + "\" pris tel quel";
        return false;
    }
    if (unites == unitesTellesQuelles) {
        if (refuseTelQuel(cagnotteTelleQuelle, texte) &&
            clientCommeAttendu({"1", texte, "0"}, false, {}, {}, false)) {
            return true;
        }
        ecart = "\"" + texte + "\" pris tel quel";
        return false;
    }
    if (!clientCommeAttendu({"1", texte, "0"}, true, "1", texte, false)) {
        ecart = "\"" + texte + "\" : client refusé ou mal recopié";
        return false;
    }
    std::array<char, 64> attendu{};
    const int longueur = std::snprintf(attendu.data(), attendu.size(), "%.2f",
                                       static_cast<double>(std::strtof(texte.c_str(), nullptr)));
    const std::string_view redonne(attendu.data(), static_cast<std::size_t>(longueur));
    if (redonne == texte && prisTelQuel(cagnotteTelleQuelle, texte)) {
        return true;
    }
    ecart = "\"" + texte + "\" : " + (redonne == texte ? "refusé" : enTexte(texte, redonne));
    return false;
}

Verification cagnottesTellesQuelles()
{
    return verifierCagnotteTelleQuelle;
}

// L'indice d'une cagnotte : le signe, les unités, les centimes.
std::uint64_t indiceDeCagnotte(bool negatif, std::uint64_t unites)
{
    return ((negatif ? unitesTellesQuelles + 1 : 0) + unites) * centimesParUnite;
}

constexpr std::int64_t entierTelQuelRefuse = 1000000000; // 10 chiffres

// L'indice i : l'entier i - 10^9, de -10^9 à 10^9.
bool verifierEntierTelQuel(std::uint64_t i, std::string &ecart)
{
    const std::int64_t valeur = static_cast<std::int64_t>(i) - entierTelQuelRefuse;
    const std::string texte = texteDEntier(valeur);
    const std::string chiffres = valeur < 0 ? texte.substr(1) : texte;
    // Un signe plus, un zéro de tête, et -0 : "%d" ne les redonne pas.
    const std::string moinsZero = valeur == 0 ? "-0" : "+0";
    for (const std::string &autrement :
         {std::string("+").append(chiffres), std::string(valeur < 0 ? "-0" : "0").append(chiffres),
          moinsZero}) {
        if (!refuseTelQuel(entierTelQuel, autrement) ||
            !clientCommeAttendu({autrement, "1.00", "0"}, false, {}, {}, false) ||
            !clientCommeAttendu({"1", "1.00", autrement}, false, {}, {}, false)) {
            ecart = "\"" + autrement + "\" pris tel quel";
            return false;
        }
    }
    const bool recopie = valeur > -entierTelQuelRefuse && valeur < entierTelQuelRefuse;
    // En numéro, puis en drapeau : la forme courante ou la forme complète le prend.
    if (!clientCommeAttendu({texte, "1.00", "0"}, recopie, texte, "1.00", false) ||
        !clientCommeAttendu({"1", "1.00", texte}, recopie, "1", "1.00", valeur != 0)) {
        ecart = "\"" + texte + "\" : client " + (recopie ? "refusé ou mal recopié" : "pris");
        return false;
    }
    if (!recopie) {
        if (refuseTelQuel(entierTelQuel, texte)) {
            return true;
        }
        ecart = "\"" + texte + "\" pris tel quel";
        return false;
    }
    std::string lisible = texte;
    int lue = 0;
    const Prise prise = analyserEntier(lisible.data(), lue);
    if (prisTelQuel(entierTelQuel, texte) && prise.complete && lue == valeur &&
        texteDEntier(lue) == texte) {
        return true;
    }
    ecart = "\"" + texte + "\" : refusé, ou lu " + std::to_string(lue);
    return false;
}

Verification entiersTelsQuels()
{
    return verifierEntierTelQuel;
}

std::vector<Partie> parties(bool complet)
{
    // Au-delà de 2^24, le calcul direct ne s'applique plus : un peu de marge montre la relève par
    // strtof.
    constexpr std::uint64_t auDelaDesMantissesDirectes = mantisseDirecteMaximale + 4096;
    constexpr std::uint64_t zero = std::uint64_t{1} << 31; // l'indice de l'entier 0
    if (complet) {
        return {
            {"\"%.2f\" : tous les motifs de float", {{0, deuxPuissance32}}, montantsDeMotif()},
            {"\"%d\" : tous les int", {{0, deuxPuissance32}}, ecrituresDEntiers()},
            {"texte d'un int : tous les int", {{0, deuxPuissance32}}, lecturesDEntiers()},
            {"texte d'un int : signe plus et zéros de tête, de -2^24 à 2^24",
             {{zero - (1U << 24), zero + (1U << 24)}},
             lecturesDEntiersAutrementEcrits()},
            {"texte d'un int hors bornes : 2^24 de chaque côté",
             {{0, std::uint64_t{1} << 24}},
             lecturesHorsBornes()},
            {"texte d'une décimale : mantisses jusqu'à 2^24 + 4096",
             {mantisses(0, auDelaDesMantissesDirectes)},
             decimales()},
            {"cagnotte telle quelle : de -100000.99 à 100000.99",
             {{0, indiceDeCagnotte(true, unitesTellesQuelles + 1)}},
             cagnottesTellesQuelles()},
            {"entier tel quel : de -10^9 à 10^9",
             {{0, 2 * static_cast<std::uint64_t>(entierTelQuelRefuse) + 1}},
             entiersTelsQuels()},
        };
    }
    // Les indices des int de -2^20 à 2^20, et des 2^16 plus proches de chaque borne.
    const std::vector<Plage> autourDeZeroEtDesBornes = {
        {0, 1U << 16},
        {zero - (1U << 20), zero + (1U << 20)},
        {deuxPuissance32 - 65536, deuxPuissance32},
    };
    return {
        // 2^32 : la première unité que l'écriture en 32 bits ne tient plus.
        {"\"%.2f\" : binades de 2^-7, 2^-1, 2^6, 2^16, 2^17, 2^23, 2^32, 2^63, 2^64",
         {binade(120), binade(126), binade(133), binade(143), binade(144), binade(150), binade(159),
          binade(190), binade(191)},
         montantsDeMotif()},
        {"\"%.2f\" : sous-normaux et zéro, les 2^20 premiers", {{0, 1U << 20}}, montantsDeMotif()},
        {"\"%.2f\" : un million de motifs au hasard", {{0, unMillion}}, montantsAuHasard()},
        {"\"%d\" : de -2^20 à 2^20, et les bornes", autourDeZeroEtDesBornes, ecrituresDEntiers()},
        {"texte d'un int : de -2^20 à 2^20, et les bornes", autourDeZeroEtDesBornes,
         lecturesDEntiers()},
        {"texte d'un int : signe plus et zéros de tête, de -2^16 à 2^16",
         {{zero - (1U << 16), zero + (1U << 16)}},
         lecturesDEntiersAutrementEcrits()},
        {"texte d'un int hors bornes : 2^16 de chaque côté", {{0, 1U << 16}}, lecturesHorsBornes()},
        {"texte d'une décimale : mantisses jusqu'à 2^16, et autour de 2^24",
         {mantisses(0, 1U << 16),
          mantisses(mantisseDirecteMaximale - 4096, mantisseDirecteMaximale + 16)},
         decimales()},
        {"texte d'une décimale : un million au hasard", {{0, unMillion}}, decimalesAuHasard()},
        // Les bornes : 0.00 et -0.00, la plus grande cagnotte recopiée et la première refusée ;
        // les entiers autour de 0, et de part et d'autre de 10 chiffres.
        {"cagnotte telle quelle : de 0 à 999.99 et de 99000 à 100000.99, des deux signes",
         {{indiceDeCagnotte(false, 0), indiceDeCagnotte(false, 1000)},
          {indiceDeCagnotte(false, 99000), indiceDeCagnotte(false, unitesTellesQuelles + 1)},
          {indiceDeCagnotte(true, 0), indiceDeCagnotte(true, 1000)},
          {indiceDeCagnotte(true, 99000), indiceDeCagnotte(true, unitesTellesQuelles + 1)}},
         cagnottesTellesQuelles()},
        {"entier tel quel : de -2^16 à 2^16, et autour de -10^9 et 10^9",
         {{0, 1U << 16},
          {entierTelQuelRefuse - (1U << 16), entierTelQuelRefuse + (1U << 16)},
          {2 * entierTelQuelRefuse + 1 - (1U << 16), 2 * entierTelQuelRefuse + 1}},
         entiersTelsQuels()},
    };
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool complet = arguments.size() == 1 && arguments[0] == "--complet";
    if (!arguments.empty() && !complet) {
        std::fprintf(stderr, "usage : balayage [--complet]\n");
        return 2;
    }
    std::printf("balayage %s, sur %u processeurs\n", complet ? "complet" : "(extrait)",
                std::max(1U, std::thread::hardware_concurrency()));
    std::uint64_t ecarts = 0;
    for (const Partie &partie : parties(complet)) {
        ecarts += balayer(partie);
    }
    std::printf("%s\n", ecarts == 0 ? "aucun écart" : "ÉCARTS");
    return ecarts == 0 ? 0 : 1;
}

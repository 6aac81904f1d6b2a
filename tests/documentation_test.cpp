// La documentation dit ce que fait le programme : le chemin du fichier des clients et les trois
// messages, tels que le programme les écrit (attendu.h, que ses propres tests comparent octet pour
// octet), et la version du projet figurent dans le README et dans la page de manuel telle que man
// l'affiche.

#include "attendu.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#ifndef BOUTIQUE_README
#error "BOUTIQUE_README doit donner le chemin du README"
#endif
#ifndef BOUTIQUE_VERSION
#error "BOUTIQUE_VERSION doit donner la version du projet"
#endif
#ifndef BOUTIQUE_PAGE_DE_MANUEL
#error "BOUTIQUE_PAGE_DE_MANUEL doit donner le chemin de la page de manuel construite"
#endif

namespace boutique_test {
namespace {

std::string lireFichier(const char *chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// Ce qu'écrit la commande, ou rien si elle échoue.
std::string sortieDe(const std::string &commande)
{
    std::FILE *tube = ::popen(commande.c_str(), "r");
    if (tube == nullptr) {
        return {};
    }
    std::string sortie;
    std::array<char, 4096> morceau{};
    std::size_t lus = 0;
    while ((lus = std::fread(morceau.data(), 1, morceau.size(), tube)) > 0) {
        sortie.append(morceau.data(), lus);
    }
    return ::pclose(tube) == 0 ? sortie : std::string();
}

// Le texte tel qu'il se lit : sans le gras ni le souligné que le terminal reçoit par surimpression
// (un caractère, un retour arrière, le même caractère), et chaque suite de blancs réduite à une
// espace, qu'une fin de ligne ne coupe pas une phrase.
std::string telQuIlSeLit(std::string_view texte)
{
    std::string lu;
    for (const char caractere : texte) {
        if (caractere == '\b') {
            // Le dernier caractère, et tous ses octets en UTF-8 (10xxxxxx pour les suivants).
            while (!lu.empty() && (static_cast<unsigned char>(lu.back()) & 0xC0U) == 0x80U) {
                lu.pop_back();
            }
            if (!lu.empty()) {
                lu.pop_back();
            }
            continue;
        }
        const bool blanc = caractere == ' ' || caractere == '\n' || caractere == '\t';
        if (blanc) {
            if (!lu.empty() && lu.back() != ' ') {
                lu.push_back(' ');
            }
        } else {
            lu.push_back(caractere);
        }
    }
    return lu;
}

// La page telle que man l'affiche : groff (man-db, Linux) ou mandoc (macOS, BSD).
std::string pageAffichee()
{
    const std::string page = BOUTIQUE_PAGE_DE_MANUEL;
    for (const std::string &commande :
         {"groff -man -Tutf8 -P-c '" + page + "' 2>/dev/null", "mandoc -Tutf8 '" + page + "'"}) {
        const std::string sortie = sortieDe(commande);
        if (!sortie.empty()) {
            return telQuIlSeLit(sortie);
        }
    }
    return {};
}

TEST(Documentation, DitLeCheminLesMessagesEtLaVersionDuProgramme)
{
    const std::string readme = telQuIlSeLit(lireFichier(BOUTIQUE_README));
    const std::string page = pageAffichee();
    ASSERT_FALSE(readme.empty());
    if (page.empty()) {
        GTEST_SKIP() << "ni groff ni mandoc pour afficher la page de manuel";
    }
    for (const std::string_view fait :
         {std::string_view("donnee/client.txt"), erreurOuverture, erreurLecture, erreurEcriture,
          std::string_view(BOUTIQUE_VERSION)}) {
        EXPECT_NE(readme.find(fait), std::string::npos) << "le README ne dit pas : " << fait;
        EXPECT_NE(page.find(fait), std::string::npos) << "la page de manuel ne dit pas : " << fait;
    }
}

} // namespace
} // namespace boutique_test

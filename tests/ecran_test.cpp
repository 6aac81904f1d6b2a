// L'écran d'accueil, au début de chaque exécution.

#include "attendu.h"
#include "lancement.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace boutique_test {
namespace {

std::vector<std::string> lignes(const std::string &texte)
{
    std::vector<std::string> resultat;
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);) {
        resultat.push_back(ligne);
    }
    return resultat;
}

// La ligne telle qu'un terminal l'affiche, une colonne par caractère, avec un taquet de
// tabulation toutes les 8 colonnes ; un caractère UTF-8 de plusieurs octets devient un '?'.
std::string deplierTabulations(const std::string &ligne)
{
    std::string resultat;
    for (const char c : ligne) {
        const auto octet = static_cast<unsigned char>(c);
        if (c == '\t') {
            resultat.append(8 - resultat.size() % 8, ' ');
        } else if (octet >= 0xC0) {
            resultat.push_back('?');
        } else if (octet < 0x80) {
            resultat.push_back(c);
        }
    }
    return resultat;
}

TEST(Ecran, EstEcritOctetPourOctetAvantLaListe)
{
    Bac bac;
    bac.ecrireClients("");
    const Execution execution = lancer(bac);

    EXPECT_EQ(ecranAttendu.size(), 282U);
    EXPECT_EQ(execution.sortie, ecranAttendu);
    EXPECT_EQ(execution.erreur, "");
    EXPECT_EQ(execution.statut, 0);
}

TEST(Ecran, LesBarresDuMenuTombentSousLaFinDeLaRegle)
{
    Bac bac;
    bac.ecrireClients("");
    const std::vector<std::string> ecran = lignes(lancer(bac).sortie);
    ASSERT_EQ(ecran.size(), 9U);

    // Lignes 7 et 8 : les deux barres finales en colonnes 66 et 67, puis une espace.
    for (const std::size_t numeroLigne : {7U, 8U}) {
        SCOPED_TRACE("ligne " + std::to_string(numeroLigne));
        const std::string affichee = deplierTabulations(ecran[numeroLigne - 1]);
        ASSERT_EQ(affichee.size(), 68U);
        EXPECT_EQ(affichee.substr(65), "|| ");
    }
    // Le cadre du salut est aussi large que les 15 tirets qui l'entourent.
    EXPECT_EQ(ecran[2].size(), 15U);
    EXPECT_EQ(ecran[1], std::string(15, '-') + " ");
    EXPECT_EQ(ecran[5], std::string(67, '-'));
}

} // namespace
} // namespace boutique_test

/*
 * Expected program texts kept as shared constants: a screen assembled at run time around a
 * repeated dashed rule, and error messages fixed at compile time, without a trailing newline.
 */
#ifndef BOUTIQUE_TESTS_ATTENDU_H
#define BOUTIQUE_TESTS_ATTENDU_H

#include <string>
#include <string_view>

namespace boutique_test {

// L'écran d'accueil, écrit à la main : 9 lignes, 282 octets, le "é" en UTF-8.
inline const std::string regleLongue = std::string(67, '-') + "\n";
// Must stay below regleLongue, which has to be constructed before it is concatenated here. The
// literal breaks after \xA9 because a hex escape takes every hex digit that follows, so the "ca"
// of "capitulatif" would join it.
inline const std::string ecranAttendu = "\n"
                                        "--------------- \n"
                                        "|| Bonjour ! ||\n"
                                        "--------------- \n"
                                        "\n" +
                                        regleLongue +
                                        "|| Que voulez-vous faire ? \t \t \t \t \t || \n"
                                        "||\t1 : Afficher le r\xC3\xA9"
                                        "capitulatif du panier. \t \t || \n" +
                                        regleLongue;

inline constexpr std::string_view erreurOuverture = "Erreur lors de l'ouverture du fichier";
inline constexpr std::string_view erreurLecture = "Erreur lors de la lecture du fichier";
// Split for the same reason: the "c" of "criture" is a hex digit.
inline constexpr std::string_view erreurEcriture = "Erreur lors de l'\xC3\xA9"
                                                   "criture sur la sortie standard";

} // namespace boutique_test

#endif

#ifndef BOUTIQUE_TESTS_NOM_DU_CAS_H
#define BOUTIQUE_TESTS_NOM_DU_CAS_H

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace boutique_test {

template <class Cas>
concept CasNomme = requires(const Cas &cas)
{
    {
        cas.nom
        } -> std::convertible_to<const char *>;
};

// Nomme chaque test d'une table d'après le champ nom de son cas.
template <CasNomme Cas> std::string nomDuCas(const testing::TestParamInfo<Cas> &info)
{
    return info.param.nom;
}

namespace {

// GoogleTest affiche le cas d'un test qui échoue par son nom plutôt qu'octet par octet. Les cas
// sont déclarés dans l'espace anonyme de chaque fichier de test : c'est là que GoogleTest cherche
// PrintTo, d'où cet espace anonyme dans un en-tête.
template <CasNomme Cas> void PrintTo(const Cas &cas, std::ostream *flux)
{
    *flux << cas.nom;
}

} // namespace
} // namespace boutique_test

#endif

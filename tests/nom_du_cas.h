#ifndef BOUTIQUE_TESTS_NOM_DU_CAS_H
#define BOUTIQUE_TESTS_NOM_DU_CAS_H

#include <gtest/gtest.h>

#include <string>

namespace boutique_test {

// Nomme chaque test d'une table d'après le champ nom de son cas.
template <class Cas> std::string nomDuCas(const testing::TestParamInfo<Cas> &info)
{
    return info.param.nom;
}

} // namespace boutique_test

#endif

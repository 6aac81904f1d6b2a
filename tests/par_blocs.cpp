#include "par_blocs.h"

#include "liste.h"

#include <unistd.h>

#include <array>
#include <stdexcept>

namespace boutique_test {

Fichier fichierTemporaire(std::string_view contenu)
{
    Fichier fichier(std::tmpfile());
    // fwrite ne prend pas de pointeur nul, même pour zéro octet : un contenu vide n'écrit rien.
    if (!fichier ||
        (!contenu.empty() &&
         std::fwrite(contenu.data(), 1, contenu.size(), fichier.get()) != contenu.size()) ||
        std::fflush(fichier.get()) != 0) {
        throw std::runtime_error("fichier temporaire");
    }
    std::rewind(fichier.get());
    return fichier;
}

ListeurParBlocs::ListeurParBlocs(std::string_view contenu)
    : clients_(fichierTemporaire(contenu)), sortie_(fichierTemporaire())
{
}

ListeParBlocs ListeurParBlocs::lister(std::size_t taille)
{
    std::rewind(clients_.get());
    std::rewind(sortie_.get());
    if (::ftruncate(fileno(sortie_.get()), 0) != 0) {
        throw std::runtime_error("ftruncate");
    }

    ListeParBlocs resultat;
    resultat.ecrite = listerClients(clients_.get(), sortie_.get(), taille);
    resultat.erreurDeLecture = std::ferror(clients_.get()) != 0;

    std::rewind(sortie_.get());
    std::array<char, 4096> morceau{};
    std::size_t lus = 0;
    while ((lus = std::fread(morceau.data(), 1, morceau.size(), sortie_.get())) > 0) {
        resultat.liste.append(morceau.data(), lus);
    }
    return resultat;
}

} // namespace boutique_test

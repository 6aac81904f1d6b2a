#include "par_blocs.h"

#include "liste.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace boutique_test {

namespace {

struct Fermer {
    void operator()(std::FILE *fichier) const { std::fclose(fichier); }
};
using Fichier = std::unique_ptr<std::FILE, Fermer>;

// Un fichier temporaire, effacé à sa fermeture ; la liste part par write(2), il lui faut un
// vrai descripteur.
Fichier fichierTemporaire()
{
    Fichier fichier(std::tmpfile());
    if (!fichier) {
        throw std::runtime_error("tmpfile");
    }
    return fichier;
}

} // namespace

ListeParBlocs listerParBlocs(std::string_view contenu, std::size_t taille)
{
    const Fichier clients = fichierTemporaire();
    if (std::fwrite(contenu.data(), 1, contenu.size(), clients.get()) != contenu.size() ||
        std::fflush(clients.get()) != 0) {
        throw std::runtime_error("écriture du fichier des clients");
    }
    std::rewind(clients.get());
    const Fichier sortie = fichierTemporaire();

    ListeParBlocs resultat;
    resultat.ecrite = listerClients(clients.get(), sortie.get(), taille);
    resultat.erreurDeLecture = std::ferror(clients.get()) != 0;

    std::rewind(sortie.get());
    std::array<char, 4096> morceau{};
    std::size_t lus = 0;
    while ((lus = std::fread(morceau.data(), 1, morceau.size(), sortie.get())) > 0) {
        resultat.liste.append(morceau.data(), lus);
    }
    return resultat;
}

} // namespace boutique_test

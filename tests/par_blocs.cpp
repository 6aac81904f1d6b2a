/*
 * Runs listerClients on two temporary files and returns its result with the text it wrote. The
 * clients are written once, at construction; each listing goes back to their start and empties the
 * output first, so one object can list repeatedly. The two public listings differ only in the
 * source and block size they pass on.
 */
#include "par_blocs.h"

#include <unistd.h>

#include <algorithm>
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
    return listerDepuis(sourceDe(fileno(clients_.get())), taille);
}

namespace {

// Ce qu'a d'arrivé la source lue par morceaux : une seule liste se fait à la fois.
std::size_t morceauArrive = 1;

ssize_t lireUnMorceau(int descripteur, void *destination, std::size_t taille)
{
    // With 3 as the piece and 4096 asked for, at most 3 bytes come back; a piece of 0 would look
    // like end of file.
    return ::read(descripteur, destination, std::min(taille, morceauArrive));
}

} // namespace

ListeParBlocs ListeurParBlocs::listerParMorceaux(std::size_t morceau)
{
    morceauArrive = morceau;
    return listerDepuis({fileno(clients_.get()), true, lireUnMorceau}, tailleDeBloc);
}

ListeParBlocs ListeurParBlocs::listerDepuis(const Source &source, std::size_t taille)
{
    if (::lseek(fileno(clients_.get()), 0, SEEK_SET) != 0 ||
        ::ftruncate(fileno(sortie_.get()), 0) != 0) {
        throw std::runtime_error("lseek, ftruncate");
    }
    // ftruncate leaves the file offset where the previous listing ended: writing from there would
    // put zero bytes before the new list.
    std::rewind(sortie_.get());

    ListeParBlocs resultat;
    resultat.bilan = listerClients(source, sortie_.get(), taille);

    std::rewind(sortie_.get());
    std::array<char, 4096> morceau{};
    std::size_t lus = 0;
    while ((lus = std::fread(morceau.data(), 1, morceau.size(), sortie_.get())) > 0) {
        resultat.liste.append(morceau.data(), lus);
    }
    return resultat;
}

} // namespace boutique_test

#!/usr/bin/env bash
# L'installation et les paquets, tels qu'un utilisateur les reçoit : la page de manuel se rend sans
# avertissement ; cmake --install met le programme et sa page sous le préfixe, où man la trouve ;
# cpack fait l'archive .tar.gz et le .deb, qui tiennent tous deux le programme et sa page ; le
# programme du .deb, déballé, liste les clients d'un dossier à lui. Linux seulement (dpkg, man-db).
#
# Usage : bash .ci/verifier-installation.sh DOSSIER_DE_CONSTRUCTION
set -euo pipefail
construction="$(realpath "$1")"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT

echouer() {
    echo "échec : $*" >&2
    exit 1
}

avertissements="$(groff -man -ww -z "$construction/boutique.1" 2>&1)"
[[ -z "$avertissements" ]] || echouer "groff -man -ww -z boutique.1 : $avertissements"
echo "boutique.1 : groff -man -ww -z, sans avertissement"

cmake --install "$construction" --prefix "$travail/prefixe" > /dev/null
[[ -x "$travail/prefixe/bin/boutique" ]] || echouer "cmake --install : pas de bin/boutique"
page="$(MANPATH="$travail/prefixe/share/man" man -w boutique)"
[[ "$page" == "$travail/prefixe/share/man/man1/boutique.1" ]] ||
    echouer "MANPATH=PREFIXE/share/man man -w boutique : « $page »"
echo "cmake --install : bin/boutique, et man trouve $page"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construction/CMakeCache.txt")"
(cd "$construction" && cpack -G "TGZ;DEB" > /dev/null)

archive="$construction/boutique-$version-linux-$(uname -m).tar.gz"
racine="boutique-$version-linux-$(uname -m)"
contenu="$(tar tzf "$archive")"
for fichier in bin/boutique share/man/man1/boutique.1; do
    grep -qx "$racine/$fichier" <<< "$contenu" || echouer "$archive ne tient pas $racine/$fichier"
done
echo "$(basename "$archive") : bin/boutique, share/man/man1/boutique.1"

architecture="$(dpkg --print-architecture)"
deb="$construction/boutique_${version}_${architecture}.deb"
[[ -f "$deb" ]] || echouer "pas de $(basename "$deb")"
for champ in Package Version Architecture Maintainer Description Section Depends; do
    [[ -n "$(dpkg-deb -f "$deb" "$champ")" ]] || echouer "$(basename "$deb") : pas de champ $champ"
done
[[ "$(dpkg-deb -f "$deb" Package)" == boutique ]] || echouer "Package : $(dpkg-deb -f "$deb" Package)"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || echouer "Version : $(dpkg-deb -f "$deb" Version)"
[[ "$(dpkg-deb -f "$deb" Architecture)" == "$architecture" ]] ||
    echouer "Architecture : $(dpkg-deb -f "$deb" Architecture)"
dpkg-deb -x "$deb" "$travail/deb"
for fichier in usr/bin/boutique usr/share/man/man1/boutique.1; do
    [[ -f "$travail/deb/$fichier" ]] || echouer "$(basename "$deb") ne tient pas $fichier"
done
echo "$(basename "$deb") : $version, $architecture, dépend de « $(dpkg-deb -f "$deb" Depends) »"

# Le programme du paquet, lancé dans un dossier qui a son propre donnee/client.txt.
mkdir -p "$travail/magasin/donnee"
printf '1 12.5 0\n2 3 1\n' > "$travail/magasin/donnee/client.txt"
(cd "$travail/magasin" && "$travail/deb/usr/bin/boutique" < /dev/null > "$travail/sortie")
regle="$(printf '%.0s-' {1..67})"
printf '\n--------------- \n|| Bonjour ! ||\n--------------- \n\n%s\n' "$regle" > "$travail/attendu"
printf '|| Que voulez-vous faire ? \t \t \t \t \t || \n' >> "$travail/attendu"
printf '||\t1 : Afficher le r\xc3\xa9capitulatif du panier. \t \t || \n%s\n' "$regle" \
    >> "$travail/attendu"
printf 'Client 1, Cagnotte 12.50, Suspendu: Non\nClient 2, Cagnotte 3.00, Suspendu: Oui\n' \
    >> "$travail/attendu"
cmp "$travail/attendu" "$travail/sortie" || echouer "le programme du paquet n'a pas écrit la liste attendue"
echo "le programme du paquet liste les clients de son dossier, octet pour octet"

#!/usr/bin/env bash
# Vérifie qu'un programme construit sous macOS l'est pour la cible : ARM 64 bits seulement, et
# macOS 14.0 pour version minimale (minos de LC_BUILD_VERSION). Affiche ce qu'il en lit ; échoue
# sinon. macOS seulement (lipo et vtool viennent des outils de Xcode).
#
# Usage : bash .ci/verifier-cible-macos.sh PROGRAMME
set -euo pipefail
programme="$1"

architectures="$(lipo -archs "$programme")"
construction="$(vtool -show-build "$programme")"
echo "architectures : $architectures"
echo "$construction"

minimum="$(awk '$1 == "minos" { print $2 }' <<< "$construction")"
if [[ "$architectures" != arm64 ]]; then
    echo "échec : $programme est construit pour « $architectures », pas pour arm64 seul" >&2
    exit 1
fi
if [[ "$minimum" != 14.0 ]]; then
    echo "échec : $programme demande macOS « $minimum » au moins, pas 14.0" >&2
    exit 1
fi
echo "$programme : arm64, macOS 14.0 au moins, comme voulu"

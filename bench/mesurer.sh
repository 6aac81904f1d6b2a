#!/usr/bin/env bash
# Mesure le programme sur des fichiers de clients de plus en plus longs, sortie vers /dev/null :
# temps médian, clients par seconde, mémoire résidente maximale ; puis les appels write(2) et les
# allocations du tas, qui ne doivent pas croître comme le nombre de clients.
#
# Usage : bash bench/mesurer.sh [programme]      (par défaut build/boutique)
# Variables : TAILLES (nombres de clients), REPETITIONS (lancements chronométrés par taille).
# Demande bash 5 et /usr/bin/time (paquet time) ; strace et valgrind pour le second tableau.
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
programme="$(realpath "${1:-$racine/build/boutique}")"
read -r -a tailles <<< "${TAILLES:-10000 100000 1000000 10000000}"
repetitions="${REPETITIONS:-5}"
valgrind_jusqua=100000 # au-delà, valgrind est trop lent pour un banc d'essai

[[ -x "$programme" ]] || { echo "programme introuvable : $programme (construisez d'abord)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time introuvable : apt-get install time" >&2; exit 1; }
[[ -n "${EPOCHREALTIME:-}" ]] || { echo "il faut bash 5 (EPOCHREALTIME)" >&2; exit 1; }

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
mkdir "$travail/donnee"
cd "$travail" # le programme lit donnee/client.txt dans le dossier courant

# Des clients déterministes : cagnottes de 0.00 à 999.99, un client sur sept suspendu.
generer() {
    awk -v n="$1" 'BEGIN {
        for (i = 1; i <= n; i++)
            printf "%d %d.%02d %d\n", i, (i * 7919) % 1000, (i * 31) % 100, (i % 7 == 0)
    }' > donnee/client.txt
}

mediane() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '| clients | temps médian (s) | clients/s | mémoire max (Kio) |\n'
printf '| ---: | ---: | ---: | ---: |\n'
declare -A octets appels allocations
for n in "${tailles[@]}"; do
    generer "$n"
    octets[$n]=$("$programme" | wc -c) # premier lancement : met aussi le fichier en cache

    temps=()
    for ((r = 0; r < repetitions; r++)); do
        debut=$EPOCHREALTIME
        "$programme" > /dev/null
        fin=$EPOCHREALTIME
        temps+=("$(awk -v d="$debut" -v f="$fin" 'BEGIN { printf "%.6f", f - d }')")
    done
    t=$(printf '%s\n' "${temps[@]}" | mediane)

    /usr/bin/time -f %M -o rss "$programme" > /dev/null
    memoire=$(tail -n 1 rss)
    printf '| %d | %.4f | %.0f | %d |\n' "$n" "$t" "$(awk -v n="$n" -v t="$t" 'BEGIN { print n / t }')" "$memoire"

    if command -v strace > /dev/null; then
        strace -c -e trace=write -o strace "$programme" > /dev/null
        appels[$n]=$(awk '$NF == "write" { print $4 }' strace)
    fi
    if command -v valgrind > /dev/null && ((n <= valgrind_jusqua)); then
        allocations[$n]=$(valgrind "$programme" 2>&1 > /dev/null |
            sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p')
    fi
done

printf '\n| clients | octets écrits | appels write(2) | allocations du tas |\n'
printf '| ---: | ---: | ---: | ---: |\n'
for n in "${tailles[@]}"; do
    printf '| %d | %d | %s | %s |\n' "$n" "${octets[$n]}" "${appels[$n]:--}" "${allocations[$n]:--}"
done

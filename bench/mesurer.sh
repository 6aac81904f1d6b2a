#!/usr/bin/env bash
# Mesure le programme sur des fichiers de clients de plus en plus longs, sortie vers /dev/null :
# temps médian, clients par seconde, mémoire résidente maximale ; puis les appels write(2) et les
# allocations du tas, qui ne doivent pas croître comme le nombre de clients.
#
# Usage : bash bench/mesurer.sh [programme...]      (par défaut build/boutique)
# Plusieurs programmes (deux versions, par exemple) sont mesurés côte à côte, sur les mêmes
# fichiers, leurs lancements alternés pour que la machine soit la même pour tous.
# Variables : TAILLES (nombres de clients), REPETITIONS (lancements chronométrés par taille).
# Demande bash 5 et /usr/bin/time (paquet time) ; strace et valgrind pour le second tableau.
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
(($# > 0)) || set -- "$racine/build/boutique"
programmes=()
for p in "$@"; do
    [[ -x "$p" ]] || { echo "programme introuvable : $p (construisez d'abord)" >&2; exit 1; }
    programmes+=("$(realpath "$p")")
done
read -r -a tailles <<< "${TAILLES:-10000 100000 1000000 10000000}"
repetitions="${REPETITIONS:-5}"
valgrind_jusqua=100000 # au-delà, valgrind est trop lent pour un banc d'essai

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

# Une ligne de tableau ; la colonne du programme n'apparaît que s'il y en a plusieurs.
ligne() { # clients programme colonnes...
    local n="$1" p="$2"
    shift 2
    if ((${#programmes[@]} > 1)); then
        printf '| %s | %s |' "$n" "$p"
    else
        printf '| %s |' "$n"
    fi
    printf ' %s |' "$@"
    printf '\n'
}

ligne clients programme 'temps médian (s)' 'clients/s' 'mémoire max (Kio)'
ligne ---: --- ---: ---: ---:
declare -A octets appels allocations
for n in "${tailles[@]}"; do
    generer "$n"
    declare -A temps=()
    for p in "${programmes[@]}"; do
        octets[$n,$p]=$("$p" | wc -c) # premier lancement : met aussi le fichier en cache
        temps[$p]=""
    done
    for ((r = 0; r < repetitions; r++)); do
        for p in "${programmes[@]}"; do
            debut=$EPOCHREALTIME
            "$p" > /dev/null
            fin=$EPOCHREALTIME
            temps[$p]+="$(awk -v d="$debut" -v f="$fin" 'BEGIN { printf "%.6f", f - d }') "
        done
    done
    for p in "${programmes[@]}"; do
        t=$(tr ' ' '\n' <<< "${temps[$p]}" | grep . | mediane)
        /usr/bin/time -f %M -o rss "$p" > /dev/null
        memoire=$(tail -n 1 rss)
        ligne "$n" "$p" "$(printf '%.4f' "$t")" \
            "$(awk -v n="$n" -v t="$t" 'BEGIN { printf "%.0f", n / t }')" "$memoire"

        if command -v strace > /dev/null; then
            strace -c -e trace=write -o strace "$p" > /dev/null
            appels[$n,$p]=$(awk '$NF == "write" { print $4 }' strace)
        fi
        if command -v valgrind > /dev/null && ((n <= valgrind_jusqua)); then
            allocations[$n,$p]=$(valgrind "$p" 2>&1 > /dev/null |
                sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p')
        fi
    done
    unset temps
done

printf '\n'
ligne clients programme 'octets écrits' 'appels write(2)' 'allocations du tas'
ligne ---: --- ---: ---: ---:
for n in "${tailles[@]}"; do
    for p in "${programmes[@]}"; do
        ligne "$n" "$p" "${octets[$n,$p]}" "${appels[$n,$p]:--}" "${allocations[$n,$p]:--}"
    done
done

#!/usr/bin/env bash
# Mesure le programme à côté de l'étalon (bench/reference.c : la conception décrite, en C simple,
# un fscanf et un printf par client), sur le fichier fourni avec le projet puis sur des fichiers
# de clients de plus en plus longs, sortie vers /dev/null, dans un tube que lit cat, puis dans un
# fichier ordinaire : temps médian, clients par seconde, mémoire résidente maximale, et le rapport
# du temps de chaque programme à celui de l'étalon, médiane des rapports lancement par lancement ;
# dans un fichier, le rapport à cat de la même liste dans le même fichier. Puis les octets écrits
# (et s'ils sont ceux de l'étalon), les appels read(2) et write(2) et les allocations du tas.
#
# Usage : bash bench/mesurer.sh [programme...]      (par défaut build/boutique)
# Plusieurs programmes (deux versions, par exemple) sont mesurés côte à côte, sur les mêmes
# fichiers ; les lancements de tous, étalon compris, alternent, pour que la machine soit la même
# pour tous. L'étalon est compilé ici par ${CC:-cc} -O2.
# Variables : TAILLES (nombres de clients des fichiers générés), ATYPIQUES (celui du fichier de
# clients atypiques, exposants, hexadécimal, nombres longs, chaque blanc ; 0 pour s'en passer),
# REPETITIONS (lancements chronométrés par fichier généré), REPETITIONS_FOURNI (sur le fichier
# fourni, où le lancement du processus domine et où il faut beaucoup de mesures), FICHIERS (le
# dossier du fichier de sortie : /dev/shm, un tmpfs, là où il existe ; le dossier de travail sinon).
# Demande bash 5 et /usr/bin/time (paquet time) ; strace et valgrind pour le second tableau.
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
(($# > 0)) || set -- "$racine/build/boutique"
programmes=()
declare -A noms # le nom de chaque programme dans les tableaux : tel que donné
for p in "$@"; do
    [[ -x "$p" ]] || { echo "programme introuvable : $p (construisez d'abord)" >&2; exit 1; }
    programmes+=("$(realpath "$p")")
    noms[$(realpath "$p")]="$p"
done
read -r -a tailles <<< "${TAILLES:-10000 100000 2000000 10000000}"
atypiques="${ATYPIQUES:-1000000}" # 0 : pas de fichier de clients atypiques
repetitions="${REPETITIONS:-5}"
repetitions_fourni="${REPETITIONS_FOURNI:-300}"
valgrind_jusqua=100000 # au-delà, valgrind est trop lent pour un banc d'essai

[[ -x /usr/bin/time ]] || { echo "/usr/bin/time introuvable : apt-get install time" >&2; exit 1; }
[[ -n "${EPOCHREALTIME:-}" ]] || { echo "il faut bash 5 (EPOCHREALTIME)" >&2; exit 1; }

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
etalon="$travail/etalon"
"${CC:-cc}" -std=c99 -O2 -o "$etalon" "$racine/bench/reference.c"
tous=("${programmes[@]}" "$etalon")
noms[$etalon]="étalon (fscanf + printf)"
mkdir "$travail/donnee"
cd "$travail" # les programmes lisent donnee/client.txt dans le dossier courant
dossierDesFichiers="${FICHIERS:-}"
if [[ -z "$dossierDesFichiers" ]]; then
    if [[ -d /dev/shm && -w /dev/shm ]]; then dossierDesFichiers=/dev/shm; else dossierDesFichiers="$travail"; fi
fi
fichierDeSortie="$(mktemp "$dossierDesFichiers/boutique-liste-XXXXXX")"
trap 'rm -rf "$travail" "$fichierDeSortie"' EXIT

# Des clients déterministes : cagnottes de 0.00 à 999.99, un client sur sept suspendu.
generer() {
    if [[ "$1" == *atypiques ]]; then
        genererAtypiques "${1%% *}"
        return
    fi
    awk -v n="$1" 'BEGIN {
        for (i = 1; i <= n; i++)
            printf "%d %d.%02d %d\n", i, (i * 7919) % 1000, (i * 31) % 100, (i % 7 == 0)
    }' > donnee/client.txt
}

# Des clients qu'aucune boutique n'écrirait ainsi, mais que la liste lit : exposants,
# hexadécimal, signes plus et zéros de tête, nombres longs, une ou trois décimales, et chaque blanc.
genererAtypiques() {
    awk -v n="$1" 'BEGIN {
        split("1.5e2|0x1.8p1|+0012.50|12.5|-3|1234567.891|0.125|25E-2|000000000000000007.75|1e-3", c, "|")
        split(" |\t|\r\n|\v|\f|  \n", b, "|")
        for (i = 1; i <= n; i++)
            printf "%s%d%s%s%s%d%s", (i % 3 == 0 ? "+000" : ""), i, b[i % 6 + 1], c[i % 10 + 1],
                b[(i + 1) % 6 + 1], (i % 7 == 0) * (i % 11), b[(i + 2) % 6 + 1]
    }' > donnee/client.txt
}

mediane() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

enLignes() { # "mesures séparées par des blancs"
    tr ' ' '\n' <<< "$1" | grep .
}

# La médiane des rapports, lancement par lancement, des mesures de $1 à celles de $2.
rapportAuxMesures() {
    paste <(enLignes "$1") <(enLignes "$2") | awk '{ print $1 / $2 }' | mediane
}

ligne() { # colonnes...
    printf '|'
    printf ' %s |' "$@"
    printf '\n'
}

# Les fichiers mesurés : le fichier fourni, puis un fichier généré par taille.
cas=(fourni "${tailles[@]}")
((atypiques > 0)) && cas+=("$atypiques atypiques")

echo "Temps, sortie vers /dev/null, puis dans un tube lu par cat (le tube compris), puis dans un"
echo "fichier ordinaire de $dossierDesFichiers ; rapport : médiane, lancement par lancement, du temps"
echo "du programme sur celui de l'étalon lancé juste après ; dans un fichier, sur celui de cat de la"
echo "même liste dans le même fichier, lancé au même tour."
echo
ligne clients programme 'temps médian (s)' 'clients/s' 'mémoire max (Kio)' 'temps / étalon' \
    'par un tube (s)' 'temps / étalon, par un tube' 'dans un fichier (s)' \
    'temps / cat de la liste, dans un fichier'
ligne ---: --- ---: ---: ---: ---: ---: ---: ---: ---:
declare -A octets identique lectures ecritures allocations clients taillesLues
for c in "${cas[@]}"; do
    if [[ "$c" == fourni ]]; then
        cp "$racine/donnee/client.txt" donnee/client.txt
        n=$(wc -l < donnee/client.txt)
        clients[$c]="$n (fourni)"
        r_max=$repetitions_fourni
    else
        generer "$c"
        n=${c%% *}
        clients[$c]=$c
        r_max=$repetitions
    fi
    taillesLues[$c]=$(wc -c < donnee/client.txt)
    "$etalon" > attendu # premier lancement : met aussi le fichier en cache
    declare -A temps=() tempsTube=() tempsFichier=()
    for p in "${tous[@]}"; do
        "$p" > sortie || true
        octets[$c,$p]=$(wc -c < sortie)
        if cmp -s sortie attendu; then identique[$c,$p]=oui; else identique[$c,$p]=NON; fi
        temps[$p]=""
        tempsTube[$p]=""
        tempsFichier[$p]=""
    done
    tempsCat=""
    for ((r = 0; r < r_max; r++)); do
        for p in "${tous[@]}"; do
            debut=$EPOCHREALTIME
            "$p" > /dev/null
            fin=$EPOCHREALTIME
            "$p" | cat > /dev/null
            finTube=$EPOCHREALTIME
            "$p" > "$fichierDeSortie"
            finFichier=$EPOCHREALTIME
            temps[$p]+="$(awk -v d="$debut" -v f="$fin" 'BEGIN { printf "%.6f", f - d }') "
            tempsTube[$p]+="$(awk -v d="$fin" -v f="$finTube" 'BEGIN { printf "%.6f", f - d }') "
            tempsFichier[$p]+="$(awk -v d="$finTube" -v f="$finFichier" 'BEGIN { printf "%.6f", f - d }') "
        done
        debut=$EPOCHREALTIME
        cat attendu > "$fichierDeSortie"
        fin=$EPOCHREALTIME
        tempsCat+="$(awk -v d="$debut" -v f="$fin" 'BEGIN { printf "%.6f", f - d }') "
    done
    for p in "${tous[@]}"; do
        t=$(enLignes "${temps[$p]}" | mediane)
        rapport=$(rapportAuxMesures "${temps[$p]}" "${temps[$etalon]}")
        tTube=$(enLignes "${tempsTube[$p]}" | mediane)
        rapportTube=$(rapportAuxMesures "${tempsTube[$p]}" "${tempsTube[$etalon]}")
        tFichier=$(enLignes "${tempsFichier[$p]}" | mediane)
        rapportFichier=$(rapportAuxMesures "${tempsFichier[$p]}" "$tempsCat")
        /usr/bin/time -f %M -o rss "$p" > /dev/null
        memoire=$(tail -n 1 rss)
        ligne "${clients[$c]}" "${noms[$p]}" "$(printf '%.5f' "$t")" \
            "$(awk -v n="$n" -v t="$t" 'BEGIN { printf "%.0f", n / t }')" "$memoire" \
            "$(printf '%.3f' "$rapport")" "$(printf '%.5f' "$tTube")" \
            "$(printf '%.3f' "$rapportTube")" "$(printf '%.5f' "$tFichier")" \
            "$(printf '%.3f' "$rapportFichier")"

        if command -v strace > /dev/null; then
            strace -c -e trace=read,write -o strace "$p" > /dev/null
            lectures[$c,$p]=$(awk '$NF == "read" { print $4 }' strace)
            ecritures[$c,$p]=$(awk '$NF == "write" { print $4 }' strace)
        fi
        if command -v valgrind > /dev/null && ((n <= valgrind_jusqua)); then
            allocations[$c,$p]=$(valgrind "$p" 2>&1 > /dev/null |
                sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p')
        fi
    done
    unset temps tempsTube tempsFichier
done

echo
ligne clients programme 'octets lus' 'octets écrits' 'mêmes octets que l’étalon' \
    'appels read(2)' 'appels write(2)' 'allocations du tas'
ligne ---: --- ---: ---: :---: ---: ---: ---:
for c in "${cas[@]}"; do
    for p in "${tous[@]}"; do
        ligne "${clients[$c]}" "${noms[$p]}" "${taillesLues[$c]}" "${octets[$c,$p]}" \
            "${identique[$c,$p]}" "${lectures[$c,$p]:--}" "${ecritures[$c,$p]:--}" \
            "${allocations[$c,$p]:--}"
    done
done

#!/usr/bin/env bash
# Lance les tests d'un dossier de construction dans un espace de montage privé dont /dev n'a pas
# de full, comme sur macOS : aucun test ne doit en dépendre, hormis ceux qui le disent et
# s'écartent. Linux seulement, et en root (unshare, mount).
#
# Usage : bash .ci/sans-dev-full.sh DOSSIER_DE_CONSTRUCTION
set -euo pipefail
construction="$(realpath "$1")"

exec unshare --mount --propagation private bash -euo pipefail -c '
    dev="$(mktemp -d)"
    mount -t tmpfs -o mode=755 tmpfs "$dev"
    for noeud in null zero random urandom tty; do
        touch "$dev/$noeud"
        mount --bind "/dev/$noeud" "$dev/$noeud"
    done
    mkdir "$dev/pts" "$dev/shm"
    # Les pseudo-terminaux des tests : une instance de devpts à elle, et ptmx qui y mène.
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$dev/pts"
    ln -s pts/ptmx "$dev/ptmx"
    mount --bind /dev/shm "$dev/shm"
    ln -s /proc/self/fd "$dev/fd"
    ln -s /proc/self/fd/0 "$dev/stdin"
    ln -s /proc/self/fd/1 "$dev/stdout"
    ln -s /proc/self/fd/2 "$dev/stderr"
    mount --move "$dev" /dev
    if [[ -e /dev/full ]]; then
        echo "échec : /dev/full est encore là" >&2
        exit 1
    fi
    ctest --test-dir "$1" --output-on-failure
' _ "$construction"

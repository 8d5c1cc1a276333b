#!/usr/bin/env bash
# Runs an installed program through one dialogue and fails unless it sorted
# the typed line. Usage: rozmowa.sh PROGRAM
set -euo pipefail

wyjscie=$(printf '3 x1 2\n\n' | "$1")
if [[ $wyjscie != *$'Zawartość tablicy posortowanej: \e[1;32;40m1 2 3 '* ]]; then
    printf '%s did not sort 3 1 2; it wrote:\n%s\n' "$1" "$wyjscie" >&2
    exit 1
fi

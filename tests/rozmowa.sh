#!/usr/bin/env bash
# Runs an installed program through the README's session, the typed line and
# ENTER on its input, and fails unless it wrote that session.
# Usage: rozmowa.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/../scripts/sesja-readme.sh"

wyjscie=$(mktemp)
trap 'rm -f "$wyjscie"' EXIT
printf '%s\n\n' "$wiersz_sesji" | "$1" >"$wyjscie"
if ! sprawdz_sesje "$wyjscie"; then
    printf "%s did not write the README's session; it wrote:\n" "$1" >&2
    cat "$wyjscie" >&2
    exit 1
fi

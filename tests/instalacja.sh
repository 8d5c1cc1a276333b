#!/usr/bin/env bash
# Installs the build into a temporary prefix, runs the installed program
# through one dialogue, renders its manual page, which must raise no
# warning, and finds the licence beside it. Usage: instalacja.sh BUILD_DIR
set -euo pipefail

budowa=$1
prefiks=$(mktemp -d)
trap 'rm -rf "$prefiks"' EXIT

cmake --install "$budowa" --prefix "$prefiks" >/dev/null

bash "$(dirname "$0")/rozmowa.sh" "$prefiks/bin/sortowanie-babelkowe"

strona="$prefiks/share/man/man1/sortowanie-babelkowe.1.gz"
# The page is Polish, so it is rendered for a UTF-8 terminal.
ostrzezenia=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$strona" 2>&1 >"$prefiks/strona.txt")
if [[ -n $ostrzezenia ]]; then
    printf 'man -l warned about the manual page:\n%s\n' "$ostrzezenia" >&2
    exit 1
fi
for sekcja in NAZWA SKŁADNIA OPIS 'STATUS WYJŚCIA' PRZYKŁAD; do
    grep -q "^$sekcja\$" "$prefiks/strona.txt" || { echo "the manual page has no section $sekcja" >&2; exit 1; }
done
grep -q '^License: Expat$' "$prefiks/share/doc/sortowanie-babelkowe/copyright" ||
    { echo "no licence in share/doc/sortowanie-babelkowe/copyright" >&2; exit 1; }
echo "installed program, manual page and licence: OK"

#!/usr/bin/env bash
# Installs the build into a temporary prefix, runs the installed program
# through the README's session, renders its manual page, which must raise no
# warning and show that session as its example, and finds the licence beside
# it. Usage: instalacja.sh BUILD_DIR
set -euo pipefail
shopt -s inherit_errexit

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
    grep -qxF -- "$sekcja" "$prefiks/strona.txt" || { echo "the manual page has no section $sekcja" >&2; exit 1; }
done
# Its example is the README's session without the empty lines, line for line,
# as text: quoted, so that no * or [ in it counts as a pattern.
. "$(dirname "$0")/../scripts/sesja-readme.sh"
przyklad=$(sesja_z_readme | grep .)
strona=$(sed 's/^ *//; s/ *$//' "$prefiks/strona.txt")
if [[ $'\n'$strona$'\n' != *$'\n'"$przyklad"$'\n'* ]]; then
    printf "the manual page's example is not the README's session without its empty lines:\n%s\n" "$przyklad" >&2
    exit 1
fi
grep -q '^License: Expat$' "$prefiks/share/doc/sortowanie-babelkowe/copyright" ||
    { echo "no licence in share/doc/sortowanie-babelkowe/copyright" >&2; exit 1; }
echo "installed program, manual page and licence: OK"

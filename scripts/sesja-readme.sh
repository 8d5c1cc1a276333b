# The README's session, for the scripts and tests that hold the program, its
# picture and its manual page to it: the line a person types, the session
# as a terminal shows it, and the check of a program's output. Sourced.

# Absolute, so that a document's `cd` cannot lose it.
readme_sesji=$(realpath -- "$(dirname "${BASH_SOURCE[0]}")/../README.md")

# The line typed at the prompt in the README's session.
wiersz_sesji='5 3 x8 -1'

# Text without trailing spaces and empty lines at its end: an editor may
# drop the first, and a terminal has no way of showing either.
bez_koncowek() { sed 's/ *$//' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }

# The README's session as text, the typed line included.
sesja_z_readme() {
    awk '/^## A session/ { w = 1 } w && /^```$/ { exit } p { print } w && /^```text$/ { p = 1 }' "$readme_sesji" |
        bez_koncowek
}

# What the program writes for that line: the session without the line the
# terminal echoed as the person typed it.
wyjscie_z_readme() {
    sesja_z_readme | awk -v w="$wiersz_sesji" '!pominiety && $0 == w { pominiety = 1; next } { print }'
}

# Holds a program's output, in the file $1, to the README's session, from
# the two empty lines above its last title on, less the colours. Status 2
# where the output has no coloured title (the program did not run), 1 with
# the difference on standard error where it wrote another session, 3 where
# the README or the output could not be read. Callers test its status, which
# turns off set -e inside, so each step says itself whether it failed.
sprawdz_sesje() {
    local oczekiwane tytul wyjscie wypisane
    oczekiwane=$(wyjscie_z_readme) && tytul=$(grep -m 1 . <<<"$oczekiwane") &&
        wyjscie=$(tr -d '\0' <"$1") || return 3
    [[ $wyjscie == *$'\e['*"m$tytul"* ]] || return 2
    wypisane=$(sed 's/\x1b\[[0-9;]*m//g' "$1" |
        awk -v t="$tytul" '{ w[NR] = $0 } $0 == t { ostatni = NR } END { for (i = ostatni - 2; i <= NR; i++) print w[i] }' |
        bez_koncowek) || return 3
    diff -u --label "what the README's session shows" --label 'what the program wrote' \
        <(printf '%s\n' "$oczekiwane") <(printf '%s\n' "$wypisane") >&2 || return 1
}

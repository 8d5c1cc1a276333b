#!/usr/bin/env bash
# scripts/uruchom-dokument runs a document's shell blocks as a reader types
# them: every command, in order, in one shell; a failing one stops the run
# with the document's line; the program's output is held to the README's
# session; a block marked as not run is skipped and said so.
# Usage: uruchom-dokument.sh PROGRAM
set -euo pipefail

skrypt=$(realpath "$(dirname "$0")/../scripts/uruchom-dokument")
program=$(realpath "$1")
roboczy=$(mktemp -d)
trap 'rm -rf "$roboczy"' EXIT

# A stand-in for the program whose sorted table is wrong.
{
    printf '#!/bin/sh\n'
    printf "%q " "$program"
    printf '| sed "s/-1 3 5 8/-1 3 8 5/"\n'
} >"$roboczy/zly-program"
chmod +x "$roboczy/zly-program"

# Usage: uruchom DOCUMENT_TEXT. Runs the document; its output goes to
# $roboczy/wynik.
uruchom() {
    printf '%s\n' "$1" >"$roboczy/dokument.md"
    "$skrypt" "$roboczy/dokument.md" >"$roboczy/wynik" 2>&1
}
niepowodzenie() {
    printf '%s\n' "$1" "it printed:" >&2
    cat "$roboczy/wynik" >&2
    exit 1
}
zawiera() { grep -qxF -- "$1" "$roboczy/wynik" || niepowodzenie "no line: $1"; }

# Line 4 goes on in line 5; the cd carries over to line 6; the program's
# session is checked; the marked block is skipped and the text block left.
uruchom "# A document
\`\`\`sh
cd $roboczy
echo one \\
  two >wynik-polecenia
[[ \$(<wynik-polecenia) == 'one two' ]]
$program
\`\`\`
<!-- not run: it addresses another machine -->
\`\`\`sh
false
\`\`\`
\`\`\`text
false
\`\`\`" || niepowodzenie "a document whose commands all pass failed"
sed -i 's/ in [0-9]* s:/:/' "$roboczy/wynik"
zawiera "$roboczy/dokument.md:4    ok: echo one   two >wynik-polecenia"
zawiera "$roboczy/dokument.md:7    ok, the README's session: $program"
zawiera "$roboczy/dokument.md:10   skipped, not run: it addresses another machine"
zawiera "$roboczy/dokument.md: 4 commands run, 1 blocks skipped"

# A list whose first command fails fails the run, and nothing after it runs.
uruchom "\`\`\`sh
true
false && true
touch $roboczy/nie-powinno-byc
\`\`\`" && niepowodzenie "a failing command passed"
zawiera "$roboczy/dokument.md:3: this command failed with exit status 1:"
[[ ! -e $roboczy/nie-powinno-byc ]] || niepowodzenie "a command after the failing one ran"

# Each document has a shell of its own, which starts at the top of the
# repository: a command that sets the runner's own variables and leaves for
# another folder changes nothing for the runner or for the next document,
# both named from the folder the runner was started in.
printf '%s\n' '```sh' 'cd / && roboczy=/nie sciezka=/nie dokument=/nie tekst= status=1 znacznik= POWLOKA=' '```' \
    >"$roboczy/pierwszy.md"
printf '%s\n' '```sh' '[[ -x scripts/uruchom-dokument ]]' '```' >"$roboczy/drugi.md"
(cd "$roboczy" && "$skrypt" pierwszy.md drugi.md) >"$roboczy/wynik" 2>&1 ||
    niepowodzenie "a command that set the runner's variables and left its folder broke the run"
sed -i 's/ in [0-9]* s:/:/' "$roboczy/wynik"
zawiera "drugi.md:2    ok: [[ -x scripts/uruchom-dokument ]]"
zawiera "drugi.md: 1 commands run, 0 blocks skipped"

uruchom "\`\`\`sh
$roboczy/zly-program
\`\`\`" && niepowodzenie "a program that wrote another session passed"
zawiera "$roboczy/dokument.md:2: the program did not write the README's session:"
zawiera "+Zawartość tablicy posortowanej: -1 3 8 5"
echo "the documents' commands run as written: OK"

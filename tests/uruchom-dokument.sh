#!/usr/bin/env bash
# scripts/uruchom-dokument runs a document's shell blocks as a reader types
# them: every command, in order, in one shell; a failing one stops the run
# with the document's line; the program's output is held to the README's
# session; a block marked as not run is skipped and said so. It runs what a
# renderer shows as a shell block and nothing else, fails a document whose
# blocks it cannot place, and ends all it started when it is ended.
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

# Usage: uruchom DOCUMENT_TEXT. Runs the document, with a descriptor of the
# caller's, 9, that its shell must not get; the output goes to
# $roboczy/wynik.
uruchom() {
    printf '%s\n' "$1" >"$roboczy/dokument.md"
    "$skrypt" "$roboczy/dokument.md" >"$roboczy/wynik" 2>&1 9</dev/null
}
niepowodzenie() {
    printf '%s\n' "$1" "it printed:" >&2
    cat "$roboczy/wynik" >&2
    exit 1
}
zawiera() { grep -qxF -- "$1" "$roboczy/wynik" || niepowodzenie "no line: $1"; }

# Line 4 goes on in line 5; the cd carries over to line 6; the caller's
# descriptor is not there; the program's session is checked; the marked
# block is skipped and the text block left.
uruchom "# A document
\`\`\`sh
cd $roboczy
echo one \\
  two >wynik-polecenia
[[ \$(<wynik-polecenia) == 'one two' ]]
[[ ! -e /dev/fd/9 ]]
$program
command -v $program
\`\`\`
<!-- not run: it addresses another machine -->
\`\`\`sh
false
\`\`\`
<!-- not run: it addresses another machine -->
1. \`\`\`sh
   false
   \`\`\`
\`\`\`text
false
\`\`\`" || niepowodzenie "a document whose commands all pass failed"
sed -i 's/ in [0-9]* s:/:/' "$roboczy/wynik"
zawiera "$roboczy/dokument.md:4    ok: echo one   two >wynik-polecenia"
zawiera "$roboczy/dokument.md:8    ok, the README's session: $program"
zawiera "$roboczy/dokument.md:9    ok: command -v $program"
zawiera "$roboczy/dokument.md:12   skipped, not run: it addresses another machine"
zawiera "$roboczy/dokument.md:16   skipped, not run: it addresses another machine"
zawiera "$roboczy/dokument.md: 6 commands run, 2 blocks skipped"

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
# --pokaz prints a document's name as it is, whatever it holds.
nazwa='a;|e&\1.md'
cp "$roboczy/drugi.md" "$roboczy/$nazwa"
(cd "$roboczy" && "$skrypt" --pokaz "$nazwa") >"$roboczy/wynik" 2>&1 || niepowodzenie "--pokaz failed"
zawiera "$nazwa:2"$'\t''[[ -x scripts/uruchom-dokument ]]'

uruchom "\`\`\`sh
$roboczy/zly-program
\`\`\`" && niepowodzenie "a program that wrote another session passed"
zawiera "$roboczy/dokument.md:2: the program did not write the README's session:"
zawiera "+Zawartość tablicy posortowanej: -1 3 8 5"

# What a renderer shows as a shell block runs, and nothing else: blocks in a
# list item and in a block quote do, not a block in an HTML comment, not a
# ```sh line in a longer fence of text, not the prose after a block closed
# at another indentation; an indented block's lines lose the fence's
# indentation where they have it, and keep the rest.
uruchom "\`\`\`sh
cd $roboczy
echo widoczny >>uruchomione
\`\`\`

1. In a list:

   \`\`\`sh
   echo w-liscie >>uruchomione
   \`\`\`

> \`\`\`sh
> echo w-cytacie >>uruchomione
> \`\`\`

<!--
\`\`\`sh
echo z-komentarza >>uruchomione
\`\`\`
-->
\`\`\`\`text
\`\`\`sh
echo z-tekstu >>uruchomione
\`\`\`
\`\`\`\`
  \`\`\`sh
  echo zamkniety-inaczej >>uruchomione
\`\`\`
false
   ~~~sh
 echo jedna-spacja >>uruchomione
      echo szesc-spacji >>uruchomione
   ~~~" || niepowodzenie "a document whose shown blocks all pass failed"
uruchomione=$(<"$roboczy/uruchomione")
[[ $uruchomione == $'widoczny\nw-liscie\nw-cytacie\nzamkniety-inaczej\njedna-spacja\nszesc-spacji' ]] ||
    niepowodzenie "these ran: ${uruchomione//$'\n'/, }"
sed -i 's/ in [0-9]* s:/:/' "$roboczy/wynik"
zawiera "$roboczy/dokument.md:31   ok: echo jedna-spacja >>uruchomione"
zawiera "$roboczy/dokument.md:32   ok:    echo szesc-spacji >>uruchomione"

# A document the runner cannot read as a renderer does, or a program that
# wrote no session, fails the run, which names the line; nothing runs before
# a fault the reading finds.
printf '#!/bin/sh\n' >"$roboczy/sortowanie-babelkowe"
chmod +x "$roboczy/sortowanie-babelkowe"
# Each case: the line and message, then the document, its lines split at |.
dotyk="touch $roboczy/nie-powinno-byc"
przypadki=(
    "3: the block ends in a command that goes on with a backslash"
    "\`\`\`sh|$dotyk|echo a \\|\`\`\`"
    "1: a fenced block that never closes, which runs to the end of the document"
    "\`\`\`sh|$dotyk"
    "2: this command starts the program, but its output holds no session of it:"
    "\`\`\`sh|$roboczy/sortowanie-babelkowe|$dotyk|\`\`\`"
    "2: this command starts the program, but its output holds no session of it:"
    "\`\`\`sh|timeout -k 3 5 nice -n 2 $roboczy/\\sortowanie-babelkowe>/dev/null|$dotyk|\`\`\`"
    "2: this command failed with exit status 1:"
    "\`\`\`&#115;h|false|\`\`\`"
    "2: the document's shell ended in this command, with exit status 0:"
    "\`\`\`sh|exit 0|$dotyk|\`\`\`"
    "2: the document's shell ended in this command, with exit status 0:"
    "\`\`\`sh|exec true|$dotyk|\`\`\`"
    "3: this command starts the program, but its output holds no session of it:"
    "\`\`\`sh|b=$roboczy|\$b/sortowanie-babelkowe|$dotyk|\`\`\`"
    "1: a block marked bash, which the runner does not run: mark a block to type sh, and one not to type text"
    "\`\`\`bash|$dotyk|\`\`\`"
    "1: a marker the runner cannot read: write <!-- not run: WHY --> or <!-- not run under emulation: WHY -->"
    "<!--not run: elsewhere-->|\`\`\`sh|$dotyk|\`\`\`"
    "1: a not-run marker that stands before no shell block"
    "<!-- not run: elsewhere -->||Text.||\`\`\`sh|$dotyk|\`\`\`"
    "2: a line that goes on with a backslash holds a #, and bash does not go on with a comment: move the comment to a line of its own"
    "\`\`\`sh|true # check \\|false|\`\`\`"
)
for ((i = 0; i < ${#przypadki[@]}; i += 2)); do
    uruchom "${przypadki[i + 1]//|/$'\n'}" && niepowodzenie "this passed: ${przypadki[i + 1]}"
    zawiera "$roboczy/dokument.md:${przypadki[i]}"
    [[ ! -e $roboczy/nie-powinno-byc ]] || niepowodzenie "a command ran: ${przypadki[i + 1]}"
done

# A document's command that runs the runner on another document holds that
# one to the same rules.
printf '%s\n' '```sh' 'exit 0' '```' >"$roboczy/wewnetrzny.md"
uruchom "\`\`\`sh
$skrypt $roboczy/wewnetrzny.md
\`\`\`" && niepowodzenie "a document that exits passed, run from a document's command"
zawiera "$roboczy/wewnetrzny.md:2: the document's shell ended in this command, with exit status 0:"

# Where a renderer shows no shell block, nothing runs and the run passes: a
# fence under HTML that an empty line has not ended, a carriage return that
# ends a line and a block, a byte-order mark before a comment.
przypadki=(
    "<div>|\`\`\`sh|$dotyk|\`\`\`|</div>"
    "<template title=\">\">|\`\`\`sh|$dotyk|\`\`\`|</template>"
    "~~~sh|true "$'\r~~~\r<!--\r'";$dotyk #|~~~|-->"
    $'\xef\xbb\xbf'"<!--|\`\`\`sh|$dotyk|\`\`\`|-->"
)
for przypadek in "${przypadki[@]}"; do
    uruchom "${przypadek//|/$'\n'}" || niepowodzenie "this failed: $przypadek"
    [[ ! -e $roboczy/nie-powinno-byc ]] || niepowodzenie "a command ran: $przypadek"
done

# A process a command left holding its output holds the run 5 s at most,
# and lives on, its output shown, as at a terminal.
uruchom "\`\`\`sh
(sleep 6; echo late; touch $roboczy/zyl) &
sleep 2; [[ -e $roboczy/zyl ]]
\`\`\`" || niepowodzenie "a process a command left holding its output held the run or died"
zawiera late

# The scripts it writes run a document on a system with bash, coreutils,
# sed, grep, diff and awk alone, as the runner itself does, and fail there at
# the same line.
mkdir "$roboczy/zapisane" "$roboczy/bin"
for narzedzie in bash env sed grep diff awk mktemp realpath dirname rm tee tail timeout sleep tr od cat true false; do
    ln -s "$(command -v "$narzedzie")" "$roboczy/bin/"
done
printf '%s\n' '```sh' 'cd scripts' '[[ $PWD == */scripts ]]' "$program" 'false' '```' >"$roboczy/dokument.md"
"$skrypt" --zapisz "$roboczy/zapisane" "$roboczy/dokument.md"
(cd "$(dirname "$skrypt")/.." && env -i PATH="$roboczy/bin" bash "$roboczy/zapisane/1.sh") >"$roboczy/wynik" 2>&1 &&
    niepowodzenie "the written script of a failing document passed"
# Line 5 runs only where line 4 wrote the README's session.
zawiera "== $roboczy/dokument.md:5: \$ false"
zawiera "$roboczy/dokument.md:5: this command failed with exit status 1:"

# The runner ended by a signal, even KILL, sent to it or to its whole
# process group, while a command sleeps: within 5 s nothing the document
# started runs, whether it lost its parent and its environment but kept the
# shell's session, left the session and its parent (setsid -f), or left the
# session and its environment but kept its parent, or ignores TERM; and
# the runner's working folder, made in $roboczy/tmp, is gone.
sen="^sleep 1000\.$$[1-4]\$"
printf '%s\n' '```sh' "(env -i sleep 1000.${$}1 &); setsid -f sleep 1000.${$}2; env -i setsid sleep 1000.${$}3 & trap '' TERM; sleep 1000.${$}4" '```' \
    >"$roboczy/dokument.md"
mkdir "$roboczy/tmp"
# Usage: czekaj_na COUNT. Waits up to 5 s for COUNT of the document's sleeps
# to run and, where COUNT is 0, for $roboczy/tmp to be empty.
czekaj_na() {
    local i liczba
    for ((i = 0; i < 50; i++)); do
        liczba=$(pgrep -fc "$sen") || (($? == 1)) || return 2
        if ((liczba == $1)) && { (($1 > 0)) || [[ -z $(ls -A "$roboczy/tmp") ]]; }; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# Each case: the signal, the runner's exit status, and to whom it goes. The
# runner leads a process group of its own, so that a signal to the group
# reaches it and what it started there, not this script.
for przypadek in TERM:143:runner HUP:129:runner KILL:137:runner KILL:137:group; do
    IFS=: read -r sygnal oczekiwany komu <<<"$przypadek"
    TMPDIR=$roboczy/tmp setsid "$skrypt" "$roboczy/dokument.md" >"$roboczy/wynik" 2>&1 &
    uruchamiacz=$!
    czekaj_na 4 || {
        kill "$uruchamiacz" || true
        niepowodzenie "the document's four sleeps did not start"
    }
    if [[ $komu == group ]]; then
        kill -s "$sygnal" -- "-$uruchamiacz"
    else
        kill -s "$sygnal" "$uruchamiacz"
    fi
    wait "$uruchamiacz" 2>/dev/null && status=0 || status=$?
    ((status == oczekiwany)) || niepowodzenie "the runner ended by $sygnal to the $komu exited with $status"
    czekaj_na 0 || {
        pozostale=$(pgrep -af "$sen") || true
        pids=$(pgrep -f "$sen") || true
        [[ -z $pids ]] || kill -KILL $pids || true
        niepowodzenie "5 s after $sygnal to the $komu these still ran: $pozostale; left in $roboczy/tmp: $(ls -A "$roboczy/tmp")"
    }
done
echo "the documents' commands run as written: OK"

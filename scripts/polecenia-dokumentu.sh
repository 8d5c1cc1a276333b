# How a document's commands run, for the scripts scripts/uruchom-dokument
# writes, which source this file from the top of the repository with the
# document's name, then call, for each command and block skipped, and last:
#
#   _przed LINE COMMAND; eval COMMAND <<<"$_wejscie" >&"$_do_tee" 2>&1 {_do_tee}>&-; _po "$?" KIND
#   _pomin LINE WHY
#   _koniec
#
# The commands run in the script's own shell, not in a function, so that a
# cd or a variable carries over, as at one terminal; the names that start
# with _ are this file's. Each gets the README's typed line and ENTER on its
# input; its output shows as it comes, and a session of the program in it
# must be the README's. The first command that fails, or that ends the shell
# (exit, exec, a signal: the commands run in a child shell), fails the
# script, naming the document, the line and the command on standard error.
# A command has no time limit; where what it left holds its output 5 s after
# it ended, the script goes on, and that output still shows. Needs bash,
# coreutils, sed, grep, diff and awk alone. A SIGKILL of the script leaves
# its scratch folder in TMPDIR.

. scripts/sesja-readme.sh
_dokument=$1

# Fails the script, naming the command that ran last.
_nie_przeszlo() {
    : >"$_znaki/polecenie"
    printf '%s:%s: %s:\n    %s\n' "$_dokument" "$_wiersz" "$1" "$_tekst" >&2
    exit 1
}

if [[ -z ${_znaki-} ]]; then
    # Gone however the script ends, but by SIGKILL; under the runner it is
    # made in the runner's folder, which the guard removes even then.
    _znaki=$(mktemp -d -p "${_katalog_znakow:-${TMPDIR:-/tmp}}") || exit 1
    trap 'rm -rf -- "$_znaki"' EXIT
    # In the background, so that a signal to this shell alone reaches the
    # child at once, passed on; with INT, as a terminal gives it.
    _znaki=$_znaki env --default-signal=INT,QUIT bash --noprofile --norc "${BASH_SOURCE[1]}" &
    _dziecko=$!
    for _sygnal in HUP INT TERM; do
        trap "kill -s $_sygnal $_dziecko 2>/dev/null" "$_sygnal"
    done
    while :; do
        wait "$_dziecko" && _status=0 || _status=$?
        kill -0 "$_dziecko" 2>/dev/null || break
    done
    # The child empties the file of its last command once it said how it ended.
    [[ -f $_znaki/polecenie && ! -s $_znaki/polecenie ]] && exit "$_status"
    _wiersz='?' _tekst=
    [[ ! -e $_znaki/polecenie ]] || . "$_znaki/polecenie"
    ((_status <= 128)) || _status="$_status, ended by signal $((_status - 128))"
    _nie_przeszlo "the document's shell ended in this command, with exit status $_status"
fi

# Out of the commands' environment, so that one that runs another written
# script runs it whole.
export -n _znaki _katalog_znakow
_wejscie=$wiersz_sesji$'\n'
_podsumowanie=() _uruchomione=0 _pominiete=0

_pomin() {
    echo "== $_dokument:$1: block skipped, $2"
    printf -v _linia '%s:%-4s skipped, %s' "$_dokument" "$1" "$2"
    _podsumowanie+=("$_linia")
    _pominiete=$((_pominiete + 1))
}

# Shows the command, and opens the pipe to a tee of its own, which shows its
# output and keeps it for the check of the README's session.
_przed() {
    _wiersz=$1 _tekst=$2 _od=$SECONDS _wyjscie=$_znaki/wyjscie-$1
    declare -p _wiersz _tekst >"$_znaki/polecenie"
    echo "== $_dokument:$_wiersz: \$ $_tekst"
    exec {_do_tee}> >(exec tee -- "$_wyjscie")
    _tee=$!
}

# Judges the command that ran last, by its status $1 and its output; $2 is
# program where it starts the program.
_po() {
    exec {_do_tee}>&-
    # command: a document's function of either name is not these.
    command timeout --foreground 5 tail -s 0.1 --pid="$_tee" -f /dev/null ||
        echo "== a process this command started still holds its output; going on"
    [[ ! -s $_wyjscie || -z $(tail -c 1 -- "$_wyjscie") ]] || echo
    (($1 == 0)) || _nie_przeszlo "this command failed with exit status $1"
    _wynik="ok, the README's session"
    sprawdz_sesje "$_wyjscie" || case $?,$2 in
        2,polecenie) _wynik=ok ;;
        2,program) _nie_przeszlo "this command starts the program, but its output holds no session of it" ;;
        *) _nie_przeszlo "the program did not write the README's session" ;;
    esac
    printf -v _linia '%s:%-4s %s in %s s: %s' "$_dokument" "$_wiersz" "$_wynik" $((SECONDS - _od)) "$_tekst"
    _podsumowanie+=("$_linia")
    _uruchomione=$((_uruchomione + 1))
}

_koniec() {
    echo "== summary"
    printf '%s\n' "${_podsumowanie[@]}" "$_dokument: $_uruchomione commands run, $_pominiete blocks skipped"
    : >"$_znaki/polecenie"
}

# How a document's commands run, for the scripts scripts/uruchom-dokument
# writes, one for each document, which source this file from the top of the
# repository with the document's name:
#
#   _przed LINE COMMAND; eval COMMAND <<<"$_wejscie" >&"$_do_tee" 2>&1 {_do_tee}>&-; _po "$?" KIND
#   _pomin LINE WHY
#   _koniec
#
# The commands run in the script's own shell, not in a function, so that a
# `cd` or a variable carries over to the next command, as in one terminal;
# the variables whose names start with _ are this file's. Each command gets
# the README's typed line and the ENTER that ends the program on its input,
# and its output, shown as it comes, is kept for the check of the session.
# The first command that fails fails the script, which names the document,
# the line and the command on standard error; so does one that ends the
# shell (exit, exec, a signal), since the script runs its commands in a
# child shell and passes only where that child reached the document's end.
# A command has no time limit, as at a terminal. Where a process it left
# behind still holds its output 5 s after it ended, the script goes on, and
# that process's output still shows. Sourced, not run; needs bash,
# coreutils, sed, grep, diff and awk alone. A SIGKILL of the script leaves
# its scratch folder in TMPDIR.

. scripts/sesja-readme.sh

if [[ -z ${_znaki-} ]]; then
    # Removed however the script ends, but by SIGKILL; the runner has it
    # made in its own folder, which its guard removes even then.
    trap 'rm -rf -- "$_znaki"' EXIT
    _znaki=$(mktemp -d -p "${_katalog_znakow:-${TMPDIR:-/tmp}}")
    # The child runs in the background, so that a signal to this shell alone
    # reaches it at once, passed on; with INT as a terminal gives it.
    _znaki=$_znaki env --default-signal=INT,QUIT bash --noprofile --norc "${BASH_SOURCE[1]}" &
    _dziecko=$!
    for _sygnal in HUP INT TERM; do
        trap "kill -s $_sygnal $_dziecko 2>/dev/null" "$_sygnal"
    done
    while :; do
        wait "$_dziecko" && _status=0 || _status=$?
        kill -0 "$_dziecko" 2>/dev/null || break
    done
    # Where the child said nothing of its end, it names its last command.
    if [[ ! -e $_znaki/koniec && ! -e $_znaki/zgloszone ]]; then
        [[ ! -e $_znaki/polecenie ]] || { read -r _wiersz && IFS= read -r -d '' _tekst; } <"$_znaki/polecenie" || true
        ((_status <= 128)) || _status="$_status, ended by signal $((_status - 128))"
        printf "%s:%s: the document's shell ended in this command, with exit status %s:\n    %s\n" \
            "$1" "${_wiersz-?}" "$_status" "${_tekst%$'\n'}" >&2
        _status=1
    fi
    exit "$_status"
fi

# The child's mark leaves its environment, so that a document's command
# that runs another written script runs it whole.
export -n _znaki _katalog_znakow
_dokument=$1
_wejscie=$wiersz_sesji$'\n'
_podsumowanie=() _uruchomione=0 _pominiete=0

_pomin() {
    echo "== $_dokument:$1: block skipped, $2"
    printf -v _linia '%s:%-4s skipped, %s' "$_dokument" "$1" "$2"
    _podsumowanie+=("$_linia")
    _pominiete=$((_pominiete + 1))
}

# Shows the command, and opens the pipe to a tee of its own, which shows
# its output and keeps it in a file of its own.
_przed() {
    _wiersz=$1 _tekst=$2 _od=$SECONDS _wyjscie=$_znaki/wyjscie-$1
    printf '%s\n%s\n' "$_wiersz" "$_tekst" >"$_znaki/polecenie"
    echo "== $_dokument:$_wiersz: \$ $_tekst"
    exec {_do_tee}> >(exec tee -- "$_wyjscie")
    _tee=$!
}

# A message about the command that ran last, on standard error.
_o_poleceniu() {
    : >"$_znaki/zgloszone"
    printf '%s:%s: %s:\n    %s\n' "$_dokument" "$_wiersz" "$1" "$_tekst" >&2
}

# Judges the command that ran last, by its status $1 and its output; $2 is
# program where it starts the program.
_po() {
    local i
    exec {_do_tee}>&-
    for ((i = 0; i < 50; i++)); do
        kill -0 "$_tee" 2>/dev/null || break
        sleep 0.1
    done
    ((i < 50)) || echo "== a process this command started still holds its output; going on"
    [[ ! -s $_wyjscie || -z $(tail -c 1 -- "$_wyjscie") ]] || echo
    if (($1 != 0)); then
        _o_poleceniu "this command failed with exit status $1"
        exit 1
    fi
    _wynik="ok, the README's session"
    sprawdz_sesje "$_wyjscie" || case $?,$2 in
        2,polecenie) _wynik=ok ;;
        2,program)
            _o_poleceniu "this command starts the program, but its output holds no session of it"
            exit 1
            ;;
        *)
            _o_poleceniu "the program did not write the README's session"
            exit 1
            ;;
    esac
    printf -v _linia '%s:%-4s %s in %s s: %s' "$_dokument" "$_wiersz" "$_wynik" $((SECONDS - _od)) "$_tekst"
    _podsumowanie+=("$_linia")
    _uruchomione=$((_uruchomione + 1))
}

_koniec() {
    echo "== summary"
    printf '%s\n' "${_podsumowanie[@]}" "$_dokument: $_uruchomione commands run, $_pominiete blocks skipped"
    : >"$_znaki/koniec"
}

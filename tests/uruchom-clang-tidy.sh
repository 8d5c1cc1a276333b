#!/usr/bin/env bash
# scripts/uruchom-clang-tidy judges each run of clang-tidy by itself, however
# the parallel runs' writes fall. A stand-in for clang-tidy, first on PATH,
# writes the warning count as the real one does, in pieces, slowly enough
# that runs side by side always write between each other's pieces.
set -euo pipefail

skrypt=$(realpath "$(dirname "$0")/../scripts/uruchom-clang-tidy")
zastepca=$(mktemp -d)
trap 'rm -rf "$zastepca"' EXIT
zrodla=$'a.cpp\nb.cpp\nc.cpp\nd.cpp'

# Usage: uruchom BODY. The stand-in runs BODY with the source as $1, then
# writes the count; the script's output goes to $zastepca/wynik.
uruchom() {
    cat >"$zastepca/clang-tidy" <<EOF
#!/usr/bin/env bash
set -- "\${@: -1}"
$1
for kawalek in "\$RANDOM" " warning" "s" " generated" \$'.\\n'; do
    printf %s "\$kawalek" >&2
    sleep 0.05
done
exit \${kod:-0}
EOF
    chmod +x "$zastepca/clang-tidy"
    PATH="$zastepca:$PATH" "$skrypt" -p nigdzie <<<"$zrodla" >"$zastepca/wynik" 2>&1
}

niepowodzenie() {
    printf '%s\n' "$1" "it printed:" >&2
    cat "$zastepca/wynik" >&2
    exit 1
}

uruchom ':' || niepowodzenie "runs that found nothing failed the check"
[[ ! -s $zastepca/wynik ]] || niepowodzenie "runs that found nothing printed something"

# Usage: oblewa WHAT BODY LINE. A stand-in that runs BODY fails the check,
# and LINE, which BODY prints, shows whole on a line of its own.
oblewa() {
    uruchom "$2" && niepowodzenie "$1 passed the check"
    grep -qxF "$3" "$zastepca/wynik" || niepowodzenie "$1 did not show whole on a line of its own"
}

znalezisko='b.cpp:7:3: warning: a finding of the stand-in [bugprone-zastepca]'
oblewa "a finding" "[[ \$1 != b.cpp ]] || { echo '$znalezisko'; kod=1; }" "$znalezisko"
# clang-tidy goes on with its defaults when it cannot read its configuration,
# and exits 0.
blad='Error parsing .clang-tidy: unknown key'
oblewa "a configuration clang-tidy could not read" "[[ \$1 != c.cpp ]] || echo '$blad' >&2" "$blad"

echo "clang-tidy's runs are judged whole, each by itself"

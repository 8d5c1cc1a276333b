#!/usr/bin/env bash
# The deb preset, on a system without file or without dpkg-shlibdeps, stops
# when it is configured, with one line that names what is missing and what
# installs it, and leaves no package; CPack would otherwise fail only after
# the build, or make a package without its dependencies.
# Usage: pakiet-bez-narzedzi.sh SOURCE_DIR
#
# Each case runs the preset in a copy of the source, with a PATH that holds
# everything in /usr/bin but the one program.
set -euo pipefail
shopt -s inherit_errexit

zrodla=$1
roboczy=$(mktemp -d)
trap 'rm -rf "$roboczy"' EXIT

mkdir "$roboczy/zrodla"
tar -C "$zrodla" --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$roboczy/zrodla"
for brak in file dpkg-shlibdeps; do
    rm -rf "$roboczy/zrodla/build" "$roboczy/bin"
    mkdir "$roboczy/bin"
    ln -s /usr/bin/* "$roboczy/bin/"
    rm -f "$roboczy/bin/$brak"

    if (cd "$roboczy/zrodla" && PATH=$roboczy/bin cmake --workflow --preset deb) >"$roboczy/wyjscie" 2>&1; then
        echo "without $brak, cmake --workflow --preset deb succeeded" >&2
        exit 1
    fi
    # The line names every one of the two missing here, the other too on a
    # system that has neither.
    brakujace=()
    for narzedzie in file dpkg-shlibdeps; do
        [[ $narzedzie != "$brak" && -e $roboczy/bin/$narzedzie ]] || brakujace+=("$narzedzie")
    done
    linia="The Debian package needs the programs file and dpkg-shlibdeps, and this system has no ${brakujace[0]}${brakujace[1]:+ or ${brakujace[1]}}: scripts/instaluj-zaleznosci pakiet installs them."
    # The output is read whole before grep looks at it: grep -q stops at the
    # first match, and a command still writing to it would fail on SIGPIPE.
    wyjscie=$(sed 's/^ *//' "$roboczy/wyjscie")
    if ! grep -qxF -- "$linia" <<<"$wyjscie" || grep -q 'CPack Error' "$roboczy/wyjscie"; then
        printf 'without %s, the deb preset did not stop with the line\n%s\nIt wrote:\n' "$brak" "$linia" >&2
        cat "$roboczy/wyjscie" >&2
        exit 1
    fi
    if compgen -G "$roboczy/zrodla/build/deb/*.deb" >/dev/null; then
        echo "without $brak, the deb preset left a package: $(ls "$roboczy/zrodla/build/deb/"*.deb)" >&2
        exit 1
    fi
done
echo "without file or dpkg-shlibdeps, the deb preset stops at once: OK"

#!/usr/bin/env bash
# Reads the built executable and fails unless it carries the hardening the
# build asks for: a position-independent executable, immediate binding, a
# read-only relocation segment, a stack that cannot be executed, and the
# stack protector. The program's own object files, when given, must carry
# the control-flow protection of their processor: x86-64's IBT and shadow
# stack (-fcf-protection=full), AArch64's branch targets and pointer
# authentication (-mbranch-protection=standard). The executable itself says
# so only when every object linked in does, the C library's start-up files
# included, which is not the case on x86-64.
# Usage: utwardzenie.sh EXECUTABLE [OBJECT...]
set -euo pipefail

program=$1
shift
bledy=()

naglowek=$(readelf -hW "$program")
dynamiczne=$(readelf -dW "$program")
segmenty=$(readelf -lW "$program")
symbole=$(readelf -sW --dyn-syms "$program")

grep -q 'Type: *DYN' <<<"$naglowek" && grep -q 'FLAGS_1.*PIE' <<<"$dynamiczne" ||
    bledy+=("not a position-independent executable")
grep -qE '\(FLAGS\).*BIND_NOW|FLAGS_1.* NOW' <<<"$dynamiczne" ||
    bledy+=("no immediate binding (-z now)")
grep -q 'GNU_RELRO' <<<"$segmenty" ||
    bledy+=("no read-only relocation segment (-z relro)")
grep -qE 'GNU_STACK +(0x[0-9a-f]+ +){5}RW ' <<<"$segmenty" ||
    bledy+=("the stack is executable or its segment is missing (-z noexecstack)")
grep -q '__stack_chk_fail' <<<"$symbole" ||
    bledy+=("no reference to the stack protector (-fstack-protector-strong)")

ochrona=
for obiekt in "$@"; do
    # An object that cannot be read fails here rather than go unchecked.
    naglowek_obiektu=$(readelf -hW "$obiekt")
    case $naglowek_obiektu in
    *'Machine:'*X86-64*) ochrona='x86 feature: IBT, SHSTK' opcja=-fcf-protection=full ;;
    *'Machine:'*AArch64*) ochrona='AArch64 feature: BTI, PAC' opcja=-mbranch-protection=standard ;;
    *) continue ;;
    esac
    uwagi_obiektu=$(readelf -nW "$obiekt")
    grep -qF "$ochrona" <<<"$uwagi_obiektu" ||
        bledy+=("$obiekt: no control-flow protection ($opcja)")
done

if ((${#bledy[@]})); then
    printf '%s is not hardened:\n' "$program" >&2
    printf '  %s\n' "${bledy[@]}" >&2
    exit 1
fi
echo "$program: PIE, immediate binding, RELRO, non-executable stack, stack protector${ochrona:+; objects: $ochrona}"

#!/usr/bin/env bash
# Reads the built executable and fails unless it carries the hardening the
# build asks for: a position-independent executable, immediate binding, a
# read-only relocation segment, a stack that cannot be executed, and the
# stack protector. Usage: utwardzenie.sh EXECUTABLE
set -euo pipefail

program=$1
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

if ((${#bledy[@]})); then
    printf '%s is not hardened:\n' "$program" >&2
    printf '  %s\n' "${bledy[@]}" >&2
    exit 1
fi
echo "$program: PIE, immediate binding, RELRO, non-executable stack, stack protector"

#!/usr/bin/env bash
# The soak's memory judgement catches a real leak: the memory phase alone, with a leak planted in
# the program from outside (planted_leak.c, preloaded: 64 kB on every buffer swap), must end
# with the finding that resident memory grew, and with nothing else found. The test passes when
# the soak reports the growth and fails.
#   tests/soak/planted_leak.sh PROGRAM LEAK-LIBRARY [SEED]
source "$(dirname "$0")/../e2e/lib.sh"
program=$1
leak=$2

SOAK_PRELOAD=$leak bash "$(dirname "$0")/soak.sh" "$program" 0 "${3:-}" >"$E2E_WORK/soak.log" 2>&1
status=$?
cat "$E2E_WORK/soak.log"
summary=$(grep '^soak: seed=' "$E2E_WORK/soak.log")
e2e_expect_eq "the soak's exit status" "$status" 1
if grep -q '^soak: run 1: resident memory grew +' "$E2E_WORK/soak.log"; then
    e2e_pass "the soak reports the growth"
else
    e2e_fail "the soak does not report the growth of resident memory"
fi
e2e_expect_eq "nothing else found" \
    "$(grep -o 'crashes=.* hangs=[0-9]*' <<<"$summary")" \
    "crashes=0 sanitizer_reports=0 gtk=0 gl_errors=0 hangs=0"
# The soak keeps its work folder when it finds something; when it found just the leak, there is
# nothing in it to look at.
kept=$(sed -n 's/^kept //p' "$E2E_WORK/soak.log")
[ -n "$kept" ] && [ "$E2E_FAILURES" = 0 ] && rm -rf "$kept"
e2e_finish

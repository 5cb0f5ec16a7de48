#!/usr/bin/env bash
# The command line without a display: --help, --version, a bad option, and no display at all.
#   command_line.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
unset DISPLAY WAYLAND_DISPLAY

"$program" --help >"$E2E_WORK/out" 2>"$E2E_WORK/err"
e2e_expect_eq "--help exit code" "$?" 0
e2e_expect_eq "--help shows the usage" "$(head -1 "$E2E_WORK/out" | cut -d' ' -f1-2)" "Usage: radarscene"

"$program" --version >"$E2E_WORK/out" 2>"$E2E_WORK/err"
e2e_expect_eq "--version exit code" "$?" 0
e2e_expect_eq "--version" "$(cat "$E2E_WORK/out")" "1.0.0.1"

"$program" --bogus >"$E2E_WORK/out" 2>"$E2E_WORK/err"
e2e_expect_eq "bad option exit code" "$?" 2
e2e_expect_eq "bad option: nothing on standard output" "$(cat "$E2E_WORK/out")" ""
grep -q '^Usage: radarscene' "$E2E_WORK/err" && e2e_pass "bad option: usage on standard error" ||
    e2e_fail "bad option: no usage on standard error"

timeout 10 "$program" --windowed >"$E2E_WORK/out" 2>"$E2E_WORK/err"
e2e_expect_eq "no display: exit code" "$?" 1
e2e_expect_eq "no display: one line on standard error" "$(wc -l <"$E2E_WORK/err")" 1
e2e_finish

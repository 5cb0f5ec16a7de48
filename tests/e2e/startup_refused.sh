#!/usr/bin/env bash
# Yes to the start-up question where the display has no 1024 x 768 mode (a 1280x1024 screen):
# the refusal box; No there shows "Program Will Now Close." and the program ends without ever
# mapping its main window.
#   startup_refused.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

e2e_start_display 1280x1024
e2e_start "$program"

question=$(e2e_wait_dialog "$E2E_PID") || { e2e_fail "no start-up question"; e2e_finish; }
e2e_key "$question" y

refusal=$(e2e_wait_dialog "$E2E_PID" 10 "$question") || { e2e_fail "no refusal box"; e2e_finish; }
e2e_expect_eq "refusal caption" "$(e2e_title "$refusal")" "Kelo GL"
e2e_expect_eq "no main window at the refusal" "$(e2e_windows "$E2E_PID" NORMAL)" ""
e2e_key "$refusal" n

closing=$(e2e_wait_dialog "$E2E_PID" 10 "$question $refusal") ||
    { e2e_fail "no closing box"; e2e_finish; }
e2e_expect_eq "closing caption" "$(e2e_title "$closing")" "ERROR"
e2e_expect_eq "no main window at the closing box" "$(e2e_windows "$E2E_PID" NORMAL)" ""
e2e_key "$closing" Return

e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code" "$?" 0
e2e_finish

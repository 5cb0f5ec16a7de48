#!/usr/bin/env bash
# Yes to the start-up question on a 1024x768 screen: after the start hint, a borderless window
# at (0, 0) covering the screen; closing it ends the program with exit code 0.
#   startup_fullscreen.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

e2e_start_display 1024x768
e2e_start "$program"

question=$(e2e_wait_dialog "$E2E_PID") || { e2e_fail "no start-up question"; e2e_finish; }
e2e_key "$question" y

hint=$(e2e_wait_dialog "$E2E_PID" 10 "$question") || { e2e_fail "no start hint"; e2e_finish; }
e2e_expect_eq "hint caption" "$(e2e_title "$hint")" "RadarScene"
e2e_key "$hint" Return

main=$(e2e_wait_main "$E2E_PID") || { e2e_fail "no main window"; e2e_finish; }
e2e_expect_eq "window covers the screen" "$(e2e_geometry "$main")" "0 0 1024 768"

e2e_close "$main"
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after closing" "$?" 0
e2e_finish

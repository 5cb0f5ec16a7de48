#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the program with exit code 0 while a box is open. Before the
# main window exists (the start-up question, the start hint) there is nothing to close and the
# program ends at once; with the help of F1 or Z open the box ends as dismissed and the window
# closes once the key's handler has returned. Every run leaves no window behind and reports
# nothing wrong on standard error.
#   signals_at_boxes.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
source "$(dirname "$0")/boxes_common.sh"
program=$1
e2e_start_display 45 1024x768

# Starts the program and brings it to the moment $1, where a box waits for its answer.
open_box_at() {
    case $1 in
    question) e2e_start "$program" ;;
    hint) e2e_start "$program" --windowed ;;
    F1 | z)
        controls_start "$program"
        e2e_key "$E2E_MAIN" "$1"
        ;;
    esac
    e2e_wait_dialog "$E2E_PID" >/dev/null || e2e_fail "no box at the moment $1"
}

for entry in question:TERM question:INT question:HUP hint:TERM hint:INT hint:HUP \
    F1:TERM F1:INT F1:HUP z:TERM; do
    moment=${entry%:*} signal=${entry#*:}
    open_box_at "$moment"
    expect_signal_ends "$signal" "with the box of $moment open"
done
e2e_finish

#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the program by that signal whatever box is open. Before the
# main window exists (the start-up question, the start hint) there is nothing to close and the
# program ends at once. A box that a handler opened (the help of F1 or Z, the final box of the
# closing sequence, alone or over the help box) ends as dismissed, and the window closes once
# the handler has returned, not inside it. The closing sequence is also interrupted before its
# final box. Every run leaves no window behind and reports nothing wrong on standard error.
#
# Every moment is tried with SIGTERM; SIGINT and SIGHUP at the moments that take seconds, among
# them the hardest, the final box over the help box, where two handlers wait for their boxes.
#   signals_at_boxes.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
source "$(dirname "$0")/boxes_common.sh"
program=$1
e2e_start_display 1024x768

# Starts the program and brings it to the moment $1, where it waits.
bring_to() {
    local help
    case $1 in
    question) e2e_start "$program" ;;
    hint) e2e_start "$program" --windowed ;;
    F1 | z)
        controls_start "$program"
        e2e_key "$E2E_MAIN" "$1"
        ;;
    closing)
        controls_start "$program"
        e2e_key "$E2E_MAIN" End
        # The sequence is under way once frames are drawn after End.
        e2e_wait_frames "$E2E_MAIN" 30 || e2e_fail "no frames drawn after End"
        return
        ;;
    final)
        # The sequence ends with 1200 wire spheres a frame and advances one tick a frame, so
        # the final box takes up to half a minute on a loaded two-core machine.
        controls_start "$program"
        e2e_key "$E2E_MAIN" End
        e2e_wait_dialog "$E2E_PID" 90 >/dev/null || e2e_fail "no final box within 90 s of End"
        return
        ;;
    final-over-help)
        # No frame is drawn under the help box, so the sequence's ticks bring the final box
        # within seconds.
        controls_start "$program"
        e2e_key "$E2E_MAIN" End
        e2e_key "$E2E_MAIN" F1
        help=$(e2e_wait_dialog "$E2E_PID" 5) || { e2e_fail "no help box after F1"; return; }
        e2e_wait_dialog "$E2E_PID" 60 "$help" >/dev/null ||
            e2e_fail "no final box over the help box within 60 s"
        return
        ;;
    esac
    e2e_wait_dialog "$E2E_PID" >/dev/null || e2e_fail "no box at the moment $1"
}

for entry in question:TERM question:INT question:HUP hint:TERM hint:INT hint:HUP \
    F1:TERM F1:INT F1:HUP z:TERM closing:TERM final:TERM \
    final-over-help:TERM final-over-help:INT final-over-help:HUP; do
    moment=${entry%:*} signal=${entry#*:}
    bring_to "$moment"
    expect_signal_ends "$signal" "at the moment $moment"
done
e2e_finish

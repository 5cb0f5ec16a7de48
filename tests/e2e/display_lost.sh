#!/usr/bin/env bash
# The X server goes away while the program runs: whatever the moment (drawing, in full screen,
# at the start question, at the start hint, at a help box, with another client focused), the
# program ends soon with exit code 1 and says so in one line. A server that lives on but kills
# the boxes' connection (another client's xkill on a box) closes the program instead, with exit
# code 0 and nothing said, as a killed main window does.
#   display_lost.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
source "$(dirname "$0")/input_common.sh"
program=$1

# Starts a server and brings the program to the moment $1, where it waits.
bring_to() {
    local box
    e2e_start_display 1024x768
    case $1 in
    drawing)
        controls_start "$program"
        e2e_wait_for_frame "$1"
        ;;
    fullscreen)
        e2e_start "$program" --fullscreen
        e2e_dismiss_box "start hint ($1)"
        e2e_wait_main "$E2E_PID" 30 >/dev/null || e2e_fail "$1: no main window"
        e2e_wait_for_frame "$1"
        ;;
    question) e2e_start "$program" ;;
    hint) e2e_start "$program" --windowed ;;
    help)
        controls_start "$program"
        e2e_wait_for_frame "$1"
        e2e_key "$E2E_MAIN" F1
        ;;
    inactive)
        wm_start
        controls_start "$program"
        e2e_wait_for_frame "$1"
        wm_focus_other_client
        e2e_expect_eq "$1: another client has the focus" "$(xdotool getwindowfocus)" "$WM_OTHER"
        ;;
    esac
    case $1 in
    question | hint | help)
        e2e_wait_dialog "$E2E_PID" 30 >/dev/null || e2e_fail "$1: no box"
        ;;
    esac
}

# Each moment with the signal that ends the server: SIGTERM closes its clients' connections
# first, SIGKILL leaves them to the kernel.
for entry in drawing:TERM drawing:KILL fullscreen:TERM question:TERM hint:TERM help:TERM \
    help:KILL inactive:TERM; do
    moment=${entry%:*} signal=${entry#*:}
    bring_to "$moment"
    display=$DISPLAY
    kill -s "$signal" "$E2E_XVFB_PID"
    wait "$E2E_XVFB_PID" 2>/dev/null
    e2e_wait_exit "$E2E_PID" 10
    e2e_expect_eq "server ended by SIG$signal at $moment: exit code" "$?" 1
    e2e_expect_eq "server ended by SIG$signal at $moment: standard error" "$(cat "$E2E_WORK/err")" \
        "radarscene: lost the connection to the display '$display'"
    e2e_stop_display
done

# The server lives; another client kills the connection of the start hint.
e2e_start_display 1024x768
e2e_start "$program" --windowed
if hint=$(e2e_wait_dialog "$E2E_PID" 30); then
    xdotool windowkill "$hint"
    e2e_wait_exit "$E2E_PID" 10
    e2e_expect_eq "box's connection killed: exit code" "$?" 0
    e2e_expect_eq "box's connection killed: standard error" "$(cat "$E2E_WORK/err")" ""
else
    e2e_fail "no start hint"
fi
e2e_finish

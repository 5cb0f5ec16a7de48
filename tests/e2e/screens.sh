#!/usr/bin/env bash
# A display name with a screen (":N.2") puts the main window and every box on that screen, and
# that screen's size decides where the window goes and whether full screen is offered. The
# server has three screens of 1280x1024, 1024x768 and 1280x1024: on the third the window is
# centred on it after full screen was refused there, on the second full screen is accepted.
# Nothing of the program ever appears on the first screen.
#   screens.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
# The server keeps the pointer where a test puts it: it does not reset when its last client
# leaves (e2e_start_display's servers never do).
e2e_start_display 1280x1024 -screen 1 1024x768x24 -screen 2 1280x1024x24
server=$DISPLAY

# The screen that window $1 of the program is on, empty where it is on none.
screen_of() {
    local screen
    for screen in 0 1 2; do
        if xdotool search --screen "$screen" --pid "$E2E_PID" 2>/dev/null | grep -x "$1" >/dev/null; then
            echo "$screen"
            return
        fi
    done
}

# Waits for the next box of the program (besides the ids in $3) and checks that it is on
# screen $2 with caption $4; its id is BOX. $1 names the box.
expect_box() {
    local what=$1 screen=$2 except=$3 caption=$4
    BOX=$(e2e_wait_dialog "$E2E_PID" 30 "$except") || { e2e_fail "no $what"; e2e_finish; }
    e2e_expect_eq "$what: on screen $screen" "$(screen_of "$BOX")" "$screen"
    e2e_expect_eq "$what: caption" "$(e2e_title "$BOX")" "$caption"
}

# The program's windows on the first screen, mapped or not.
expect_nothing_on_first_screen() {
    e2e_expect_eq "$1: no window on screen 0" \
        "$(xdotool search --screen 0 --pid "$E2E_PID" 2>/dev/null)" ""
}

# The third screen: the question, the refusal of full screen (the screen has no 1024x768 mode),
# the start hint, the window centred on the screen and the help box of F1. Each run has the
# pointer on its screen, as a person working there would: GDK's pointer query leaks a little
# each time it finds the pointer on another screen.
export DISPLAY=$server.2
e2e_warp_pointer 2 1270 1010
e2e_start "$program"
expect_box "start question" 2 "" "Start FullScreen?"
question=$BOX
e2e_key "$question" y
expect_box "full-screen refusal" 2 "$question" "Kelo GL"
refusal=$BOX
e2e_key "$refusal" y
expect_box "start hint" 2 "$question $refusal" "RadarScene"
e2e_key "$BOX" Return
main=$(e2e_wait_main "$E2E_PID" 30) || { e2e_fail "no main window"; e2e_finish; }
e2e_expect_eq "window: on screen 2" "$(screen_of "$main")" 2
e2e_expect_eq "window: centred on screen 2" "$(e2e_geometry "$main")" "128 128 1024 768"
e2e_wait_for_frame "window on screen 2"
e2e_key "$main" F1
expect_box "help box" 2 "" "RadarScene"
expect_nothing_on_first_screen "with the help box open"
e2e_key "$BOX" Return
e2e_key "$main" Escape
e2e_wait_exit "$E2E_PID" 30
e2e_expect_eq "screen 2: exit code" "$?" 0

# The second screen is 1024x768: Yes to the question gives the full-screen window there.
export DISPLAY=$server.1
e2e_warp_pointer 1 1014 758
e2e_start "$program"
expect_box "start question" 1 "" "Start FullScreen?"
question=$BOX
e2e_key "$question" y
expect_box "start hint after full screen" 1 "$question" "RadarScene"
e2e_key "$BOX" Return
main=$(e2e_wait_main "$E2E_PID" 30) || { e2e_fail "no full-screen window"; e2e_finish; }
e2e_expect_eq "full-screen window: on screen 1" "$(screen_of "$main")" 1
e2e_expect_eq "full-screen window: covers screen 1" "$(e2e_geometry "$main")" "0 0 1024 768"
expect_nothing_on_first_screen "full screen"
e2e_wait_for_frame "full-screen window on screen 1"
e2e_key "$main" Escape
e2e_wait_exit "$E2E_PID" 30
e2e_expect_eq "screen 1: exit code" "$?" 0
e2e_finish

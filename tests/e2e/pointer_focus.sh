#!/usr/bin/env bash
# Where the keyboard focus follows the pointer (PointerRoot: a display without a window manager,
# and the focus a closed box gives back there), keys typed over the main window are the
# window's: F1 opens the help box and Escape ends the program. SDL holds then that no window has
# the keyboard, and names none for such keys.
#   pointer_focus.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
e2e_start_display 1024x768

e2e_start "$program" --windowed
hint=$(e2e_wait_dialog "$E2E_PID" 30) || e2e_give_up "no start hint"
e2e_key "$hint" Return
main=$(e2e_wait_main "$E2E_PID" 30) || e2e_give_up "no main window"
e2e_wait_for_frame "main window"

# The focus leaves the main window and follows the pointer, which is over the window.
xdotool mousemove 512 384
xdotool windowfocus 1 2>/dev/null # PointerRoot

xdotool key F1
if e2e_wait_dialog "$E2E_PID" 10 >/dev/null; then
    e2e_pass "F1 over the window opens the help box"
    e2e_dismiss_box help
else
    e2e_fail "F1 over the window opens no box"
fi
xdotool windowfocus 1 2>/dev/null
xdotool key Escape
e2e_wait_exit "$E2E_PID" 10
e2e_expect_eq "Escape over the window: exit code" "$?" 0
e2e_finish

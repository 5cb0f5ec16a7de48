#!/usr/bin/env bash
# Another client destroys the main window (XDestroyWindow) or kills the program's connection
# (XKillClient on the window): the program ends as when its window is closed, with exit code 0
# and without an X error on standard error. Each on a fresh run.
#   window_destroyed.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
source "$(dirname "$0")/input_common.sh"
program=$1
e2e_start_display 1024x768

for how in windowclose windowkill; do
    controls_start "$program"
    xdotool "$how" "$E2E_MAIN"
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "exit code after $how" "$?" 0
    e2e_expect_clean_stderr "after $how"
done
e2e_finish

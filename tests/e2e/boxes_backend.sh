#!/usr/bin/env bash
# The boxes appear on the display the window is on, whatever GDK_BACKEND asks for (some
# desktops set it for every program) and wherever SDL had to fall back from the first driver
# that SDL_VIDEODRIVER lists: on an X display the start-up question is a mapped dialog of the
# program, No answers it, the start hint follows as a dialog too, and the main window comes
# after it; closing it ends the program with exit code 0, and no box's text went to standard
# error.
#   boxes_backend.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

e2e_start_display 1280x1024
# No compositor anywhere: the Wayland driver SDL tries first finds none.
runtime=$(mktemp -d "$E2E_WORK/runtime.XXXXXX")
for environment in GDK_BACKEND=wayland GDK_BACKEND=broadway SDL_VIDEODRIVER=wayland,x11; do
    e2e_start env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" "$environment" "$program"
    question=$(e2e_wait_dialog "$E2E_PID") || {
        e2e_fail "$environment: no start-up question"
        continue
    }
    e2e_pass "$environment: the start-up question is a box"
    e2e_key "$question" n
    hint=$(e2e_wait_dialog "$E2E_PID" 10 "$question") || {
        e2e_fail "$environment: no start hint after No"
        continue
    }
    e2e_key "$hint" Return
    main=$(e2e_wait_main "$E2E_PID") || {
        e2e_fail "$environment: no main window after the hint"
        continue
    }
    e2e_close "$main"
    e2e_wait_exit "$E2E_PID"
    e2e_expect_eq "$environment: exit code after closing" "$?" 0
    e2e_expect_eq "$environment: standard error" "$(cat "$E2E_WORK/err")" ""
done
e2e_finish

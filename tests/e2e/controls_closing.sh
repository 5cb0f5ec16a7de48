#!/usr/bin/env bash
# End before the radar start plays the closing sequence: within a few seconds the final box
# appears, and its OK ends the program with exit code 0. With the help box open (End, then F1)
# the sequence goes on under it and its final box opens over the help box; the program still
# ends cleanly with exit code 0.
#   controls_closing.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
program=$1
e2e_start_display 1024x768

# The sequence ends with 1200 wire spheres per frame and advances one tick per frame, so on a
# two-core machine it takes half a minute; the wait ends as soon as the box is there.
controls_start "$program"
e2e_key "$E2E_MAIN" End
if final=$(e2e_wait_dialog "$E2E_PID" 60); then
    e2e_pass "final box shown"
    e2e_expect_eq "final box caption" "$(e2e_title "$final")" "RadarScene"
    e2e_screenshot "$E2E_WORK/final.png"
    e2e_key "$final" Return
    e2e_wait_exit "$E2E_PID"
    e2e_expect_eq "exit code after the final box" "$?" 0
else
    e2e_fail "no final box within 60 seconds of End"
fi

controls_start "$program"
e2e_key "$E2E_MAIN" End
e2e_key "$E2E_MAIN" F1
help=$(e2e_wait_dialog "$E2E_PID" 20) || { e2e_fail "no help box after F1"; e2e_finish; }
if final=$(e2e_wait_dialog "$E2E_PID" 60 "$help"); then
    e2e_pass "final box shown while the help box is open"
    e2e_key "$final" Return
    # The close request is handled by the help box's loop: the main window goes.
    for _ in $(seq 50); do
        [ -z "$(e2e_windows "$E2E_PID" NORMAL)" ] && break
        sleep 0.1
    done
    e2e_expect_eq "main window after the final box" "$(e2e_windows "$E2E_PID" NORMAL)" ""
    if e2e_is_viewable "$help"; then
        e2e_key "$help" Return
    fi
    e2e_wait_exit "$E2E_PID"
    e2e_expect_eq "exit code after the nested boxes" "$?" 0
else
    e2e_fail "no final box within 60 seconds of End while the help box is open"
fi
e2e_finish

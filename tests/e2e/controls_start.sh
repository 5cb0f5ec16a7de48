#!/usr/bin/env bash
# Escape ends the program with exit code 0. A left click starts the radar: the signature text
# goes, the feed struts swing open with red tips and the aircraft fades in.
#   controls_start.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
program=$1
e2e_start_display 1024x768

controls_start "$program"
e2e_key "$E2E_MAIN" Escape 2>/dev/null
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after Escape" "$?" 0

controls_start "$program"
red='r>0.5 && g<0.6*r && b<0.6*r'
white='r>0.9 && g>0.9 && b>0.9'
signature=330x130+650+610 # where the signature text stands until the radar is started
e2e_screenshot "$E2E_WORK/before.png"
expect_at_least "signature text before the click" \
    "$(e2e_count_pixels "$E2E_WORK/before.png" "$signature" "$white")" 2000
expect_at_most "red before the click" "$(e2e_count_pixels "$E2E_WORK/before.png" 1024x768+0+0 "$red")" 0

xdotool mousemove --window "$E2E_MAIN" 512 384 click 1
# The struts swing open with their tips red, and the signature is gone.
started() {
    [ "$(e2e_count_pixels "$E2E_WORK/after.png" 1024x768+0+0 "$red")" -ge 300 ] &&
        [ "$(e2e_count_pixels "$E2E_WORK/after.png" "$signature" "$white")" -le 50 ]
}
e2e_wait_for_picture 15 "$E2E_WORK/after.png" started
expect_at_most "signature text after the click" \
    "$(e2e_count_pixels "$E2E_WORK/after.png" "$signature" "$white")" 50
expect_at_least "red strut tips after the click" \
    "$(e2e_count_pixels "$E2E_WORK/after.png" 1024x768+0+0 "$red")" 300
expect_at_least "picture changed by the click" \
    "$(changed_pixels "$E2E_WORK/before.png" "$E2E_WORK/after.png" 1024x768+0+0)" 5000

e2e_key "$E2E_MAIN" Escape 2>/dev/null
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after Escape with the radar running" "$?" 0
e2e_finish

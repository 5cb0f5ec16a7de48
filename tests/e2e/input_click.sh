#!/usr/bin/env bash
# With a click-to-focus window manager, one click on the program's window while another
# client has the focus both activates the window and starts the radar: the signature text
# that stands in the lower right until the first click goes.
#   input_click.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
source "$(dirname "$0")/input_common.sh"
program=$1
e2e_start_display 1024x768
wm_start
white='r==1 && g==1 && b==1'
signature=360x160+640+600 # where the signature stands, in the window

controls_start "$program"
e2e_grab "$E2E_MAIN" "$E2E_WORK/before.png"
before=$(e2e_count_pixels "$E2E_WORK/before.png" "$signature" "$white")
expect_at_least "signature before the click" "$before" 2000

wm_focus_other_client
e2e_expect_eq "focus on the other client before the click" "$(xdotool getactivewindow)" "$WM_OTHER"

xdotool mousemove --window "$E2E_MAIN" 512 384 click 1
# The window manager gives the focus to the window; the radar starts with the next frame.
after=$before
for _ in $(seq 50); do
    e2e_grab "$E2E_MAIN" "$E2E_WORK/after.png"
    after=$(e2e_count_pixels "$E2E_WORK/after.png" "$signature" "$white")
    [ "$after" -lt $((before / 10)) ] && break
    sleep 0.2
done
e2e_expect_eq "focus on the program after the click" "$(xdotool getactivewindow)" "$E2E_MAIN"
expect_at_most "signature after the click" "$after" $((before / 10))

e2e_key "$E2E_MAIN" Escape
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after Escape" "$?" 0
e2e_expect_clean_stderr "click"
e2e_finish

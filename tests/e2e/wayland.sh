#!/usr/bin/env bash
# The program on a Wayland compositor without X: weston on its X11 backend inside Xvfb gives a
# compositor with a seat, and the program runs with WAYLAND_DISPLAY set and DISPLAY unset. The
# start hint shows, Return answers it, frames are drawn (pixels of the compositor's output),
# and Escape ends the program with exit code 0.
#   wayland.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wayland_common.sh"
program=$1

wayland_start_compositor
before=$(white_pixels)
wayland_start_program "$program" --windowed

# Until the hint is answered no frame is drawn.
wait_for_box "$before" 20000 "the start hint"
drawn=$(answer_hint_and_wait_for_scene)
[ "$drawn" -gt $((AT_BOX + 5000)) ] && e2e_pass "frames are drawn after Return" ||
    e2e_fail "no frame drawn after Return ($AT_BOX white pixels at the hint, $drawn after)"
cp "$E2E_WORK/output.png" "$E2E_WORK/scene.png"

compositor_key Escape
e2e_wait_exit "$E2E_PID" 30
e2e_expect_eq "exit code after Escape" "$?" 0
e2e_finish

#!/usr/bin/env bash
# The compositor goes away under the program: while the start hint is open (the boxes' own
# connection breaks with the window's), while frames are drawn, and under a box of the probe
# that has no window (only the boxes' connection is there to break). Each time the program
# ends at once with exit code 1 (not a crash, nor a core dump) and one line on standard error
# that names the Wayland display.
#   wayland_lost.sh PROGRAM PROBE    (PROBE: radar_box_probe)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wayland_common.sh"
program=$1
probe=$2

# Ends the compositor with signal $2 and expects the program to end within three seconds (it
# takes about a tenth of one) as the loss of its display ends it; $1 names the moment.
expect_lost_display_ends() {
    local what=$1
    kill -s "$2" "$WESTON_PID"
    { wait "$WESTON_PID"; } 2>/dev/null
    e2e_wait_exit "$E2E_PID" 3
    e2e_expect_eq "$what: exit code" "$?" 1
    e2e_expect_eq "$what: standard error" "$(cat "$E2E_WORK/err")" \
        "radarscene: lost the connection to the Wayland display '$WAYLAND_SOCKET'"
}

# A compositor that shuts down while the start hint waits for its answer.
wayland_start_compositor
before=$(white_pixels)
wayland_start_program "$program" --windowed
wait_for_box "$before" 20000 "the start hint"
expect_lost_display_ends "compositor ended at the start hint" TERM
e2e_stop_display

# A compositor that crashes while frames are drawn: the white scene replaces the light box.
wayland_start_compositor
before=$(white_pixels)
wayland_start_program "$program" --windowed
wait_for_box "$before" 20000 "the start hint"
drawn=$(answer_hint_and_wait_for_scene)
if [ "$drawn" -gt $((AT_BOX + 5000)) ]; then
    e2e_pass "frames are drawn after Return"
    expect_lost_display_ends "compositor killed while drawing" KILL
else
    e2e_fail "no frame drawn after Return ($AT_BOX white pixels at the hint, $drawn after)"
fi
e2e_stop_display

# The probe's question box, on GDK's connection alone, and a compositor that crashes.
wayland_start_compositor
before=$(white_pixels)
wayland_start_program "$probe"
wait_for_box "$before" 10000 "the probe's box"
expect_lost_display_ends "compositor killed under a box without a window" KILL
e2e_finish

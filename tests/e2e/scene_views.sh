#!/usr/bin/env bash
# The scene in the real program's window: the start scene (white lattice tower, grey wire dish
# above it, green ground grid, no emission colour yet), the four-view layout after Z (overview
# with its tilted grid, close-up, orthographic view of the station), and the red strut tips
# once the left button has started the radar. The program runs with its OpenGL error check on:
# the only error it may report is the scope's point size 0, refused in pass 2 until the click.
#   scene_views.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

# Expects more than $3 pixels of crop $2 of image $1 to satisfy $4; $5 says what they are.
expect_more() {
    local n
    n=$(e2e_count_pixels "$1" "$2" "$4")
    [ "$n" -gt "$3" ] && e2e_pass "$n $5 pixels" || e2e_fail "only $n $5 pixels (want > $3)"
}

# Takes screenshots of the main window into $1 for up to 20 seconds until more than $3 pixels of
# its crop $2 satisfy $4.
wait_more() {
    for _ in $(seq 100); do
        e2e_grab "$main" "$1"
        [ "$(e2e_count_pixels "$1" "$2" "$4")" -gt "$3" ] && return 0
        sleep 0.2
    done
    return 1
}

white='r>0.6&&g>0.6&&b>0.6'
green='g>0.1&&r<0.05&&b<g'
red='r>0.5&&g<0.35&&b<0.35'

e2e_start_display 1024x768
# The OpenGL errors reported on standard error, one a line.
gl_errors() { grep 'OpenGL error' "$E2E_WORK/err"; }
scope_error='radarscene: OpenGL error 0x0501 (GL_INVALID_VALUE) in pass 2'

e2e_start env RADARSCENE_GL_CHECK=1 "$program" --windowed
e2e_dismiss_box "start hint"
main=$(e2e_wait_main "$E2E_PID") || { e2e_fail "no main window"; e2e_finish; }
e2e_wait_frames "$main" || { e2e_fail "no frames drawn in the single view"; e2e_finish; }

# The tower does not turn: its legs stand below the middle of the window. The dish turns with
# the spin, always around the tower's top. The ground grid lies below the horizon, the sky
# above the dish is empty, and nothing is red before the radar starts.
e2e_grab "$main" "$E2E_WORK/start.png"
expect_more "$E2E_WORK/start.png" 100x260+462+400 300 "$white" "white tower"
expect_more "$E2E_WORK/start.png" 500x340+262+140 1000 "$white" "white dish"
expect_more "$E2E_WORK/start.png" 400x300+0+468 2000 "$green" "green ground"
e2e_expect_eq "empty sky" "$(e2e_count_pixels "$E2E_WORK/start.png" 1024x120+0+0 'r+g+b>0')" 0
e2e_expect_eq "no red before the start" "$(e2e_count_pixels "$E2E_WORK/start.png" 1024x768+0+0 "$red")" 0
e2e_expect_eq "no OpenGL error in the single view" "$(gl_errors)" ""

# Four views: the overview's grid fills the top left; the orthographic view shows the tower
# standing in the middle of the bottom right, with the ground only at its bottom; the close-up
# view at the top right shows something of the scene (where its camera is depends on timer 8).
e2e_key "$main" z
e2e_dismiss_box "four-view help"
for _ in $(seq 300); do
    [ -n "$(gl_errors)" ] && break
    sleep 0.1
done
e2e_expect_eq "the scope's refused point size" "$(gl_errors)" "$scope_error"
wait_more "$E2E_WORK/four.png" 512x384+0+0 5000 "$green"
expect_more "$E2E_WORK/four.png" 512x384+0+0 5000 "$green" "overview grid"
expect_more "$E2E_WORK/four.png" 80x110+728+590 200 "$white" "orthographic tower"
e2e_expect_eq "no ground in the top of the orthographic view" \
    "$(e2e_count_pixels "$E2E_WORK/four.png" 512x60+512+384 "$green")" 0
expect_more "$E2E_WORK/four.png" 512x384+512+0 20 'r+g+b>0.3' "close-up"

# Back to one view, then the left click: the strut tips turn red.
e2e_key "$main" x
e2e_wait_frames "$main" || e2e_fail "no frames drawn after X"
xdotool mousemove --window "$main" 300 200 click 1
wait_more "$E2E_WORK/started.png" 1024x768+0+0 20 "$red"
expect_more "$E2E_WORK/started.png" 1024x768+0+0 20 "$red" "red strut"

# The four views again, now with the radar started: once they are drawn, the scope's point size
# is still the only error.
e2e_key "$main" z
e2e_dismiss_box "four-view help"
wait_more "$E2E_WORK/four-started.png" 512x384+0+0 5000 "$green"
expect_more "$E2E_WORK/four-started.png" 512x384+0+0 5000 "$green" "overview grid, started"
e2e_wait_frames "$main" || e2e_fail "no frames drawn in the four views once started"
e2e_expect_eq "no other OpenGL error, once started, in four views" "$(gl_errors)" "$scope_error"
e2e_expect_eq "no Gtk-CRITICAL" "$(grep -c Gtk-CRITICAL "$E2E_WORK/err")" 0

kill -0 "$E2E_PID" 2>/dev/null && e2e_pass "program still running" ||
    e2e_fail "the program ended early"
e2e_finish

#!/usr/bin/env bash
# The signature in white at the lower right of the single view until the first left click,
# and the radar scope in the bottom-left view of the four-view layout.
#   signature_and_scope.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

# The bounding box (WxH+X+Y, relative to the crop) of the pure white pixels of a crop.
white_box() { e2e_pixels_box "$1" "$2" 'r==1&&g==1&&b==1'; }

e2e_start_display 1024x768
e2e_start "$program" --windowed
e2e_dismiss_box "start hint"
main=$(e2e_wait_main "$E2E_PID") || { e2e_fail "no main window"; e2e_finish; }
e2e_wait_frames "$main" || { e2e_fail "no frames drawn in the main window"; e2e_finish; }

# Single view, starting camera: line 1's image has its lower-left corner 657 pixels from the
# left and 90 above the bottom of the window, line 2's 54 pixels lower; the ink starts a few
# pixels to the right and stands on the font's baseline above that corner.
e2e_grab "$main" "$E2E_WORK/single.png"
text_area=360x160+640+600
white=$(e2e_count_pixels "$E2E_WORK/single.png" "$text_area" 'r==1&&g==1&&b==1')
[ "$white" -gt 3000 ] && e2e_pass "$white white signature pixels" ||
    e2e_fail "only $white white pixels where the signature stands"
box=$(white_box "$E2E_WORK/single.png" "$text_area")
if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
    left=$((640 + BASH_REMATCH[3]))
    top=$((600 + BASH_REMATCH[4]))
    right=$((left + BASH_REMATCH[1]))
    bottom=$((top + BASH_REMATCH[2]))
    [ "$left" -ge 657 ] && [ "$left" -le 670 ] && [ "$top" -ge 610 ] && [ "$top" -le 640 ] &&
        [ "$bottom" -ge 700 ] && [ "$bottom" -le 740 ] && [ "$right" -le 1000 ] &&
        e2e_pass "signature ink from ($left, $top) to ($right, $bottom)" ||
        e2e_fail "signature ink from ($left, $top) to ($right, $bottom)"
else
    e2e_fail "no white signature in the lower right ($box)"
fi

# The first left click starts the radar; from the next frame on the signature is gone.
xdotool mousemove --window "$main" 300 200 click 1
for _ in $(seq 100); do
    e2e_grab "$main" "$E2E_WORK/started.png"
    after=$(e2e_count_pixels "$E2E_WORK/started.png" "$text_area" 'r==1&&g==1&&b==1')
    [ "$after" -lt $((white / 10)) ] && break
    sleep 0.2
done
[ "$after" -lt $((white / 10)) ] && e2e_pass "signature gone after the click" ||
    e2e_fail "$after white pixels remain after the click"

# Z: the four-view layout, after its help box. The bottom-left view shows only the scope: a
# violet disc with green rings, cross and sector. The scope is lit, so its brightness follows
# the light as the scene turns, and the disc is dark at times; the checks compare the colour
# channels with each other, on the brightest of the screenshots of a few seconds.
e2e_key "$main" z
e2e_dismiss_box "four-view help"
violet=0 green=0
for _ in $(seq 20); do
    e2e_grab "$main" "$E2E_WORK/four.png"
    v=$(e2e_count_pixels "$E2E_WORK/four.png" 512x384+0+384 'b>g+0.1&&r>g+0.05')
    g=$(e2e_count_pixels "$E2E_WORK/four.png" 512x384+0+384 'g>0.12&&g>2*b&&g>1.5*r')
    [ "$v" -gt "$violet" ] && violet=$v
    [ "$g" -gt "$green" ] && green=$g
    [ "$violet" -gt 20000 ] && [ "$green" -gt 2000 ] && break
    sleep 0.5
done
[ "$violet" -gt 20000 ] && e2e_pass "$violet violet scope pixels" ||
    e2e_fail "only $violet violet pixels in the scope view"
[ "$green" -gt 2000 ] && e2e_pass "$green green scope pixels" ||
    e2e_fail "only $green green pixels in the scope view"

kill -0 "$E2E_PID" 2>/dev/null && e2e_pass "program still running" ||
    e2e_fail "the program ended early"
e2e_finish

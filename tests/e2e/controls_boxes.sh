#!/usr/bin/env bash
# F1 shows the help box, and while it stays open the animation goes on: with the spin paused,
# the struts swing open under the box, so the first frames drawn once it has gone show them
# open. Z shows its box and then the four views (the scope's violet rings at the bottom left);
# X returns to the single view.
#   controls_boxes.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
program=$1
e2e_start_display 1024x768
whole=1024x768+0+0

# Height in pixels of the box around everything red in image $1.
red_height() {
    local box
    box=$(e2e_pixels_box "$1" "$whole" 'r>0.5 && g<0.6*r && b<0.6*r')
    box=${box#*x}
    echo "${box%%+*}"
}

# One run of the help box: the radar started and the spin paused at once, so that from here on
# only the timers move the scene. The struts swing open in about three seconds, some 75 pixels
# of height a second; the picture before F1 is taken at once, while they are still nearly
# closed (or the click is yet to come). Had the struts stood still under the box, the frames
# drawn within 1.2 s of its going would show them opened by less than 90 pixels since, so only
# a picture taken that soon, after one before F1 with them opened by 60 pixels at most, tells
# the two apart: returns 2 when the machine was too slow to take either (a busy machine took
# long enough over the click, the focus and the key for them to open by 94 pixels before F1),
# and the run is repeated.
help_box_run() {
    local help gone took before
    controls_start "$program"
    xdotool mousemove --window "$E2E_MAIN" 512 384 click 1
    e2e_key "$E2E_MAIN" space
    e2e_grab "$E2E_MAIN" "$E2E_WORK/before.png"
    e2e_key "$E2E_MAIN" F1
    if ! help=$(e2e_wait_dialog "$E2E_PID" 20); then
        e2e_fail "no help box after F1"
        return 1
    fi
    e2e_pass "help box shown by F1"
    e2e_expect_eq "help box caption" "$(e2e_title "$help")" "RadarScene"
    sleep 3.5 # the box stays open for longer than the whole swing
    e2e_key "$help" Return
    for _ in $(seq 50); do
        e2e_is_viewable "$help" || break
        sleep 0.1
    done
    gone=$(e2e_now_ms)
    e2e_wait_frames "$E2E_MAIN" || e2e_fail "no frames drawn after the help box"
    took=$(($(e2e_now_ms) - gone))
    cp "$E2E_WORK/frame.png" "$E2E_WORK/after.png"
    e2e_key "$E2E_MAIN" Escape 2>/dev/null
    e2e_wait_exit "$E2E_PID"
    e2e_expect_eq "exit code after Escape once the help box is gone" "$?" 0
    if [ "$took" -gt 1200 ]; then
        echo "($E2E_NAME: the picture after the help box came $took ms after it, too late to judge)"
        return 2
    fi
    before=$(red_height "$E2E_WORK/before.png" 2>/dev/null)
    if [ "${before:-0}" -gt 60 ]; then
        echo "($E2E_NAME: the struts had opened by $before pixels before F1, too far to judge)"
        return 2
    fi
    e2e_pass "picture taken $took ms after the help box went"
    expect_at_least "picture after the help box differs from before it" \
        "$(changed_pixels "$E2E_WORK/before.png" "$E2E_WORK/after.png" "$whole")" 1000
    # The height of the red strut lines grows as the struts swing open; it does not depend on
    # where the spin was paused.
    e2e_pass "height of the struts before the help box (${before:-0})"
    expect_at_least "height of the struts after the help box" \
        "$(red_height "$E2E_WORK/after.png")" 150
}

for attempt in 1 2 3 4 5; do
    help_box_run
    status=$?
    [ "$status" -ne 2 ] && break
done
[ "$status" -ne 2 ] || e2e_fail "no run could be judged in $attempt runs (the machine too slow)"

violet='r>0.35 && b>0.35 && g<0.5*r'
scope=512x384+0+384
controls_start "$program"
e2e_key "$E2E_MAIN" z
if box=$(e2e_wait_dialog "$E2E_PID" 20); then
    e2e_pass "box shown by Z"
    e2e_expect_eq "Z box caption" "$(e2e_title "$box")" "RadarScene"
    e2e_key "$box" Return
    scope_shown() { [ "$(e2e_count_pixels "$E2E_WORK/four.png" "$scope" "$violet")" -ge 2000 ]; }
    e2e_wait_for_picture 10 "$E2E_WORK/four.png" scope_shown
    expect_at_least "scope in the four-view layout" \
        "$(e2e_count_pixels "$E2E_WORK/four.png" "$scope" "$violet")" 2000
    e2e_key "$E2E_MAIN" x
    scope_gone() { [ "$(e2e_count_pixels "$E2E_WORK/single.png" "$scope" "$violet")" -eq 0 ]; }
    e2e_wait_for_picture 10 "$E2E_WORK/single.png" scope_gone
    expect_at_most "no scope in the single view" \
        "$(e2e_count_pixels "$E2E_WORK/single.png" "$scope" "$violet")" 0
else
    e2e_fail "no box after Z"
fi
e2e_key "$E2E_MAIN" Escape 2>/dev/null
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after Escape" "$?" 0
e2e_finish

#!/usr/bin/env bash
# --demo says what it is: one grey line along the bottom edge of its window, below the
# signature's rows (the lowest is 727 of 768) and the scope, centred, with the signature's
# pixels as a normal run has them. A key of the user's takes the line away for good. --root,
# where no one can take over, draws no line.
#   demo_notice.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unattended_common.sh"
program=$1
e2e_start_display 1024x768
below=1024x40+0+728 above=1024x728+0+0 signature=360x128+640+600

# The pixels of the crop $2 of image $1 in the line's grey, 153 of 255 in every channel.
grey_mask() {
    convert "$1" -crop "$2" +repage -fill black +opaque 'rgb(153,153,153)' -fill white \
        -opaque 'rgb(153,153,153)' "${@:3}"
}
grey_count() { grey_mask "$1" "$2" -format '%[fx:round(mean*w*h)]' info:; }
grey_box() { grey_mask "$1" "$2" -format '%@' info:; }
# The signature's ink: its pure white pixels, their number and bounding box.
white_ink() {
    echo "$(e2e_count_pixels "$1" "$signature" 'r==1&&g==1&&b==1')" \
        "$(e2e_pixels_box "$1" "$signature" 'r==1&&g==1&&b==1')"
}
# Waits for the main window of E2E_PID to show the start screen and takes its picture into $1.
start_screen() {
    main=$(e2e_wait_main "$E2E_PID" 20) || { e2e_fail "no main window"; e2e_finish; }
    e2e_wait_frames "$main" || e2e_fail "no frames drawn"
    e2e_grab "$main" "$1"
}

# A normal run's start screen: the signature, and nothing in the line's grey below it.
e2e_start "$program" --windowed
e2e_dismiss_box "start hint"
start_screen "$E2E_WORK/normal.png"
e2e_expect_eq "no line in a normal run" "$(grey_count "$E2E_WORK/normal.png" "$below")" 0
normal_ink=$(white_ink "$E2E_WORK/normal.png")
e2e_key "$main" Escape
e2e_wait_exit "$E2E_PID"

e2e_start "$program" --demo --windowed
start_screen "$E2E_WORK/demo.png"
line=$(grey_count "$E2E_WORK/demo.png" "$below")
[ "$line" -gt 500 ] && e2e_pass "the line below the signature ($line pixels)" ||
    e2e_fail "no line below the signature ($line pixels)"
e2e_expect_eq "none of the line's grey above row 728" "$(grey_count "$E2E_WORK/demo.png" "$above")" 0
box=$(grey_box "$E2E_WORK/demo.png" "$below")
if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
    left=${BASH_REMATCH[3]} right=$((1024 - BASH_REMATCH[3] - BASH_REMATCH[1]))
    top=$((728 + BASH_REMATCH[4])) bottom=$((728 + BASH_REMATCH[4] + BASH_REMATCH[2]))
    [ $((left - right)) -le 16 ] && [ $((right - left)) -le 16 ] && [ "${BASH_REMATCH[1]}" -ge 500 ] &&
        [ "$bottom" -le 766 ] &&
        e2e_pass "one centred line from ($left, $top) to ($((1024 - right)), $bottom)" ||
        e2e_fail "the line from ($left, $top) to ($((1024 - right)), $bottom)"
else
    e2e_fail "no box of the line ($box)"
fi
e2e_expect_eq "the signature's pixels as in a normal run" "$(white_ink "$E2E_WORK/demo.png")" \
    "$normal_ink"

# A key the scene ignores hands it over: the line goes, and stays gone.
e2e_key "$main" b
e2e_wait_frames "$main" || e2e_fail "no frames after the key"
e2e_expect_eq "no line after the hand-over" "$(grey_count "$E2E_WORK/frame.png" "$below")" 0
sleep 2
e2e_grab "$main" "$E2E_WORK/later.png"
e2e_expect_eq "no line 2 s later" "$(grey_count "$E2E_WORK/later.png" "$below")" 0
e2e_key "$main" Escape
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after Escape" "$?" 0

# --root in the screen's own window, at the picture's size: the start screen without the line.
root_window=$(xwininfo -root | awk '/Window id:/ {print $4}')
e2e_start env XSCREENSAVER_WINDOW="$root_window" "$program" --root
e2e_wait_for_picture 20 "$E2E_WORK/root.png" stage_signature "$E2E_WORK/root.png" &&
    e2e_pass "--root shows the start screen" || e2e_fail "--root shows no start screen"
e2e_expect_eq "no line in --root" "$(grey_count "$E2E_WORK/root.png" "$below")" 0
kill -TERM "$E2E_PID"
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit status of --root after SIGTERM" "$?" 143
e2e_finish

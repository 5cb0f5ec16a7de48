#!/usr/bin/env bash
# The real program in a real window: the signature in white at the lower right of the single
# view until the first left click, and the radar scope in the bottom-left view of the four-view
# layout.
#   signature_and_scope.sh PROGRAM
set -uo pipefail

program=$1
work=$(mktemp -d)
pids=()
failures=0

cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The first free display of 51 to 59.
for display_number in $(seq 51 59); do
    [ -e "/tmp/.X$display_number-lock" ] && continue
    Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display_number"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if xdpyinfo >/dev/null 2>&1; then
        pids+=("$xvfb_pid")
        break
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    unset DISPLAY
done
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no Xvfb display of :51 to :59 could be started"; exit 1; }
export NO_AT_BRIDGE=1

# Prints the id of the first mapped window of the program of the given type (NORMAL, DIALOG).
find_window() {
    local type=$1
    for _ in $(seq 100); do
        for id in $(xdotool search --pid "$app_pid" 2>/dev/null); do
            xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$type" ||
                continue
            xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
            echo "$id"
            return 0
        done
        sleep 0.1
    done
    return 1
}

# Answers the box that is open now with its default button.
dismiss_box() {
    local box
    box=$(find_window DIALOG) || { fail "no box to dismiss ($1)"; return 1; }
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 50); do
        xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
    done
    fail "the box stayed open ($1)"
}

# Counts the pixels of a crop (WxH+X+Y) of a screenshot that satisfy an -fx expression.
count() {
    convert "$1" -crop "$2" +repage -fx "$3" -format '%[fx:round(mean*w*h)]' info:
}

# The bounding box (WxH+X+Y, relative to the crop) of the pure white pixels of a crop.
white_box() {
    convert "$1" -crop "$2" +repage -fx 'r==1&&g==1&&b==1' -threshold 50% -format '%@' info:
}

"$program" --windowed >"$work/out" 2>"$work/err" &
app_pid=$!
pids+=("$app_pid")
dismiss_box "start hint"
main=$(find_window NORMAL) || { fail "no main window"; exit 1; }
sleep 2

# Single view, starting camera: the two lines' ink begins a few pixels right of x = 657, line 1
# 90 pixels above the bottom edge plus the font's descent, line 2 54 pixels lower.
import -window "$main" "$work/single.png"
text_area=360x160+640+600
white=$(count "$work/single.png" "$text_area" 'r==1&&g==1&&b==1')
[ "$white" -gt 3000 ] || fail "only $white white pixels where the signature stands"
box=$(white_box "$work/single.png" "$text_area")
if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
    left=$((640 + BASH_REMATCH[3]))
    top=$((600 + BASH_REMATCH[4]))
    right=$((left + BASH_REMATCH[1]))
    bottom=$((top + BASH_REMATCH[2]))
    [ "$left" -ge 657 ] && [ "$left" -le 670 ] || fail "signature starts at x = $left"
    [ "$top" -ge 610 ] && [ "$top" -le 640 ] || fail "signature's top at y = $top"
    [ "$bottom" -ge 700 ] && [ "$bottom" -le 740 ] || fail "signature's bottom at y = $bottom"
    [ "$right" -le 1000 ] || fail "signature runs to x = $right"
else
    fail "no white signature in the lower right ($box)"
fi

# The first left click starts the radar; from the next frame on the signature is gone.
xdotool mousemove --window "$main" 300 200 click 1
sleep 0.5
import -window "$main" "$work/started.png"
white_after=$(count "$work/started.png" "$text_area" 'r==1&&g==1&&b==1')
[ "$white_after" -lt $((white / 10)) ] || fail "$white_after white pixels remain after the click"

# Z: the four-view layout, with its help box. The bottom-left view shows the scope: a violet
# disc with green rings, cross and sector. The scope is lit, so its brightness changes with
# the light; the tests compare the colour channels with each other.
xdotool windowfocus --sync "$main" key z
dismiss_box "four-view help"
sleep 3
import -window "$main" "$work/four.png"
violet=$(count "$work/four.png" 512x384+0+384 'b>g+0.1&&r>g+0.05')
[ "$violet" -gt 20000 ] || fail "only $violet violet pixels in the scope view"
green=$(count "$work/four.png" 512x384+0+384 'g>0.12&&g>2*b&&g>1.5*r')
[ "$green" -gt 2000 ] || fail "only $green green pixels (rings, cross, sector) in the scope view"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/err")"
[ $failures -eq 0 ] && echo "PASS" && exit 0
for f in single started four; do
    [ -f "$work/$f.png" ] && cp "$work/$f.png" "${TMPDIR:-/tmp}/signature_and_scope-$f.png"
done
exit 1

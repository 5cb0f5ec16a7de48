#!/usr/bin/env bash
# Under a window manager (openbox) a box is wide enough for its whole caption in the title bar,
# beside the bar's icon and its three buttons, and it carries the program's icon. The start
# question is the first box a user meets; its caption is the longest of the Latin ones.
#   box_caption.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/input_common.sh"
program=$1
e2e_start_display 1280x1024

wm_start || e2e_fail "openbox does not manage the screen"

e2e_start "$program"
if box=$(e2e_wait_dialog "$E2E_PID" 30); then
    # openbox's title font is Sans Bold at 8 points; each of the icon and the three buttons
    # takes some 18 pixels, and the bar's edges a few more.
    caption=$(xprop -id "$box" _NET_WM_NAME | sed -n 's/.* = "\(.*\)"$/\1/p')
    text=$(convert -font DejaVu-Sans-Bold -pointsize 8 -density 96 label:"$caption" -format %w info:)
    needed=$((text + 4 * 18 + 8))
    width=$(xwininfo -id "$box" | awk '/Width:/ { print $2 }')
    [ "$width" -ge "$needed" ] && e2e_pass "'$caption' box is $width pixels wide, $needed needed" ||
        e2e_fail "'$caption' box is $width pixels wide: its caption needs $needed"
    icon=$(xprop -id "$box" -notype 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = \([0-9]*\), \([0-9]*\),.*/\1x\2/p')
    e2e_expect_eq "the box's icon" "$icon" 256x256
    e2e_key "$box" n
else
    e2e_fail "no start question"
fi
e2e_finish

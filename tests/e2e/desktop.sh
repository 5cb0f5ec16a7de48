#!/usr/bin/env bash
# The program on a desktop that people use, started the way that desktop needs (see
# desktop_common.sh): a first start answered No (the start question whole, the start hint
# before the window, the window decorated with the picture drawn, F1's box over the window,
# Escape ending it with exit code 0 and nothing on standard error), then a start in full screen,
# entered and left. Under the tiling managers the window floats at its own size by the README's
# rule.
#   desktop.sh DESKTOP PROGRAM
#   DESKTOP: mutter, mutter-xwayland, kwin, sway, i3, xfwm4, weston-wide or weston-scaled
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wayland_common.sh"
source "$(dirname "$0")/controls_common.sh"
source "$(dirname "$0")/xorg_common.sh"
source "$(dirname "$0")/desktop_common.sh"
desktop=$1
program=$2
E2E_NAME=desktop_$desktop

case $desktop in
mutter) desk_start_mutter ;;
mutter-xwayland) desk_start_mutter xwayland ;;
kwin) desk_start_kwin ;;
sway) desk_start_sway ;;
i3) desk_start_i3 ;;
xfwm4) desk_start_xfwm4 ;;
# A 16:10 output, where full screen shows the 4:3 picture between black bars; it is too low for
# the window and its title bar.
weston-wide) desk_start_weston 1280 800 1 ;;
# A scaled output (HiDPI): boxes and window at twice the size, the window 1024 x 768 logical
# pixels.
weston-scaled) desk_start_weston 1200 900 2 ;;
*) echo "unknown desktop: $desktop" >&2; exit 2 ;;
esac

# Under sway the rule floats the window at its own size instead of giving it a tile.
sway_window_floats() {
    e2e_expect_eq "the window floats at 1024 x 768" "$(swaymsg -t get_tree | jq -r '.. | objects |
        select(.app_id? == "radarscene") | "\(.type) \(.window_rect.width)x\(.window_rect.height)"')" \
        "floating_con 1024x768"
}
[ "$desktop" = sway ] && DESK_WINDOW_CHECK=sway_window_floats

[ "$desktop" = weston-wide ] || desk_windowed_run "$program"
[ "$desktop" = weston-scaled ] || desk_full_screen_run "$program"
e2e_finish

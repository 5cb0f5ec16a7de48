#!/usr/bin/env bash
# Activation follows the focus into and out of the program's boxes, under a click-to-focus
# window manager (openbox) beside another application (xmessage). While the help box of F1 has
# the focus, a click on the other application deactivates the program: once the box is closed
# from outside (its close box), the main window draws nothing, though the scene would turn on
# every frame drawn. A click on the main window activates it again and it draws.
#   box_focus.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
source "$(dirname "$0")/boxes_common.sh"
program=$1
e2e_start_display 1280x1024

# Waits up to 15 s until the window $1 (or one inside it) has the focus.
wait_focus() {
    local focus
    for _ in $(seq 150); do
        focus=$(xdotool getwindowfocus 2>/dev/null)
        [ "$focus" = "$1" ] && return 0
        xwininfo -id "$1" -tree 2>/dev/null | grep "^ *$(printf '0x%x' "$focus") " >/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Pixels of the main window that differ between screenshots $1 and $2.
changes() {
    local x y w h
    read -r x y w h <<<"$(e2e_geometry "$E2E_MAIN")"
    changed_pixels "$1" "$2" "${w}x${h}+${x}+${y}"
}

openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
# Without the window manager nothing moves the focus, and every check below would fail for that.
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || {
    e2e_fail "openbox does not manage the screen: $(cat "$E2E_WORK/openbox.log")"
    e2e_finish
}
xmessage -geometry +0+0 "another application" >"$E2E_WORK/xmessage.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do
    other=$(xdotool search --class Xmessage 2>/dev/null | head -1)
    [ -n "$other" ] && e2e_is_viewable "$other" && break
    sleep 0.1
done
[ -n "$other" ] || { e2e_fail "xmessage did not show its window"; e2e_finish; }

controls_start "$program"
e2e_key "$E2E_MAIN" F1
help=$(e2e_wait_dialog "$E2E_PID" 20) || { e2e_fail "no help box after F1"; e2e_finish; }
wait_focus "$help" || e2e_fail "the help box did not get the focus"
xdotool mousemove --window "$other" 10 10 click 1
wait_focus "$other" || e2e_fail "the other application did not get the focus"
e2e_close "$help"
for _ in $(seq 50); do
    e2e_is_viewable "$help" || break
    sleep 0.1
done
# Nothing is drawn while its event loop runs on: a screenshot, then, a frame's time later, two
# pings of the window manager that the loop answers, then another screenshot. A program that
# counted itself active would have drawn a frame in between: the loop reads all waiting events
# before it draws, and draws once a frame is due; so either a frame was due when it read the
# first ping and went out before the second was answered, or one went out within a frame's time
# before the first.
e2e_screenshot "$E2E_WORK/first.png"
sleep 0.1
e2e_ping "$E2E_MAIN" && e2e_ping "$E2E_MAIN" ||
    e2e_fail "the main window's event loop did not answer the ping"
e2e_screenshot "$E2E_WORK/second.png"
expect_at_most "pixels changed while the other application has the focus" \
    "$(changes "$E2E_WORK/first.png" "$E2E_WORK/second.png")" 0

xdotool mousemove --window "$E2E_MAIN" 512 384 click 1
wait_focus "$E2E_MAIN" || e2e_fail "the main window did not get the focus back"
redrawn() { [ "$(changes "$E2E_WORK/second.png" "$E2E_WORK/again.png")" -ge 1000 ]; }
e2e_wait_for_picture 10 "$E2E_WORK/again.png" redrawn
expect_at_least "pixels changed once the main window has the focus again" \
    "$(changes "$E2E_WORK/second.png" "$E2E_WORK/again.png")" 1000

e2e_key "$E2E_MAIN" Escape
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after Escape" "$?" 0
e2e_expect_clean_stderr "focus"
e2e_finish

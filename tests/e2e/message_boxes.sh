#!/usr/bin/env bash
# Real message boxes on a virtual display, driven with real key presses and clicks: the answer
# of each key, the default button, closing a box, the dialog's type, caption and owner, timer
# ticks while boxes are open (nested too), input to the owner dropped meanwhile, and boxes
# answered by the test hook or by standard error without any window. No run may print a GTK
# warning or critical message (a box destroyed twice does) or a sanitizer's report.
#   message_boxes.sh PROBE        (radar_box_probe; E2E_CLOSE_TOOL names radar_close_window)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/boxes_common.sh"

probe=$1
e2e_start_display 1024x768

# Waits until the probe has printed the line $1.
wait_line() {
    for _ in $(seq 100); do
        grep -qxF "$1" "$E2E_WORK/out" && return 0
        sleep 0.1
    done
    return 1
}

transient_for() {
    xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'
}

# Each case: probe options, the keys pressed in turn (or an input named below), the answer
# expected; Tab moves the focus to the second button, which Return then chooses. "click-no"
# clicks the second button; "close" is the window system's close request (the close box).
cases=(
    "|y|IDYES"
    "|Y|IDYES"
    "|n|IDNO"
    "|Return|IDYES"
    "|Tab Return|IDNO"
    "|Escape|IDNO"
    "|click-no|IDNO"
    "|close|IDNO"
    "--ok|Return|IDOK"
    "--ok|Escape|IDOK"
    "--ok|close|IDOK"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r options input expected <<<"$entry"
    name="box ${options:-yes/no} answered by $input"
    # shellcheck disable=SC2086
    e2e_start "$probe" $options
    if ! box=$(e2e_wait_dialog "$E2E_PID" 30); then
        e2e_fail "$name: no dialog window appeared ($(kill -0 "$E2E_PID" 2>/dev/null &&
            echo "the probe still runs" || echo "the probe ended"): $(cat "$E2E_WORK/err")"
        continue
    fi
    xdotool windowfocus --sync "$box"
    case "$input" in
    close) e2e_close "$box" ;;
    click-no)
        eval "$(xdotool getwindowgeometry --shell "$box")"
        xdotool mousemove --window "$box" $((WIDTH * 3 / 4)) $((HEIGHT - 18)) click 1
        ;;
    # shellcheck disable=SC2086
    *) xdotool key $input ;;
    esac
    e2e_wait_exit "$E2E_PID" || e2e_fail "$name: the probe did not end"
    e2e_expect_eq "$name" "$(cat "$E2E_WORK/out")" "answer $expected"
    e2e_expect_clean_stderr "$name"
done

# A box answers to the letters underlined in its buttons in the user's language ("_Ja" and
# "_Nein" in German, from GTK's translations), and still to Y and N. The locale is made here
# from the system's sources. (Other layouts are covered by platform/BoxKeysTest: Xvfb does not
# take a new keymap.)
locales=$E2E_WORK/locales
mkdir -p "$locales"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" 2>/dev/null ||
    e2e_fail "the German locale cannot be made (localedef, package locales)"
for entry in "j|IDYES" "n|IDNO" "y|IDYES"; do
    IFS='|' read -r key expected <<<"$entry"
    name="box in German answered by $key"
    e2e_start env LOCPATH="$locales" LC_ALL=de_DE.UTF-8 "$probe"
    if box=$(e2e_wait_dialog "$E2E_PID" 30); then
        xdotool windowfocus --sync "$box" key "$key"
    else
        e2e_fail "$name: no dialog window appeared"
    fi
    e2e_wait_exit "$E2E_PID" || e2e_fail "$name: the probe did not end"
    e2e_expect_eq "$name" "$(cat "$E2E_WORK/out")" "answer $expected"
    e2e_expect_clean_stderr "$name"
done

# GLib watches more descriptors than a box's loop has room for at first: every one of them is
# still watched while the box is open.
e2e_start "$probe" --sources 40
if box=$(e2e_wait_dialog "$E2E_PID" 30); then
    wait_line "source ready" || e2e_fail "40 sources: the last one was never dispatched"
    xdotool windowfocus --sync "$box" key Return
else
    e2e_fail "40 sources: no dialog window appeared"
fi
e2e_wait_exit "$E2E_PID" || e2e_fail "40 sources: the probe did not end"
e2e_expect_eq "40 sources" "$(cat "$E2E_WORK/out")" $'source ready\nanswer IDYES'
e2e_expect_clean_stderr "40 sources"

# The window is a modal dialog with the caption passed, or the application's name without one.
for entry in "|RadarScene" "--caption|Start FullScreen?"; do
    IFS='|' read -r options caption <<<"$entry"
    # shellcheck disable=SC2086
    e2e_start "$probe" $options
    if box=$(e2e_wait_dialog "$E2E_PID"); then
        e2e_expect_eq "WM_NAME of a box with caption '$options'" "$(xprop -id "$box" WM_NAME)" \
            "WM_NAME(STRING) = \"$caption\""
        e2e_expect_eq "_NET_WM_NAME of a box with caption '$options'" "$(e2e_title "$box")" \
            "$caption"
        xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL ||
            e2e_fail "caption $caption: the box is not marked modal"
        xdotool windowfocus --sync "$box" key Escape
    else
        e2e_fail "caption $caption: no dialog window appeared"
    fi
    e2e_wait_exit "$E2E_PID" || e2e_fail "caption $caption: the probe did not end"
    e2e_expect_clean_stderr "caption $caption"
done

# As at the program's start, the frame first owns a box while it is hidden: that box stands
# alone. Then the shown frame owns a box that is transient for it. While it is open the frame's
# timer goes on ticking; the fifth tick opens a second box, whose loop keeps the ticks coming
# too, and each box returns its own answer. Keys, clicks and a close request sent to the frame
# meanwhile are dropped, not delayed.
e2e_start "$probe" --owner --nested
if first=$(e2e_wait_dialog "$E2E_PID"); then
    e2e_expect_eq "a box of a hidden owner is transient for" "$(transient_for "$first")" ""
    xdotool windowfocus --sync "$first" key Return
    wait_line "first IDOK" || e2e_fail "hidden owner: the first box did not answer OK"
else
    e2e_fail "hidden owner: no dialog window appeared"
fi
if outer=$(e2e_wait_dialog "$E2E_PID" 10 "$first") &&
    inner=$(e2e_wait_dialog "$E2E_PID" 10 "$first $outer") && wait_line "tick 20 open 2"; then
    # The box that opened first may be found second.
    if xprop -id "$outer" WM_NAME | grep -q '"Nested"'; then
        swap=$outer outer=$inner inner=$swap
    fi
    owner=$(sed -n 's/^owner //p' "$E2E_WORK/out")
    for box in "$outer" "$inner"; do
        e2e_expect_eq "box $box of the shown owner is transient for it" \
            "$(printf '%d' "$(transient_for "$box")")" "$(printf '%d' "$owner")"
    done
    xdotool windowfocus --sync "$inner" key n
    wait_line "inner IDNO" || e2e_fail "nested: the inner box did not answer No"
    xdotool windowfocus --sync "$owner" key x mousemove --window "$owner" 50 50 click 1
    e2e_close "$owner"
    ticks=$(grep -c '^tick' "$E2E_WORK/out")
    wait_line "tick $((ticks + 10)) open 1" || e2e_fail "nested: the ticks stopped"
    xdotool windowfocus --sync "$outer" key Return
    wait_line "answer IDYES" || e2e_fail "nested: the outer box did not answer Yes"
    e2e_close "$owner"
    wait_line "close" || e2e_fail "nested: a close request did not reach the owner after the box"
    xdotool windowfocus --sync "$owner" key z
else
    e2e_fail "nested: two boxes and 20 ticks did not appear"
fi
e2e_wait_exit "$E2E_PID" || e2e_fail "nested: the probe did not end"
for line in "tick 5 open 1" "tick 6 open 2"; do
    grep -qxF "$line" "$E2E_WORK/out" || e2e_fail "nested: no line '$line'"
done
# Nothing sent to the owner while a box was open arrived; the inner answer came first.
e2e_expect_eq "nested: what the probe printed besides ticks" \
    "$(grep -vE '^(tick|owner) ' "$E2E_WORK/out" | tr '\n' ' ')" \
    "first IDOK inner IDNO answer IDYES close key 90 destroyed "
e2e_expect_clean_stderr "nested"

# A box goes with its owner: when the owner's window is destroyed while the box is open (tick
# 10 destroys it here, as a close request from a signal would), the box closes as dismissed.
e2e_start "$probe" --owner --destroy
# The ticks come from the second box's loop; nothing answers it.
if first=$(e2e_wait_dialog "$E2E_PID"); then
    xdotool windowfocus --sync "$first" key Return
fi
e2e_wait_exit "$E2E_PID" || e2e_fail "destroyed owner: the box did not close by itself"
e2e_expect_eq "destroyed owner: what the probe printed besides ticks" \
    "$(grep -vE '^(tick|owner) ' "$E2E_WORK/out" | tr '\n' ' ')" "first IDOK destroyed answer IDNO "
e2e_expect_eq "destroyed owner: ticks" "$(grep -c '^tick' "$E2E_WORK/out")" 10
e2e_expect_clean_stderr "destroyed owner"

# With the hook set no window appears and the hook's answer is returned.
e2e_start "$probe" --hook
e2e_wait_exit "$E2E_PID" || e2e_fail "hook: the probe did not end"
e2e_expect_eq "hook" "$(cat "$E2E_WORK/out")" $'hook RadarScene 希望全屏吗?\nanswer IDYES'

# Without a display the box goes to standard error and answers No.
DISPLAY='' "$probe" >"$E2E_WORK/out" 2>"$E2E_WORK/err"
e2e_expect_eq "no display: answer" "$(cat "$E2E_WORK/out")" "answer IDNO"
e2e_expect_eq "no display: standard error" "$(cat "$E2E_WORK/err")" \
    "radarscene: RadarScene: 希望全屏吗?"

e2e_finish

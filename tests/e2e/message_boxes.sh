#!/usr/bin/env bash
# Real message boxes on a virtual display, driven with real key presses and clicks: the answer
# of each key, the default button, the dialog window type and caption, and boxes answered by the
# test hook without any window.
#   message_boxes.sh PROBE
set -uo pipefail

probe=$1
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

# The first free display of 21 to 29.
for display_number in $(seq 21 29); do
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
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no Xvfb display of :21 to :29 could be started"; exit 1; }
export NO_AT_BRIDGE=1

# Prints the ids of the mapped dialog windows of a process, once there are $2 of them.
wait_dialogs() {
    local pid=$1 count=$2 ids
    for _ in $(seq 100); do
        ids=()
        for id in $(xdotool search --pid "$pid" 2>/dev/null); do
            xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
                continue
            xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && ids+=("$id")
        done
        if [ ${#ids[@]} -ge "$count" ]; then
            echo "${ids[@]}"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits for a process to end; fails the case if it does not within 10 seconds.
wait_exit() {
    local pid=$1
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 124
}

start_probe() {
    "$probe" "$@" >"$work/out" 2>"$work/err" &
    probe_pid=$!
    pids+=("$probe_pid")
}

# Each case: probe options, the input that answers the box, the answer expected. "click-no"
# clicks the second button of the box.
cases=(
    "|y|IDYES"
    "|Y|IDYES"
    "|n|IDNO"
    "|Return|IDYES"
    "|Escape|IDNO"
    "|click-no|IDNO"
    "--ok|Return|IDOK"
    "--ok|Escape|IDOK"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r options input expected <<<"$entry"
    name="box ${options:-yes/no} answered by $input"
    # shellcheck disable=SC2086
    start_probe $options
    if ! box=$(wait_dialogs "$probe_pid" 1); then
        fail "$name: no dialog window appeared"
        continue
    fi
    xdotool windowfocus --sync "$box"
    if [ "$input" = click-no ]; then
        eval "$(xdotool getwindowgeometry --shell "$box")"
        xdotool mousemove --window "$box" $((WIDTH * 3 / 4)) $((HEIGHT - 18)) click 1
    else
        xdotool key "$input"
    fi
    wait_exit "$probe_pid" || fail "$name: the probe did not end"
    got=$(cat "$work/out")
    [ "$got" = "answer $expected" ] || fail "$name: got '$got', expected 'answer $expected'"
done

# The window is a dialog with the caption passed, or the application's name without one.
for entry in "|RadarScene" "--caption|Start FullScreen?"; do
    IFS='|' read -r options caption <<<"$entry"
    # shellcheck disable=SC2086
    start_probe $options
    if box=$(wait_dialogs "$probe_pid" 1); then
        wm_name=$(xprop -id "$box" WM_NAME)
        net_wm_name=$(xprop -id "$box" _NET_WM_NAME)
        [ "$wm_name" = "WM_NAME(STRING) = \"$caption\"" ] || fail "caption: $wm_name"
        [ "$net_wm_name" = "_NET_WM_NAME(UTF8_STRING) = \"$caption\"" ] ||
            fail "caption: $net_wm_name"
        xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL ||
            fail "caption $caption: the box is not marked modal"
        xdotool windowfocus --sync "$box" key Escape
    else
        fail "caption $caption: no dialog window appeared"
    fi
    wait_exit "$probe_pid" || fail "caption $caption: the probe did not end"
done

# Waits until the probe has printed the line $1.
wait_line() {
    for _ in $(seq 100); do
        grep -qxF "$1" "$work/out" && return 0
        sleep 0.1
    done
    return 1
}

transient_for() {
    xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'
}

# A box owned by a frame that is not shown yet stands alone.
start_probe --owner=hidden
if box=$(wait_dialogs "$probe_pid" 1); then
    [ -z "$(transient_for "$box")" ] || fail "hidden owner: the box is transient for it"
    xdotool windowfocus --sync "$box" key Escape
else
    fail "hidden owner: no dialog window appeared"
fi
wait_exit "$probe_pid" || fail "hidden owner: the probe did not end"
grep -qx "answer IDNO" "$work/out" || fail "hidden owner: $(tail -1 "$work/out")"

# A box owned by a shown frame is transient for it. While it is open the frame's timer goes on
# ticking; the fifth tick opens a second box, whose loop keeps the ticks coming too, and each box
# returns its own answer. Keys and clicks sent to the frame meanwhile are dropped, not delayed.
start_probe --owner=shown --nested
if boxes=$(wait_dialogs "$probe_pid" 2) && wait_line "tick 20 open 2"; then
    owner=$(sed -n 's/^owner //p' "$work/out")
    for box in $boxes; do
        if xprop -id "$box" WM_NAME | grep -q '"Nested"'; then inner=$box; else outer=$box; fi
        [ "$(printf '%d' "$(transient_for "$box")")" = "$(printf '%d' "$owner")" ] ||
            fail "nested: box $box is not transient for the owner $owner"
    done
    xdotool windowfocus --sync "$inner" key n
    wait_line "inner IDNO" || fail "nested: the inner box did not answer No"
    xdotool windowfocus --sync "$owner" key x mousemove --window "$owner" 50 50 click 1
    ticks=$(grep -c '^tick' "$work/out")
    wait_line "tick $((ticks + 10)) open 1" || fail "nested: the ticks stopped after the inner box"
    xdotool windowfocus --sync "$outer" key Return
    wait_line "answer IDYES" || fail "nested: the outer box did not answer Yes"
    xdotool windowfocus --sync "$owner" key z
else
    fail "nested: two boxes and 20 ticks did not appear"
fi
wait_exit "$probe_pid" || fail "nested: the probe did not end"
for line in "tick 5 open 1" "tick 6 open 2" "key 90"; do
    grep -qxF "$line" "$work/out" || fail "nested: no line '$line'"
done
for line in "key 88" "click"; do
    ! grep -qxF "$line" "$work/out" || fail "nested: input reached the disabled owner: '$line'"
done
# The inner answer comes before the outer one, and nothing is left open after them.
order=$(grep -E '^(inner|answer)' "$work/out" | tr '\n' ' ')
[ "$order" = "inner IDNO answer IDYES " ] || fail "nested: answers in order '$order'"

# With the hook set no window appears and the hook's answer is returned.
start_probe --hook
wait_exit "$probe_pid" || fail "hook: the probe did not end"
got=$(cat "$work/out")
[ "$got" = $'hook RadarScene 希望全屏吗?\nanswer IDYES' ] || fail "hook: got '$got'"

# Without a display the box goes to standard error and answers No.
DISPLAY='' "$probe" >"$work/out" 2>"$work/err"
[ "$(cat "$work/out")" = "answer IDNO" ] || fail "no display: got '$(cat "$work/out")'"
[ "$(cat "$work/err")" = "RadarScene: 希望全屏吗?" ] || fail "no display: stderr '$(cat "$work/err")'"

[ "$failures" -eq 0 ] && echo "all message box cases passed"
exit $((failures > 0))

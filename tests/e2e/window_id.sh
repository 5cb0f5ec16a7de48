#!/usr/bin/env bash
# --window-id draws into a window that another program made and lends, as a screensaver's
# settings lend their preview: a 200 x 150 window at the top-left corner of a 16:9 screen shows
# the whole 1024 x 768 picture scaled to fit (the ground grid from its left edge to its right
# and down to its bottom, the horizon 58 % of the way down), and nothing is drawn outside it.
# The program has no window of its own and shows no box. It ends by SIGTERM (status 143) and
# without a word within half a second of SIGTERM, and with exit code 0 when the host unmaps or
# destroys the window. The half second holds in the closing sequence too, whose frames are the slowest of the
# tour. (In the sanitizer build the leak check at exit has 5 seconds.) A window that is not
# there, and --root without a window, end it with exit code 1 and the reason.
#   window_id.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unattended_common.sh"
program=$1
e2e_start_display 1280x720
shot="$E2E_WORK/shot.png"

# Starts the program in the host's window, cleared: what the program before drew stays in it.
start_program() {
    echo clear >&"$HOST_INPUT"
    e2e_start "$program" --window-id "$HOST_WINDOW"
}

# Whether the ground grid in screenshot $1 is $2 pixels wide at least.
grid_as_wide() {
    local box
    box=$(ground_box "$1" 1280x720+0+0)
    [ "${box%%+*}" != 0x0 ] && [ "${box%%x*}" -ge "$2" ]
}

# Waits up to 20 seconds for the program to have drawn its picture into the host window, the
# grid reaching its edges ($1 pixels wide at least); prints the bounding box of the grid's green
# on the screen.
wait_for_grid() {
    e2e_wait_for_picture 20 "$shot" grid_as_wide "$shot" "$1"
    ground_box "$shot" 1280x720+0+0
}

# Sends SIGTERM to the program and expects it to end by it within half a second, nothing
# printed; $1 says when.
limit=$(exit_limit "$program" 500)
terminate() {
    local started took
    started=$(e2e_now_ms)
    kill -TERM "$E2E_PID"
    while is_running "$E2E_PID" && [ $(($(e2e_now_ms) - started)) -lt $((limit * 2)) ]; do
        sleep 0.01
    done
    took=$(($(e2e_now_ms) - started))
    e2e_wait_exit "$E2E_PID" 2
    e2e_expect_eq "exit status after SIGTERM $1" "$?" 143
    [ "$took" -le "$limit" ] && e2e_pass "ended $took ms after SIGTERM $1" ||
        e2e_fail "ended $took ms after SIGTERM $1, want $limit at most"
    e2e_expect_eq "nothing on standard output" "$(cat "$E2E_WORK/out")" ""
    e2e_expect_eq "nothing on standard error" "$(cat "$E2E_WORK/err")" ""
}

# The picture scaled into the preview: 200 x 150 is the picture's own aspect, so it fills it.
start_host
start_program
box=$(wait_for_grid 195)
expect_box "the grid in the 200 x 150 window" "$box" 200x63+0+87 2
e2e_expect_eq "nothing drawn outside the window" \
    "$(convert "$shot" -crop 1080x720+200+0 -format '%[fx:maxima]' info:)" 0
e2e_expect_eq "no window of its own" "$(xdotool search --pid "$E2E_PID" 2>/dev/null)" ""
terminate "on the start screen"

# The host takes its window away: unmapped, then destroyed.
for command in unmap destroy; do
    start_program
    box=$(wait_for_grid 195)
    [ "${box%%+*}" != 0x0 ] && e2e_pass "drawn before the host's $command" ||
        e2e_fail "nothing drawn before the host's $command"
    echo "$command" >&"$HOST_INPUT"
    e2e_wait_exit "$E2E_PID" $((limit / 250))
    e2e_expect_eq "exit code after the host's $command" "$?" 0
    e2e_expect_eq "nothing on standard error after the host's $command" \
        "$(cat "$E2E_WORK/err")" ""
    [ "$command" = unmap ] && echo map >&"$HOST_INPUT"
done

# SIGTERM in the closing sequence of the tour, whose frames are the slowest: the program still
# ends within half a second. The wave's blue fills the preview about a minute into the tour.
stop_host
start_host
start_program
for _ in $(seq 600); do
    e2e_screenshot "$shot"
    [ "$(mask_count "$shot" 200x150+0+0 'B>4' 'R<4' 'G<4')" -gt 3000 ] && break
    is_running "$E2E_PID" || break
    sleep 0.2
done
[ "$(mask_count "$shot" 200x150+0+0 'B>4' 'R<4' 'G<4')" -gt 3000 ] &&
    e2e_pass "the closing sequence in the preview" || e2e_fail "no closing sequence in the preview"
sleep 1
terminate "in the closing sequence"
stop_host

# A window that is not there, or --root without one: the program says so and ends with exit
# code 1.
expect_refusal() {
    local what=$1
    shift
    e2e_start "$@"
    e2e_wait_exit "$E2E_PID"
    e2e_expect_eq "exit code for $what" "$?" 1
    grep -q '^radarscene: ' "$E2E_WORK/err" && e2e_pass "$what: $(head -1 "$E2E_WORK/err")" ||
        e2e_fail "$what: no reason on standard error"
}
expect_refusal "a window that is not there" "$program" --window-id 0x7ffffff
expect_refusal "--root without XSCREENSAVER_WINDOW" env -u XSCREENSAVER_WINDOW "$program" --root
expect_refusal "--root with XSCREENSAVER_WINDOW not a window id" \
    env XSCREENSAVER_WINDOW=root "$program" --root
e2e_finish

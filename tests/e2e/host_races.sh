#!/usr/bin/env bash
# A host may take its window away at any moment, lend one that cannot be drawn into, or lend it
# before it maps it; the program behaves as a good guest whatever the host does:
# - the window destroyed 0 to 200 ms after the start, 30 tries: each ends the program as the
#   host's unmap does, with exit code 0 and nothing on standard error (no crash, no line of
#   Xlib's), also where the window was gone before the program first looked: its host is still
#   connected, so the id was not a wrong one;
# - an InputOnly window: exit code 1, every line the program's, one space after the prefix;
# - a window not mapped yet: nothing is drawn, the process nearly idle (its CPU time over 3 s
#   under a fifth of that of the same 3 s once the host has mapped it), then the picture;
# - only a Wayland compositor: --window-id and --root say that they need an X11 display.
#   host_races.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unattended_common.sh"
source "$(dirname "$0")/wayland_common.sh"
program=$1
e2e_start_display 1280x720
shot=$E2E_WORK/shot.png

# The lines of file $1 that are not the program's.
foreign_lines() { grep -v '^radarscene: [^ ]' "$1"; }

# The CPU time (user and system, in clock ticks) that process $1 has used.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The destroy sweep.
bad=0
for try in $(seq 0 29); do
    ms=$((try * 200 / 29))
    start_host mapped
    e2e_start "$program" --window-id "$HOST_WINDOW"
    sleep "$(printf '0.%03d' "$ms")"
    echo destroy >&"$HOST_INPUT"
    e2e_wait_exit "$E2E_PID" 30
    code=$?
    stop_host
    if [ "$code" != 0 ] || [ -s "$E2E_WORK/err" ]; then
        e2e_fail "destroyed after $ms ms: exit status $code, standard error: $(cat "$E2E_WORK/err")"
        bad=$((bad + 1))
    fi
done
[ "$bad" = 0 ] && e2e_pass "the window destroyed 0 to 200 ms after the start: 30 clean ends"

# A window that cannot be drawn into.
start_host input-only
e2e_start "$program" --window-id "$HOST_WINDOW"
e2e_wait_exit "$E2E_PID" 30
e2e_expect_eq "InputOnly window: exit code" "$?" 1
e2e_expect_eq "InputOnly window: lines not the program's" "$(foreign_lines "$E2E_WORK/err")" ""
grep -q "^radarscene: Can't Create A GL Rendering Context\. " "$E2E_WORK/err" &&
    e2e_pass "InputOnly window: $(head -1 "$E2E_WORK/err")" ||
    e2e_fail "InputOnly window: no reason on standard error"
stop_host

# A window not mapped yet, then mapped.
start_host unmapped
e2e_start "$program" --window-id "$HOST_WINDOW"
sleep 2
before=$(cpu_ticks "$E2E_PID")
sleep 3
unmapped=$(($(cpu_ticks "$E2E_PID") - before))
e2e_screenshot "$shot"
e2e_expect_eq "nothing drawn while the window is unmapped" \
    "$(convert "$shot" -crop 200x150+0+0 -format '%[fx:maxima]' info:)" 0
echo map >&"$HOST_INPUT"
for _ in $(seq 100); do
    e2e_screenshot "$shot"
    [ "$(mask_count "$shot" 200x150+0+0 'G>10' 'R<2')" -gt 100 ] && break
    sleep 0.1
done
[ "$(mask_count "$shot" 200x150+0+0 'G>10' 'R<2')" -gt 100 ] &&
    e2e_pass "the picture once the window is mapped" || e2e_fail "no picture once mapped"
before=$(cpu_ticks "$E2E_PID")
sleep 3
mapped=$(($(cpu_ticks "$E2E_PID") - before))
[ $((unmapped * 5)) -lt "$mapped" ] &&
    e2e_pass "CPU time over 3 s: $unmapped ticks unmapped, $mapped mapped" ||
    e2e_fail "CPU time over 3 s: $unmapped ticks unmapped, $mapped mapped; want under a fifth"
kill -TERM "$E2E_PID"
e2e_wait_exit "$E2E_PID" 10
e2e_expect_eq "exit status after SIGTERM" "$?" 143
stop_host

# Only a Wayland compositor.
e2e_stop_display
wayland_start_compositor
for args in "--window-id 0x200005" "--root"; do
    wayland_start_program env XSCREENSAVER_WINDOW=0x200005 "$program" $args
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "$args on Wayland: exit code" "$?" 1
    e2e_expect_eq "$args on Wayland: standard error" "$(cat "$E2E_WORK/err")" \
        "radarscene: cannot create a window: --root and --window-id draw into an X11 window, and need an X11 display (DISPLAY)"
done
e2e_finish

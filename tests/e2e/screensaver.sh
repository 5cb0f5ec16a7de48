#!/usr/bin/env bash
# The program as a display mode of the real xscreensaver daemon, set up as README.md tells a
# user to: its `.xscreensaver` lines, taken from README as they are, with the program named by
# its full path, which here has a space in it. xscreensaver runs nothing as root, so it runs as a
# user of its own, which this run adds and removes; that user cannot read a clone under /root,
# so the program is staged where it can.
# - Activated on a 16:9 screen, within a few seconds the whole screen shows the picture scaled
#   to its height: 960 x 720 in the middle, black bars of 160 pixels at the sides, drawn by our
#   process.
# - Cycled, the daemon ends it by SIGTERM, which ends it by SIGTERM, and the daemon logs no
#   abnormal end. Deactivated, the program is gone within a second, ended by SIGTERM, no core,
#   nothing of it left running and nothing of it on standard error. (In the sanitizer build the
#   leak check at exit has 5 seconds.)
# - xscreensaver-settings previews it, with --window-id added to --root: the pane shows the
#   picture, lit, scaled into the pane between bars.
# Needs root to run the daemon as that user; skipped otherwise.
#   screensaver.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unattended_common.sh"
readme=$(cd "$(dirname "$0")/../.." && pwd)/README.md
built=$(realpath "$1")
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP (screensaver): xscreensaver runs as a user of its own, which only root can be"
    exit 77
fi

# The user of this run, and everything it made, go when the run ends.
user=radarscene-saver-$$
useradd --system --no-create-home --shell /usr/sbin/nologin "$user" ||
    { e2e_fail "cannot add the user $user"; e2e_finish; }
trap 'e2e_remove_user "$user"; e2e_cleanup' EXIT
as_user() { runuser -u "$user" -- env HOME="$home" DISPLAY="$DISPLAY" NO_AT_BRIDGE=1 "$@"; }

e2e_start_display 1280x720 -ac
shot="$E2E_WORK/shot.png"

# What the user needs, where it can read it (the work folder is removed at the end): the
# program, and the sanitizer build's suppressions (whose path the sanitizers' options cannot
# quote, so it has no space).
chmod 755 "$E2E_WORK"
stage="$E2E_WORK/saver stage"
mkdir "$stage"
cp "$built" "$stage/radarscene"
cp "$E2E_SUPPRESSIONS" "$E2E_WORK/lsan.supp"
chmod a+r "$E2E_WORK/lsan.supp"
chmod -R a+rX "$stage"
program=$stage/radarscene
lsan_options=$(echo "$LSAN_OPTIONS" | sed "s|suppressions=[^:]*|suppressions=$E2E_WORK/lsan.supp|")

# README's lines for .xscreensaver; the program named by its full path in single quotes, as
# README says to for a program that is not on the daemon's PATH.
lines=$(sed -n '/^mode:\t/,/^programs:\t/p' "$readme")
[ "$(echo "$lines" | grep -c .)" -ge 3 ] || { e2e_fail "README has no .xscreensaver lines"; e2e_finish; }
e2e_pass "README's lines: $(echo "$lines" | tr '\t\n' '  ')"
home="$E2E_WORK/home"
mkdir "$home"
{
    printf 'timeout:\t0:30:00\nlock:\t\tFalse\nfade:\t\tFalse\nunfade:\t\tFalse\n'
    printf 'splash:\t\tFalse\ndpmsEnabled:\tFalse\n'
    echo "$lines" | sed "s|\" radarscene --root|\" '$program' --root|"
} >"$home/.xscreensaver"
chown -R "$user" "$home"
as_user test -x "$program" || { e2e_fail "$user cannot run $program"; e2e_finish; }


# The daemon, below a subreaper that is told how the display mode ends once the daemon's
# graphics process, its parent, has gone. A crash leaves a core.
cd "$home" || exit 1
ulimit -c unlimited
"$E2E_REAP_TOOL" "$E2E_WORK/reaped" runuser -u "$user" -- env HOME="$home" DISPLAY="$DISPLAY" \
    NO_AT_BRIDGE=1 ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="$lsan_options" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" xscreensaver -no-splash -verbose \
    >"$E2E_WORK/out" 2>"$E2E_WORK/err" &
E2E_PIDS+=($!)
saver=$!
# The daemon answers once it has set up its windows; on a machine busy with other tests that
# has taken over 20 seconds.
for _ in $(seq 300); do
    as_user xscreensaver-command -time >/dev/null 2>&1 && break
    sleep 0.2
done
if ! as_user xscreensaver-command -time >/dev/null 2>&1; then
    e2e_fail "xscreensaver does not answer"
    echo "the X server: $(xdpyinfo >/dev/null 2>&1 && echo answers || echo "does not answer")"
    for daemon in $(pgrep -u "$user" -x xscreensaver); do
        echo "xscreensaver $daemon waits in $(cat "/proc/$daemon/wchan" 2>/dev/null):"
        cat "/proc/$daemon/stack" 2>/dev/null
    done
    e2e_finish
fi
e2e_pass "xscreensaver runs"

# Waits for our process with the arguments $1 to run; prints its pid.
wait_for_instance() {
    local pid
    for _ in $(seq 100); do
        for pid in $(running_instances "$program" "$user"); do
            [ "$(tr '\0' ' ' <"/proc/$pid/cmdline")" = "$program $1 " ] && echo "$pid" && return 0
        done
        sleep 0.1
    done
    return 1
}

# The start screen scaled to the screen's height: the grid from the picture's left edge to its
# right and down to the bottom, its horizon at 446 * 720 / 768 = 418; black bars beside it.
expect_picture() {
    for _ in $(seq 50); do
        e2e_screenshot "$shot"
        box=$(ground_box "$shot" 1280x720+0+0)
        [ "${box%%x*}" -ge 950 ] 2>/dev/null && break
        sleep 0.2
    done
    expect_box "$1: the grid on the 1280 x 720 screen" "$box" 960x302+160+418 3
    e2e_expect_eq "$1: black bar at the left" \
        "$(convert "$shot" -crop 160x720+0+0 -format '%[fx:maxima]' info:)" 0
    e2e_expect_eq "$1: black bar at the right" \
        "$(convert "$shot" -crop 160x720+1120+0 -format '%[fx:maxima]' info:)" 0
    [ "$(mask_count "$shot" 960x720+160+0 'R>60' 'G>60' 'B>60')" -gt 2000 ] &&
        e2e_pass "$1: the white station in the picture" ||
        e2e_fail "$1: no white station in the picture"
}

# How the subreaper saw process $1 end.
reaped() {
    for _ in $(seq 50); do
        grep -q "^$1 " "$E2E_WORK/reaped" 2>/dev/null && break
        sleep 0.1
    done
    grep "^$1 " "$E2E_WORK/reaped" | cut -d' ' -f3-
}

as_user xscreensaver-command -activate >/dev/null
pid=$(wait_for_instance --root) && e2e_pass "xscreensaver started the program ($pid)" ||
    { e2e_fail "xscreensaver did not start the program"; e2e_finish; }
expect_picture "activated"

# A cycle: the daemon's graphics process ends the display mode and logs how it ended.
as_user xscreensaver-command -cycle >/dev/null
for _ in $(seq 100); do
    is_running "$pid" || break
    sleep 0.1
done
for _ in $(seq 50); do
    grep -q "pid $pid: .*exited\|pid $pid .*exited" "$E2E_WORK/err" && break
    sleep 0.1
done
logged=$(grep "pid $pid[: ].*exited" "$E2E_WORK/err" | sed 's/^[^ ]* [0-9:]*: //')
[[ "$logged" == *SIGTERM* && "$logged" != *abnormally* ]] &&
    e2e_pass "the daemon's log of the cycle: $logged" ||
    e2e_fail "the daemon's log of the cycle: '$logged', want an end by SIGTERM"
pid=$(wait_for_instance --root) && e2e_pass "xscreensaver started it again ($pid)" ||
    { e2e_fail "xscreensaver did not start it again"; e2e_finish; }

limit=$(exit_limit "$built" 1000)
started=$(e2e_now_ms)
as_user xscreensaver-command -deactivate >/dev/null
while is_running "$pid" && [ $(($(e2e_now_ms) - started)) -lt $((limit * 2)) ]; do
    sleep 0.02
done
took=$(($(e2e_now_ms) - started))
[ "$took" -le "$limit" ] && e2e_pass "the program ended $took ms after -deactivate" ||
    e2e_fail "the program ended $took ms after -deactivate, want $limit at most"
e2e_expect_eq "how the program ended" "$(reaped "$pid")" "signal 15"
e2e_expect_eq "nothing of it left running" "$(running_instances "$program" "$user")" ""

# The settings' preview: the same command line with --window-id of the pane added.
as_user xscreensaver-settings >"$E2E_WORK/settings.out" 2>"$E2E_WORK/settings.err" &
E2E_PIDS+=($!)
settings=$!
pane_pid=
for _ in $(seq 300); do
    for candidate in $(running_instances "$program" "$user"); do
        [[ "$(tr '\0' ' ' <"/proc/$candidate/cmdline")" == "$program --root --window-id "* ]] &&
            pane_pid=$candidate
    done
    [ -n "$pane_pid" ] && break
    sleep 0.1
done
if [ -n "$pane_pid" ]; then
    e2e_pass "the settings preview the program ($(tr '\0' ' ' <"/proc/$pane_pid/cmdline"))"
    pane=$(tr '\0' '\n' <"/proc/$pane_pid/cmdline" | tail -1)
    read -r cx cy < <(xwininfo -id "$pane" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print w, h }')
    # The picture as large as fits with its aspect kept, centred; black beyond it.
    if [ $((cx * 3)) -gt $((cy * 4)) ]; then pw=$((cy * 4 / 3)) ph=$cy; else pw=$cx ph=$((cx * 3 / 4)); fi
    px=$(((cx - pw) / 2)) py=$(((cy - ph) / 2))
    for _ in $(seq 100); do
        e2e_grab "$pane" "$shot" 2>/dev/null
        [ "$(mask_count "$shot" "${cx}x${cy}+0+0" 'R>60' 'G>60' 'B>60')" -gt 200 ] && break
        sleep 0.2
    done
    [ "$(mask_count "$shot" "${pw}x${ph}+$px+$py" 'R>60' 'G>60' 'B>60')" -gt 200 ] &&
        e2e_pass "preview: the lit station in the ${cx} x ${cy} pane" ||
        e2e_fail "preview: no lit station in the ${cx} x ${cy} pane"
    box=$(ground_box "$shot" "${cx}x${cy}+0+0")
    grid_width=${box%%x*}
    grid_left=$(echo "$box" | cut -d+ -f2)
    [ "$grid_width" -ge $((pw * 9 / 10)) ] && [ "$grid_width" -le $((pw + 2)) ] &&
        [ "$((grid_left - px))" -ge -2 ] && [ "$((grid_left - px))" -le $((pw / 20)) ] &&
        e2e_pass "preview: the picture scaled to ${pw} x ${ph} at +$px+$py (grid $box)" ||
        e2e_fail "preview: the grid $box, want it across ${pw} x ${ph} at +$px+$py"
    if [ "$px" -gt 0 ]; then bars="${px}x${cy}+0+0 ${px}x${cy}+$((px + pw))+0"; else bars="${cx}x${py}+0+0 ${cx}x${py}+0+$((py + ph))"; fi
    for bar in $bars; do
        e2e_expect_eq "preview: black bar $bar" \
            "$(convert "$shot" -crop "$bar" -format '%[fx:maxima]' info:)" 0
    done
else
    e2e_fail "the settings run no preview of the program"
fi
# The settings end (runuser does not pass SIGTERM on), and with their window the preview.
for pid in $(pgrep -u "$user" -x xscreensaver-se); do kill -TERM "$pid"; done
e2e_wait_exit "$settings" 10
for _ in $(seq 50); do
    [ -z "$(running_instances "$program" "$user")" ] && break
    sleep 0.1
done
e2e_expect_eq "nothing of it left running after the settings" \
    "$(running_instances "$program" "$user")" ""

e2e_expect_eq "no core" "$(find "$home" -name "core*")" ""
e2e_expect_eq "nothing of the program on standard error" \
    "$(grep '^radarscene:' "$E2E_WORK/err" "$E2E_WORK/settings.err")" ""
kill -TERM "$saver"
e2e_wait_exit "$saver" 10
e2e_finish

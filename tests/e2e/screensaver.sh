#!/usr/bin/env bash
# The program as a display mode of the real xscreensaver daemon (it runs nothing as root, so it
# runs as a user of its own) on a 16:9 screen, with a ~/.xscreensaver whose programs list is
# only "radarscene --root". Activated, within a few seconds the whole screen shows the picture
# scaled to its height: 960 x 720 in the middle, black bars of 160 pixels at the sides.
# Deactivated, the program is gone within a second, ended by xscreensaver's SIGTERM with exit
# code 0, no core, nothing of it left running and no complaint of a sanitizer or GTK. (In the
# sanitizer build the leak check at exit has 5 seconds.) Needs root to run the daemon as that
# user; skipped otherwise.
#   screensaver.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unattended_common.sh"
program=$(realpath "$1")
user=radarscene-saver
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP (screensaver): xscreensaver runs as a user of its own, which only root can be"
    exit 77
fi
id "$user" >/dev/null 2>&1 ||
    useradd --system --no-create-home --shell /usr/sbin/nologin "$user" ||
    { e2e_fail "cannot add the user $user"; e2e_finish; }
as_user() { runuser -u "$user" -- env HOME="$home" DISPLAY="$DISPLAY" "$@"; }
e2e_start_display 1280x720 -ac
shot="$E2E_WORK/shot.png"

# The user's home: its settings, and the place of any core its processes leave.
home="$E2E_WORK/home"
chmod 755 "$E2E_WORK"
mkdir "$home"
cat >"$home/.xscreensaver" <<SETTINGS
timeout:	0:30:00
lock:		False
fade:		False
unfade:		False
splash:		False
dpmsEnabled:	False
mode:		one
selected:	0
programs:	GL: $program --root \\n
SETTINGS
chown -R "$user" "$home"
as_user test -x "$program" || { e2e_fail "$user cannot run $program"; e2e_finish; }

# The daemon, below a subreaper that is told how the display mode ends once the daemon's
# graphics process, its parent, has gone. A crash leaves a core.
cd "$home" || exit 1
ulimit -c unlimited
"$E2E_REAP_TOOL" "$E2E_WORK/reaped" runuser -u "$user" -- env HOME="$home" DISPLAY="$DISPLAY" \
    NO_AT_BRIDGE=1 ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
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

as_user xscreensaver-command -activate >/dev/null
for _ in $(seq 100); do
    pid=$(running_instances "$program" "$user")
    [ -n "$pid" ] && break
    sleep 0.1
done
[ -n "$pid" ] && e2e_pass "xscreensaver started the program ($pid)" ||
    { e2e_fail "xscreensaver did not start the program"; e2e_finish; }

# The start screen scaled to the screen's height: the grid from the picture's left edge to its
# right and down to the bottom, its horizon at 446 * 720 / 768 = 418; black bars beside it.
for _ in $(seq 50); do
    e2e_screenshot "$shot"
    box=$(ground_box "$shot" 1280x720+0+0)
    [ "${box%%x*}" -ge 950 ] 2>/dev/null && break
    sleep 0.2
done
expect_box "the grid on the 1280 x 720 screen" "$box" 960x302+160+418 3
e2e_expect_eq "black bar at the left" \
    "$(convert "$shot" -crop 160x720+0+0 -format '%[fx:maxima]' info:)" 0
e2e_expect_eq "black bar at the right" \
    "$(convert "$shot" -crop 160x720+1120+0 -format '%[fx:maxima]' info:)" 0
[ "$(mask_count "$shot" 960x720+160+0 'R>60' 'G>60' 'B>60')" -gt 2000 ] &&
    e2e_pass "the white station in the picture" || e2e_fail "no white station in the picture"

limit=$(exit_limit "$program" 1000)
started=$(now_ms)
as_user xscreensaver-command -deactivate >/dev/null
while [ -n "$(running_instances "$program" "$user")" ] &&
    [ $(($(now_ms) - started)) -lt $((limit * 2)) ]; do
    sleep 0.02
done
took=$(($(now_ms) - started))
[ "$took" -le "$limit" ] && e2e_pass "the program ended $took ms after -deactivate" ||
    e2e_fail "the program ended $took ms after -deactivate, want $limit at most"
# The subreaper has it once the graphics process, its parent, is gone.
for _ in $(seq 50); do
    grep -q "^$pid " "$E2E_WORK/reaped" 2>/dev/null && break
    sleep 0.1
done
e2e_expect_eq "how the program ended" "$(grep "^$pid " "$E2E_WORK/reaped" | cut -d' ' -f3-)" \
    "exit 0"
e2e_expect_eq "nothing of it left running" "$(running_instances "$program" "$user")" ""
e2e_expect_eq "no core" "$(find "$home" -name "core*")" ""
e2e_expect_eq "nothing of the program on standard error" \
    "$(grep '^radarscene:' "$E2E_WORK/err")" ""

kill -TERM "$saver"
e2e_wait_exit "$saver" 10
e2e_finish

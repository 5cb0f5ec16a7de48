#!/usr/bin/env bash
# Frame pacing of the light scene (the start-up scene, before the radar is started): the frame
# rate that --fps reports and the processor time per second of wall time of the user-interface
# thread and of the whole process, under Xvfb.
#   bench/pacing.sh PROGRAM [SECONDS] [DISPLAY-NUMBER]
# Environment such as LP_NUM_THREADS=2 passes through to the program.
source "$(dirname "$0")/../tests/e2e/lib.sh"
program=$1
seconds=${2:-20}
e2e_start_display 1280x1024

e2e_start /usr/bin/time -v -o "$E2E_WORK/time" "$program" --windowed --fps
pid=
for _ in $(seq 50); do
    pid=$(pgrep -P "$E2E_PID" | head -1)
    [ -n "$pid" ] && break
    sleep 0.1
done
hint=$(e2e_wait_dialog "$pid") || { e2e_fail "no start hint"; e2e_finish; }
e2e_key "$hint" Return
e2e_wait_main "$pid" >/dev/null || { e2e_fail "no main window"; e2e_finish; }

# Processor time in clock ticks: of the process, and of its first thread (the UI thread).
ticks() { awk '{print $14 + $15}' "$1"; }
hz=$(getconf CLK_TCK)
ui0=$(ticks "/proc/$pid/task/$pid/stat")
all0=$(ticks "/proc/$pid/stat")
t0=$(date +%s.%N)
sleep "$seconds"
ui1=$(ticks "/proc/$pid/task/$pid/stat")
all1=$(ticks "/proc/$pid/stat")
t1=$(date +%s.%N)
kill -TERM "$pid"
e2e_wait_exit "$E2E_PID" 10

echo "frame rate (every 5 s):"
sed 's/^/  /' "$E2E_WORK/err" | grep FPS
awk -v ui=$((ui1 - ui0)) -v all=$((all1 - all0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" 'BEGIN {
    w = t1 - t0
    printf "over %.1f s of wall time:\n", w
    printf "  UI thread: %.3f s of processor time per second\n", ui / hz / w
    printf "  process:   %.3f s of processor time per second\n", all / hz / w }'
echo "whole run (/usr/bin/time -v, start-up included):"
grep -E 'User time|System time|Elapsed|Maximum resident' "$E2E_WORK/time" | sed 's/^\t*/  /'
e2e_finish

#!/usr/bin/env bash
# Frame pacing and what waiting for frames costs, for one or more builds of the program side by
# side, under Xvfb: in the start scene, with the radar started, inactive (the focus elsewhere)
# and with a box open (F1's help). For each: the frame rate that --fps reports, the processor
# time per second of wall time of the user-interface thread and of the whole process, the UI
# thread's wake-ups per second (voluntary context switches), and the reads of the display's
# connection that found nothing per wake-up (counted by strace in a second window of the same
# length, per second, over the wake-ups per second of the first).
#   bench/pacing.sh [--seconds N] PROGRAM [PROGRAM...]
# Give the build before a change and the build after it to compare them. Environment such as
# LP_NUM_THREADS=2 passes through; run it under `taskset -c 0,1` for a two-core figure.
source "$(dirname "$0")/../tests/e2e/lib.sh"
seconds=10
if [ "${1:-}" = --seconds ]; then
    seconds=$2
    shift 2
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 [--seconds N] PROGRAM [PROGRAM...]" >&2
    exit 2
fi
e2e_start_display 1280x1024
root=$(xwininfo -root | awk '/Window id/ { print $4 }')
hz=$(getconf CLK_TCK)

# Processor time in clock ticks of a /proc stat file; voluntary context switches of a thread.
ticks() { awk '{ print $14 + $15 }' "$1"; }
switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$1/status"; }

# Measures process $1 for $seconds and prints one row: scene $2, frame rate from the --fps lines
# written meanwhile to $3.
measure() {
    local pid=$1 scene=$2 err=$3 lines ui0 all0 sw0 t0 ui1 all1 sw1 t1 failed fps
    lines=$(wc -l <"$err")
    ui0=$(ticks "/proc/$pid/task/$pid/stat") all0=$(ticks "/proc/$pid/stat") sw0=$(switches "$pid")
    t0=$(date +%s.%N)
    sleep "$seconds"
    ui1=$(ticks "/proc/$pid/task/$pid/stat") all1=$(ticks "/proc/$pid/stat") sw1=$(switches "$pid")
    t1=$(date +%s.%N)
    # The failed reads of the connection, counted by strace on the UI thread alone.
    failed=$(timeout -s INT "$seconds" strace -qq -c -e trace=recvmsg -p "$pid" 2>&1 |
        awk '$NF == "recvmsg" { print ($4 ~ /^[0-9]+$/) ? $4 : 0 }')
    fps=$(tail -n +$((lines + 1)) "$err" | sed -n 's/.* = \([0-9.]*\) FPS$/\1/p' | tail -1)
    awk -v scene="$scene" -v fps="${fps:--}" -v ui=$((ui1 - ui0)) -v all=$((all1 - all0)) \
        -v sw=$((sw1 - sw0)) -v failed="${failed:-0}" -v s="$seconds" -v hz="$hz" \
        -v t0="$t0" -v t1="$t1" 'BEGIN {
        w = t1 - t0
        per_wake = sw > 0 ? (failed / s) / (sw / w) : 0
        printf "  %-14s %8s %10.3f %10.3f %10.0f %12.1f\n", scene, fps, ui / hz / w, all / hz / w,
            sw / w, per_wake }'
}

for program in "$@"; do
    echo "$program"
    printf "  %-14s %8s %10s %10s %10s %12s\n" scene fps "UI core" process wake-ups/s \
        "failed/wake"
    e2e_start "$program" --windowed --fps
    hint=$(e2e_wait_dialog "$E2E_PID") || { e2e_fail "$program: no start hint"; continue; }
    e2e_key "$hint" Return
    main=$(e2e_wait_main "$E2E_PID") || { e2e_fail "$program: no main window"; continue; }
    sleep 6 # the first --fps line
    measure "$E2E_PID" "start scene" "$E2E_WORK/err"
    xdotool mousemove --window "$main" 512 384 click 1
    sleep 6
    measure "$E2E_PID" "radar started" "$E2E_WORK/err"
    xdotool windowfocus --sync "$root"
    sleep 1
    measure "$E2E_PID" inactive "$E2E_WORK/err"
    e2e_key "$main" F1
    box=$(e2e_wait_dialog "$E2E_PID") || { e2e_fail "$program: no help box"; continue; }
    sleep 1
    measure "$E2E_PID" "box open" "$E2E_WORK/err"
    e2e_key "$box" Return
    kill -TERM "$E2E_PID"
    e2e_wait_exit "$E2E_PID" 10
done
e2e_finish

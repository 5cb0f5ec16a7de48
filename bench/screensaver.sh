#!/usr/bin/env bash
# The screensaver's figures: --root draws the tour into the root window of an Xvfb screen of
# the given size (XSCREENSAVER_WINDOW names it, as xscreensaver would name its own window),
# scaled from the 1024 x 768 picture. Reported: the frame rate that --fps gives every 5 seconds
# over one whole tour, and the time from SIGTERM to the end of the process at a few moments of
# the tour (the start screen, the four views, the attacks, the closing sequence's slow frames).
#   bench/screensaver.sh PROGRAM [WIDTHxHEIGHT] [CPUS]
# CPUS (taskset's list, 0,1 say) keeps the program to those processors; LP_NUM_THREADS=2 and the
# like pass through to it.
source "$(dirname "$0")/../tests/e2e/lib.sh"
program=$1
size=${2:-1920x1080}
cpus=${3:-}
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
e2e_start_display "$size"
root=$(xwininfo -root | awk '/Window id:/ {print $4}')

# Runs the tour for $1 seconds, then ends it with SIGTERM; prints how long the end took.
run_for() {
    local started
    e2e_start env XSCREENSAVER_WINDOW="$root" "${pin[@]}" "$program" --root --fps
    sleep "$1"
    started=${EPOCHREALTIME/./}
    kill -TERM "$E2E_PID"
    while [ -n "$(ps -o stat= -p "$E2E_PID" | grep -v Z)" ]; do sleep 0.002; done
    echo $(((${EPOCHREALTIME/./} - started) / 1000))
    wait "$E2E_PID"
}

echo "screen $size${cpus:+, processors $cpus}${LP_NUM_THREADS:+, LP_NUM_THREADS=$LP_NUM_THREADS}"
took=$(run_for 75)
echo "frame rate over the tour (every 5 s, the closing sequence from about 60 s):"
grep FPS "$E2E_WORK/err" | sed 's/^radarscene: /  /'
echo "from SIGTERM to the end of the process:"
echo "  at 75 s (closing sequence or the start again): $took ms"
for moment in 3 30 50 64 66 68; do
    echo "  at $moment s: $(run_for "$moment") ms"
done
e2e_finish

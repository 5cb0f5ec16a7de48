#!/usr/bin/env bash
# However a full-screen run ends, the desktop is back at its own mode, and the exit status says
# how it ended, as a shell reads it. On Xorg's dummy driver (1280x1024, which also offers
# 1024x768), each run plays the tour full screen:
# - SIGTERM, SIGINT and SIGHUP, from the first moments of the start-up on, end it by that signal
#   (status 128 + its number), nothing said, the mode back;
# - SIGKILL, SIGSEGV and SIGABRT end it at once; the guardian of the display mode puts the
#   desktop's mode back within a second and says in one line how the program ended (windowed,
#   the program says it itself);
# - its standard streams piped into `head -1`, which leaves after the first frame-rate line: the
#   program goes on drawing past the next lines, and SIGTERM then ends it with the mode back.
# No guardian process is left after any run.
#   abnormal_ends.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unattended_common.sh"
source "$(dirname "$0")/xorg_common.sh"
program=$1
# A sanitizer would take SIGSEGV for a crash of its own and end with its report and exit code 1.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}handle_segv=0
xorg_start
limit=$(exit_limit "$program" 1000)

# The guardian of the program of pid $1, once it runs.
guardian_of() { pgrep -P "$1" -x radarscene-mode; }

# Checks that the guardian of pid $1 is gone; $2 says after what.
expect_no_guardian() {
    [ -z "$1" ] || [ ! -e "/proc/$1" ] && e2e_pass "$2: no guardian left" ||
        e2e_fail "$2: the guardian $1 is still there"
}

# Starts the tour full screen and waits for the switch to 1024x768; GUARDIAN is its guardian.
start_full_screen() {
    xrandr -s 1280x1024
    e2e_start "$program" --demo --fullscreen "$@"
    wait_for_size 1024x768 || e2e_fail "full screen did not switch to 1024x768"
    GUARDIAN=$(guardian_of "$E2E_PID")
}

# The close signals, at moments from the first instructions to a running tour. The process ends
# by the signal: before the handlers are there by its default action, after them once the
# window is closed and the mode back.
for entry in TERM:0 TERM:0.02 TERM:0.05 TERM:0.1 TERM:0.3 TERM:1 TERM:run INT:run HUP:run; do
    signal=${entry%:*} moment=${entry#*:}
    xrandr -s 1280x1024
    e2e_start "$program" --demo --fullscreen
    if [ "$moment" = run ]; then
        wait_for_size 1024x768 || e2e_fail "SIG$signal: full screen did not switch to 1024x768"
    else
        sleep "$moment"
    fi
    guardian=$(guardian_of "$E2E_PID")
    kill -s "$signal" "$E2E_PID"
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "SIG$signal at $moment: exit status" "$?" $((128 + $(kill -l "$signal")))
    wait_for_size 1280x1024
    e2e_expect_eq "SIG$signal at $moment: the desktop's size after" "$(screen_size)" 1280x1024
    e2e_expect_eq "SIG$signal at $moment: nothing on standard error" "$(cat "$E2E_WORK/err")" ""
    expect_no_guardian "$guardian" "SIG$signal at $moment"
done

# The endings the program cannot clean up after.
for entry in KILL:"ended without giving the display mode back (killed?); the desktop's display mode is back" \
    SEGV:"ended by signal SIGSEGV (Segmentation fault); the desktop's display mode is back" \
    ABRT:"ended by signal SIGABRT (Aborted); the desktop's display mode is back"; do
    signal=${entry%%:*} line="radarscene: ${entry#*:}"
    start_full_screen
    [ -n "$GUARDIAN" ] && e2e_pass "SIG$signal: a guardian runs ($GUARDIAN)" ||
        e2e_fail "SIG$signal: no guardian runs"
    started=$(e2e_now_ms)
    kill -s "$signal" "$E2E_PID"
    for _ in $(seq 200); do
        [ "$(screen_size)" = 1280x1024 ] && break
        sleep 0.02
    done
    took=$(($(e2e_now_ms) - started))
    e2e_expect_eq "SIG$signal: the desktop's size after" "$(screen_size)" 1280x1024
    [ "$took" -le "$limit" ] && e2e_pass "SIG$signal: the desktop's mode back after $took ms" ||
        e2e_fail "SIG$signal: the desktop's mode back after $took ms, want $limit at most"
    e2e_wait_exit "$E2E_PID" 10
    e2e_expect_eq "SIG$signal: exit status" "$?" $((128 + $(kill -l "$signal")))
    for _ in $(seq 50); do
        [ -z "$GUARDIAN" ] || [ ! -e "/proc/$GUARDIAN" ] && break
        sleep 0.1
    done
    e2e_expect_eq "SIG$signal: standard error" "$(grep -v '^ *$' "$E2E_WORK/err")" "$line"
    expect_no_guardian "$GUARDIAN" "SIG$signal"
done

# A crash with no full-screen mode, so no guardian: the program says it itself.
e2e_start "$program" --demo --windowed
e2e_wait_main "$E2E_PID" 30 >/dev/null || e2e_fail "windowed: no main window"
kill -s SEGV "$E2E_PID"
e2e_wait_exit "$E2E_PID" 10
e2e_expect_eq "windowed SIGSEGV: exit status" "$?" 139
e2e_expect_eq "windowed SIGSEGV: standard error" "$(cat "$E2E_WORK/err")" \
    "radarscene: ended by signal SIGSEGV (Segmentation fault)"

# The frame-rate lines into a pipe whose reader leaves after the first one.
xrandr -s 1280x1024
fifo=$E2E_WORK/pipe
mkfifo "$fifo"
head -1 <"$fifo" >"$E2E_WORK/first" &
reader=$!
E2E_PIDS+=("$reader")
"$program" --demo --fullscreen --fps >"$fifo" 2>&1 &
pid=$!
E2E_PIDS+=("$pid")
wait_for_size 1024x768 || e2e_fail "pipe: full screen did not switch to 1024x768"
wait "$reader"
e2e_expect_eq "pipe: the reader's line" \
    "$(sed -E 's/[0-9]+(\.[0-9]+)?/N/g' "$E2E_WORK/first")" "radarscene: N frames in N seconds = N FPS"
# Two more lines go to the pipe without a reader within 10 seconds.
sleep 11
is_running "$pid" && e2e_pass "pipe: the program goes on after its reader has gone" ||
    e2e_fail "pipe: the program ended when its reader had gone"
e2e_expect_eq "pipe: the desktop's size while it goes on" "$(screen_size)" 1024x768
kill -s TERM "$pid"
e2e_wait_exit "$pid" 30
e2e_expect_eq "pipe: exit status after SIGTERM" "$?" 143
wait_for_size 1280x1024
e2e_expect_eq "pipe: the desktop's size after" "$(screen_size)" 1280x1024
e2e_finish

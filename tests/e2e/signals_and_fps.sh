#!/usr/bin/env bash
# --windowed answers the start-up question without asking; --fps reports the frame rate every
# 5 seconds; SIGTERM and SIGINT close the window and then end the program by that signal, as a
# shell reads it: Ctrl-C (SIGINT to the terminal's process group) stops a script that runs the
# program, where a script goes on after a program that exits 0.
#   signals_and_fps.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

e2e_start_display 1280x1024

for signal in TERM INT; do
    e2e_start "$program" --windowed --fps
    hint=$(e2e_wait_dialog "$E2E_PID") || { e2e_fail "no start hint"; e2e_finish; }
    e2e_expect_eq "first box is the start hint" "$(e2e_title "$hint")" "RadarScene"
    e2e_key "$hint" Return
    main=$(e2e_wait_main "$E2E_PID") || { e2e_fail "no main window"; e2e_finish; }
    if [ "$signal" = TERM ]; then
        # The first report comes after 5 seconds of drawing.
        for _ in $(seq 300); do
            [ -s "$E2E_WORK/err" ] && break
            sleep 0.1
        done
        line=$(head -1 "$E2E_WORK/err")
        if [[ "$line" =~ ^radarscene:\ [0-9]+\ frames\ in\ 5\.[0-9]\ seconds\ =\ [0-9]+\.[0-9]{3}\ FPS$ ]]; then
            e2e_pass "frame rate line: $line"
        else
            e2e_fail "no frame rate line on standard error: '$line'"
        fi
    fi
    kill -s "$signal" "$E2E_PID"
    e2e_wait_exit "$E2E_PID"
    e2e_expect_eq "exit status after SIG$signal" "$?" $((128 + $(kill -l "$signal")))
done

# Ctrl-C in a script: SIGINT goes to the whole process group, bash waits for the program and
# goes on only where the program did not die by SIGINT. The script's line after it must not come.
# A shell without job control is its own process group under setsid; a background job of this
# script would start with SIGINT ignored, as a terminal's shell does not.
env --default-signal=INT setsid bash -c '"$0" --windowed; echo "the script went on"' "$program" \
    >"$E2E_WORK/script.out" 2>"$E2E_WORK/err" &
script=$!
E2E_PIDS+=("$script")
for _ in $(seq 100); do
    E2E_PID=$(pgrep -P "$script" | head -1)
    [ -n "$E2E_PID" ] && break
    sleep 0.1
done
hint=$(e2e_wait_dialog "$E2E_PID" 30) && e2e_key "$hint" Return || e2e_fail "script: no start hint"
e2e_wait_main "$E2E_PID" 30 >/dev/null || e2e_fail "script: no main window"
kill -s INT -- "-$script"
e2e_wait_exit "$script" 30
e2e_expect_eq "script: its exit status after Ctrl-C" "$?" 130
e2e_expect_eq "script: what it printed after the program" "$(cat "$E2E_WORK/script.out")" ""
e2e_finish

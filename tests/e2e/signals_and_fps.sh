#!/usr/bin/env bash
# --windowed answers the start-up question without asking; --fps reports the frame rate every
# 5 seconds; SIGTERM and SIGINT end the program as if its window had been closed.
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
    e2e_expect_eq "exit code after SIG$signal" "$?" 0
done
e2e_finish

#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP during the closing sequence (End) end the program with exit code
# 0: while the sequence runs, with its final box open, and with the final box open over the
# help box (F1 right after End: no frame is drawn under the help box, so its timer brings the
# final box within seconds). A box open when the signal comes ends as dismissed, and the window
# closes once the timer's handler has returned, not inside it. Every run leaves no window
# behind and reports nothing wrong on standard error.
#   signals_in_closing.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
source "$(dirname "$0")/boxes_common.sh"
program=$1
e2e_start_display 46 1024x768

# The sequence ends with 1200 wire spheres a frame and advances one tick a frame, so the final
# box takes up to half a minute on a loaded two-core machine; the waits end as soon as it is
# there.
controls_start "$program"
e2e_key "$E2E_MAIN" End
sleep 1 # the sequence is under way: its heavy frames are being drawn
expect_signal_ends TERM "in the closing sequence"

controls_start "$program"
e2e_key "$E2E_MAIN" End
e2e_wait_dialog "$E2E_PID" 90 >/dev/null || e2e_fail "no final box within 90 seconds of End"
expect_signal_ends TERM "with the final box open"

for signal in TERM INT HUP; do
    controls_start "$program"
    e2e_key "$E2E_MAIN" End
    e2e_key "$E2E_MAIN" F1
    help=$(e2e_wait_dialog "$E2E_PID" 5) || e2e_fail "no help box after F1"
    e2e_wait_dialog "$E2E_PID" 60 "$help" >/dev/null ||
        e2e_fail "no final box over the help box within 60 seconds"
    expect_signal_ends "$signal" "with the final box open over the help box"
done
e2e_finish

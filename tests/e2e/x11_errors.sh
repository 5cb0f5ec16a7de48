#!/usr/bin/env bash
# The program's X error handlers beside another library's, shown by a probe (radar_x11_probe):
# a library whose handler was in place before the display opened still gets the errors of its
# own connection, and they are not kept as the program's reason; a library that puts its handler
# in place later stays on top, seeing the program's errors first and passing them on, while the
# program keeps going. Only an error inside a trap becomes the reason of the program's call.
#   x11_errors.sh PROBE
source "$(dirname "$0")/lib.sh"
probe=$1
e2e_start_display 1024x768

# Each case: the probe's option, then what it prints, lines joined by "|" (3 is BadWindow).
cases=(
    "--library-first|library error 3|reason ''"
    "--library-later|library passed on 3|reason ''|library error 3|reason ''"
    "--trap|reason 'X error BadWindow (invalid Window parameter) (request 8.0)'|reason ''"
)
for entry in "${cases[@]}"; do
    option=${entry%%|*}
    e2e_start "$probe" "$option"
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "$option: exit code" "$?" 0
    e2e_expect_eq "$option: what the probe saw" "$(paste -sd'|' "$E2E_WORK/out")" "${entry#*|}"
done
e2e_finish

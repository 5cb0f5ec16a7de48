#!/usr/bin/env bash
# What the program inherits from whoever starts it: closed standard streams, a parent that
# ignores SIGCHLD, a low limit of open descriptors, an output that cannot be written, and being
# stopped for a while under --fps. Each must leave the program working, or end it with one clear
# line and exit code 1.
#   inherited_environment.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

e2e_start_display 1280x1024

# Processor time (user and system, in clock ticks) that process $1 has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The hint is answered, the window is closed with Escape, and the exit code is 0; $1 names the
# run in messages.
expect_runs_and_closes() {
    local name=$1 hint main
    if ! hint=$(e2e_wait_dialog "$E2E_PID" 30); then
        e2e_fail "$name: no start hint"
        return
    fi
    e2e_key "$hint" Return
    if ! main=$(e2e_wait_main "$E2E_PID" 30); then
        e2e_fail "$name: no main window"
        return
    fi
    e2e_key "$main" Escape
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "$name: exit code after Escape" "$?" 0
}

# Closed standard streams get /dev/null before anything else opens a descriptor: neither the
# wake-up pipe nor the display's connection may become standard error, which --fps writes to.
for streams in "1 2" "0 1 2"; do
    name="streams ${streams// /, } closed"
    closing=
    for fd in $streams; do closing+=" $fd>&-"; done
    e2e_start bash -c "exec \"\$0\" --windowed --fps $closing" "$program"
    if hint=$(e2e_wait_dialog "$E2E_PID" 30); then
        for fd in $streams; do
            e2e_expect_eq "$name: descriptor $fd" "$(readlink "/proc/$E2E_PID/fd/$fd")" /dev/null
        done
        # While the hint waits, the program sleeps: a second costs it little processor time.
        before=$(cpu_ticks "$E2E_PID")
        sleep 1
        used=$(($(cpu_ticks "$E2E_PID") - before))
        [ "$used" -lt 30 ] || e2e_fail "$name: $used ticks of processor time in a second at a box"
        e2e_key "$hint" Return
        main=$(e2e_wait_main "$E2E_PID" 30) || e2e_fail "$name: no main window"
        # The first --fps line is written after 5 seconds of drawing; Escape still works then.
        sleep 6
        e2e_key "$main" Escape
        e2e_wait_exit "$E2E_PID" 30
        e2e_expect_eq "$name: exit code after Escape" "$?" 0
    else
        e2e_fail "$name: no start hint"
    fi
done

# A parent that ignores SIGCHLD: the display still answers at once.
start=$(e2e_now_ms)
timeout 30 perl -e '$SIG{CHLD} = "IGNORE"; exec @ARGV or die' -- "$program" --info >"$E2E_WORK/info" \
    2>"$E2E_WORK/info.err"
code=$?
e2e_expect_eq "SIGCHLD ignored: --info exit code" "$code" 0
grep -q '^OpenGL renderer: ' "$E2E_WORK/info" ||
    e2e_fail "SIGCHLD ignored: --info printed no renderer: $(cat "$E2E_WORK/info.err")"
elapsed_ms=$(($(e2e_now_ms) - start))
[ "$elapsed_ms" -lt 4000 ] || e2e_fail "SIGCHLD ignored: --info took $elapsed_ms ms"

# A low soft limit of descriptors is raised toward the hard one; a hard limit that leaves too few
# ends the program with one line.
e2e_start bash -c 'ulimit -S -n 8 && exec "$0" --windowed' "$program"
expect_runs_and_closes "soft limit of 8 descriptors"
for limit in 6 10; do
    name="hard limit of $limit descriptors"
    (ulimit -n "$limit" && exec timeout -s KILL 30 "$program" --windowed) >"$E2E_WORK/out" \
        2>"$E2E_WORK/limit.err"
    e2e_expect_eq "$name: exit code" "$?" 1
    e2e_expect_eq "$name: standard error" "$(cat "$E2E_WORK/limit.err")" \
        "radarscene: too few file descriptors: the limit is $limit, at least 32 are needed (ulimit -n)"
done

# Output that cannot be written is a failure, as with the GNU tools.
for entry in "--help|>/dev/full|No space left on device" \
    "--version|>/dev/full|No space left on device" "--version|>&-|Bad file descriptor" \
    "--info|>/dev/full|No space left on device" "--info|>&-|Bad file descriptor"; do
    IFS='|' read -r option redirect reason <<<"$entry"
    timeout 30 bash -c "exec \"\$0\" $option $redirect" "$program" 2>"$E2E_WORK/write.err"
    e2e_expect_eq "$option $redirect: exit code" "$?" 1
    e2e_expect_eq "$option $redirect: standard error" "$(tail -1 "$E2E_WORK/write.err")" \
        "radarscene: write error: $reason"
done

# --fps counts drawing time: a process stopped for 8 seconds reports its next 5 seconds of
# drawing, not the 13 that passed.
e2e_start "$program" --windowed --fps
if hint=$(e2e_wait_dialog "$E2E_PID" 30); then
    e2e_key "$hint" Return
    e2e_wait_main "$E2E_PID" 30 >/dev/null || e2e_fail "stopped: no main window"
    sleep 1
    kill -s STOP "$E2E_PID"
    sleep 8
    kill -s CONT "$E2E_PID"
    for _ in $(seq 200); do
        [ -s "$E2E_WORK/err" ] && break
        sleep 0.1
    done
    line=$(head -1 "$E2E_WORK/err")
    if [[ "$line" =~ ^radarscene:\ ([0-9]+)\ frames\ in\ 5\.[0-9]\ seconds ]] &&
        [ "${BASH_REMATCH[1]}" -gt 100 ]; then
        e2e_pass "stopped: the first report after the stop counts drawing time: $line"
    else
        e2e_fail "stopped: the first report after the stop: '$line'"
    fi
else
    e2e_fail "stopped: no start hint"
fi
e2e_finish

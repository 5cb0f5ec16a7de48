#!/usr/bin/env bash
# render_frame_bench refuses a scale that is not a whole number from 1 to 1000, and more than
# one argument, with its usage line and exit code 2, before it draws anything.
#   arguments_test.sh RENDER_FRAME_BENCH
set -uo pipefail
bench=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for args in 0 -1 x 1.5 "" 1e3 1001 99999999999999999999 "2 3"; do
    read -ra argv <<<"$args"
    [ -z "$args" ] && argv=("")
    timeout 20 "$bench" "${argv[@]}" >"$work/out" 2>"$work/err"
    status=$?
    usage=$(head -1 "$work/err")
    if [ "$status" = 2 ] && [ "$usage" = "Usage: render_frame_bench [scale]" ] &&
        [ ! -s "$work/out" ]; then
        echo "ok (bench_arguments): '$args' refused"
    else
        echo "FAIL (bench_arguments): '$args': exit code $status," \
            "standard error '$(cat "$work/err")', standard output '$(head -c 200 "$work/out")'"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]

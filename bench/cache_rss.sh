#!/usr/bin/env bash
# Memory of the shape cache over many attacks: the real program under Xvfb, Home pressed again
# once each attack's beam is gone (bench/attack_ticks.py says how many 100 ms ticks of timer 5
# that takes), the resident set size sampled along the way, and at the end the number of
# cached display lists, read from the running process with gdb.
#   bench/cache_rss.sh PROGRAM [ATTACKS] [DISPLAY-NUMBER]
source "$(dirname "$0")/../tests/e2e/lib.sh"
program=$1
attacks=${2:-200}
e2e_start_display 1024x768

e2e_start "$program" --windowed
e2e_dismiss_box "start hint"
main=$(e2e_wait_main "$E2E_PID") || { e2e_fail "no main window"; e2e_finish; }
sleep 3

rss() { awk '/^VmRSS:/ {printf "%.1f MB", $2 / 1024}' "/proc/$E2E_PID/status"; }
# Entries in every list of g_shapeLists; each holds one display list.
lists_alive() {
    cat >"$E2E_WORK/count.py" <<'PY'
heads = gdb.parse_and_eval("g_shapeLists")
n = 0
for kind in range(heads.type.range()[1] + 1):
    node = heads[kind]
    while node != 0:
        n += 1
        node = node["pNext"]
print("entries:", n)
PY
    gdb -p "$E2E_PID" -batch -nx -x "$E2E_WORK/count.py" 2>/dev/null | sed -n 's/^entries: //p'
}

echo "attacks  RSS"
echo "      0  $(rss)"
n=0
for ticks in $(python3 "$(dirname "$0")/attack_ticks.py" "$attacks" 3); do
    e2e_key "$main" Home
    # Timer 5 ticks every 100 ms; a fifth more for a loaded machine.
    sleep "$(awk -v t="$ticks" 'BEGIN { print t * 0.12 + 0.2 }')"
    n=$((n + 1))
    case $n in 25 | 50 | 100 | 150 | 200 | "$attacks") echo "$(printf '%7d' $n)  $(rss)" ;; esac
done
echo "display lists cached at the end: $(lists_alive)"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended early"
e2e_finish

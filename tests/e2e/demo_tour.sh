#!/usr/bin/env bash
# --demo --windowed plays the story by itself: the start screen with the signature, the radar
# started, the four views with the scope, the beam of an attack, the closing sequence's blue,
# and then the start screen again, in the same window, with no box ever mapped. Escape ends it
# as in a normal run, with exit code 0.
#   demo_tour.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unattended_common.sh"
program=$1
e2e_start_display 1024x768

e2e_start "$program" --demo --windowed
main=$(e2e_wait_main "$E2E_PID" 20) || { e2e_fail "no main window"; e2e_finish; }
started_ms=$(e2e_now_ms)

# The stages in their order, each looked for in the screenshots after the one before it. The
# tour takes about a minute at 90 frames a second; the closing sequence's heavy frames take
# longer on a loaded machine.
stages=(signature started four_views beam closing signature)
names=("the start screen" "the radar started" "the four views with the scope" "the beam"
    "the closing sequence" "the start screen again")
stage=0
shot="$E2E_WORK/shot.png"
while [ "$stage" -lt "${#stages[@]}" ] && [ $(($(e2e_now_ms) - started_ms)) -lt 240000 ]; do
    is_running "$E2E_PID" || break
    box=$(e2e_windows "$E2E_PID" DIALOG)
    if [ -n "$box" ]; then
        e2e_fail "a box was mapped during the tour ($box: $(e2e_title "$box"))"
        break
    fi
    e2e_grab "$main" "$shot" 2>/dev/null || continue
    if "stage_${stages[stage]}" "$shot"; then
        e2e_pass "${names[stage]} after $((($(e2e_now_ms) - started_ms) / 1000)) s"
        cp "$shot" "$E2E_WORK/stage-$stage.png"
        stage=$((stage + 1))
    fi
    sleep 0.1 # some five looks a second leave the program the CPU to play the tour
done
[ "$stage" -eq "${#stages[@]}" ] || e2e_fail "never saw ${names[stage]}"
is_running "$E2E_PID" || { e2e_fail "the program ended during the tour"; e2e_finish; }
e2e_expect_eq "the same window" "$(e2e_windows "$E2E_PID" NORMAL)" "$main"
e2e_expect_eq "no box" "$(e2e_windows "$E2E_PID" DIALOG)" ""

e2e_key "$main" Escape
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after Escape" "$?" 0
e2e_finish

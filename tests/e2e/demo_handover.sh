#!/usr/bin/env bash
# A key during the tour of --demo hands the running scene over: the tour's later steps never
# come (the four views it opens at 23.5 s are not there at 30 s), and the next key acts as in a
# normal run: Z shows the four-view help box, whose OK shows the four views. Escape ends the
# program with exit code 0.
#   demo_handover.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/unattended_common.sh"
program=$1
e2e_start_display 1024x768
shot="$E2E_WORK/shot.png"

e2e_start "$program" --demo --windowed
main=$(e2e_wait_main "$E2E_PID" 20) || { e2e_fail "no main window"; e2e_finish; }
started_ms=$(e2e_now_ms)
# The tour's click starts the radar at 4 s; then a key of the user's, one the scene ignores.
for _ in $(seq 100); do
    e2e_grab "$main" "$shot" 2>/dev/null && stage_started "$shot" && break
    sleep 0.2
done
stage_started "$shot" && e2e_pass "the tour started the radar" ||
    e2e_fail "the tour did not start the radar"
e2e_key "$main" b
handed_ms=$(e2e_now_ms)

# Frames go on being drawn: the dish turns between two screenshots.
e2e_grab "$main" "$E2E_WORK/a.png"
sleep 1
e2e_grab "$main" "$E2E_WORK/b.png"
changed=$(compare -metric AE -fuzz 5% "$E2E_WORK/a.png" "$E2E_WORK/b.png" null: 2>&1)
[ "${changed%% *}" -gt 500 ] 2>/dev/null && e2e_pass "frames are drawn ($changed pixels changed)" ||
    e2e_fail "no frames drawn after the key ($changed pixels changed)"
# The tour would have walked, turned and opened the four views by 30 s.
while [ $(($(e2e_now_ms) - started_ms)) -lt 30000 ]; do
    [ -n "$(e2e_windows "$E2E_PID" DIALOG)" ] && break
    sleep 0.5
done
e2e_grab "$main" "$shot"
e2e_expect_eq "no box after the hand-over" "$(e2e_windows "$E2E_PID" DIALOG)" ""
stage_four_views "$shot" && e2e_fail "the tour went on after the hand-over" ||
    e2e_pass "one view $(((started_ms + 30000 - handed_ms) / 1000)) s after the hand-over"

# The next key acts as in a normal run.
e2e_key "$main" z
e2e_dismiss_box "four-view help" && e2e_pass "Z shows the four-view help box"
for _ in $(seq 50); do
    e2e_grab "$main" "$shot" 2>/dev/null && stage_four_views "$shot" && break
    sleep 0.2
done
stage_four_views "$shot" && e2e_pass "the four views after the box" ||
    e2e_fail "no four views after the box"

e2e_key "$main" Escape
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after Escape" "$?" 0
e2e_finish

#!/usr/bin/env bash
# No to the start-up question on a 1280x1024 screen: the start hint comes while the main window
# is still unmapped; then a 1024 x 768 client area at (128, 128), titled with the controls
# summary, showing frames; closing it ends the program with exit code 0.
#   startup_windowed.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
title='左击-[1.漫游←↑↓→UP DOWN][2.暂停Space;再启Insert][3.飞机视角A; 雷达视角S; 返回观察视觉D; 视区开关Z&X][4.攻击Home 结末End]'

e2e_start_display 1280x1024
e2e_start "$program"

question=$(e2e_wait_dialog "$E2E_PID") || { e2e_fail "no start-up question"; e2e_finish; }
e2e_expect_eq "question caption" "$(e2e_title "$question")" "Start FullScreen?"
e2e_expect_eq "no main window during the question" "$(e2e_windows "$E2E_PID" NORMAL)" ""
e2e_key "$question" n

hint=$(e2e_wait_dialog "$E2E_PID" 10 "$question") || { e2e_fail "no start hint"; e2e_finish; }
e2e_expect_eq "hint caption" "$(e2e_title "$hint")" "RadarScene"
e2e_expect_eq "main window unmapped while the hint shows" "$(e2e_windows "$E2E_PID" NORMAL)" ""
e2e_key "$hint" Return

main=$(e2e_wait_main "$E2E_PID") || { e2e_fail "no main window"; e2e_finish; }
e2e_expect_eq "client area" "$(e2e_geometry "$main")" "128 128 1024 768"
e2e_expect_eq "title" "$(e2e_title "$main")" "$title"
# The radar-dish icon, 256 x 256, is the window's icon.
e2e_expect_eq "window icon" "$(xprop -id "$main" -notype 32c _NET_WM_ICON 2>/dev/null |
    cut -d, -f1-2)" "_NET_WM_ICON = 256, 256"

# Frames are drawn: the picture changes from one screenshot to the next (the scene turns).
e2e_wait_frames "$main" && e2e_pass "frames are drawn" ||
    e2e_fail "the client area did not change between screenshots"
# Outside the client area the screen stays as it was.
e2e_screenshot "$E2E_WORK/screen.png"
e2e_expect_eq "screen outside the window" "$(e2e_pixel "$E2E_WORK/screen.png" 20 20)" "0,0,0"

e2e_close "$main"
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after closing" "$?" 0
e2e_finish

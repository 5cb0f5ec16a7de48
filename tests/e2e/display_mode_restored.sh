#!/usr/bin/env bash
# The desktop gets its own display mode back however a full-screen run ends, also when another
# client kills one of the program's connections, over which nothing can be put back any more.
# Xvfb has one mode only, so the server is Xorg with its dummy driver: a 1280x1024 screen that
# also offers 1024x768. Each run starts full screen, which switches the screen to 1024x768, and
# is ended by another client: its window destroyed (the close path), its connection killed, or
# the connection of its help box killed. Each ends with exit code 0 and the screen at 1280x1024.
#   display_mode_restored.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/xorg_common.sh"
program=$1

xorg_start
for how in "window destroyed" "connection killed" "box's connection killed"; do
    xrandr -s 1280x1024
    e2e_expect_eq "$how: the desktop's size before" "$(screen_size)" 1280x1024
    e2e_start "$program" --fullscreen
    e2e_dismiss_box "start hint ($how)"
    main=$(e2e_wait_main "$E2E_PID" 30) || { e2e_fail "$how: no main window"; continue; }
    wait_for_size 1024x768 || e2e_fail "$how: full screen did not switch to 1024x768"
    case $how in
    "window destroyed") xdotool windowclose "$main" ;;
    "connection killed") xdotool windowkill "$main" ;;
    "box's connection killed")
        # The window takes keys once it draws.
        e2e_wait_for_frame "$how"
        e2e_key "$main" F1
        if help=$(e2e_wait_dialog "$E2E_PID" 30); then
            xdotool windowkill "$help"
        else
            e2e_fail "$how: no help box"
        fi
        ;;
    esac
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "$how: exit code" "$?" 0
    e2e_expect_eq "$how: the desktop's size after" "$(screen_size)" 1280x1024
done
e2e_finish

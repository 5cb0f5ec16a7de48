#!/usr/bin/env bash
# The desktop gets its own display mode back however a full-screen run ends, also when another
# client kills one of the program's connections, over which nothing can be put back any more.
# Xvfb has one mode only, so the server is Xorg with its dummy driver: a 1280x1024 screen that
# also offers 1024x768. Each run starts full screen, which switches the screen to 1024x768, and
# is ended by another client: its window destroyed (the close path), its connection killed, or
# the connection of its help box killed. Each ends with exit code 0 and the screen at 1280x1024.
#   display_mode_restored.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
program=$1

# Starts Xorg with the dummy driver on the first free display from :100 on and exports DISPLAY,
# as e2e_start_display does for Xvfb.
xorg_start() {
    mkdir -p "$E2E_WORK/xorg.conf.d"
    cat >"$E2E_WORK/xorg.conf" <<'EOF'
Section "ServerFlags"
    Option "DontVTSwitch" "true"
    Option "AutoAddDevices" "false"
    Option "AllowMouseOpenFail" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 32768
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
    Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
    Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1280x1024" "1024x768"
        Virtual 1280 1024
    EndSubSection
EndSection
EOF
    e2e_start_server xorg.out Xorg -config "$E2E_WORK/xorg.conf" \
        -configdir "$E2E_WORK/xorg.conf.d" -logfile "$E2E_WORK/xorg.log" -nolisten tcp -noreset \
        -novtswitch -sharevts && return 0
    echo "FAIL ($E2E_NAME): Xorg with the dummy driver could not be started"
    cat "$E2E_WORK/xorg.out" "$E2E_WORK/xorg.log"
    exit 1
}

# Whether screenshot $1 shows a drawn frame (the scene has red in it).
frame_drawn() { [ "$(convert "$1" -format '%[fx:maxima.r>0.5]' info:)" = 1 ]; }

# The screen's size now, WxH.
screen_size() {
    xrandr --current | sed -n 's/.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'
}

# Waits up to 10 s for the screen to have the size $1.
wait_for_size() {
    for _ in $(seq 100); do
        [ "$(screen_size)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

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
        wait_for_picture 30 "$E2E_WORK/frame.png" frame_drawn "$E2E_WORK/frame.png" ||
            e2e_fail "$how: no frame drawn"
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

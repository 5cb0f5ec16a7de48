# Xorg with its dummy driver, for the tests of display modes: unlike Xvfb it offers more than one
# (a 1280x1024 screen that also offers 1024x768). Source it after lib.sh.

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
    e2e_give_up "Xorg with the dummy driver could not be started" "$E2E_WORK/xorg.out" \
        "$E2E_WORK/xorg.log"
}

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


# An X server with more than one display mode, for the tests of full screen: Xvfb has only its
# screen's size. Source it after lib.sh.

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

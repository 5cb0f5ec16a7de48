# Shared steps of the input end-to-end tests: a window manager where focus matters and another
# client to hold the focus; source it after lib.sh.

# Starts openbox on DISPLAY with the system's own configuration (click to focus, new windows
# focused) and waits until it manages the screen.
wm_start() {
    openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$E2E_WORK/openbox.log" 2>&1 &
    E2E_PIDS+=("$!")
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    e2e_give_up "openbox did not start" "$E2E_WORK/openbox.log"
}

# Opens a small window of another client (xmessage) in the top-left corner and gives it the
# focus; its id is WM_OTHER.
wm_focus_other_client() {
    xmessage -geometry +0+0 "elsewhere" >/dev/null 2>&1 &
    E2E_PIDS+=("$!")
    WM_OTHER=$(timeout 10 xdotool search --sync --class xmessage | head -1)
    xdotool windowactivate --sync "$WM_OTHER" 2>/dev/null
}

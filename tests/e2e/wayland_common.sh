# Shared steps of the end-to-end tests under a Wayland compositor; source it after lib.sh.
# weston on its X11 backend inside Xvfb is a compositor with a seat; the program runs on it
# with WAYLAND_DISPLAY set and DISPLAY unset.

# The Wayland display the tests' compositors listen on.
WAYLAND_SOCKET=radarscene-test

# Starts Xvfb and weston on it; the compositor's pid is WESTON_PID, its runtime folder
# WESTON_RUNTIME (a new one each time) and its output window (on the X display) WESTON_OUTPUT.
# Skips the test where weston is not installed or does not start.
wayland_start_compositor() {
    if ! command -v weston >/dev/null; then
        echo "SKIP ($E2E_NAME): weston is not installed"
        exit 0
    fi
    e2e_start_display 1280x1024
    WESTON_RUNTIME=$(mktemp -d "$E2E_WORK/runtime.XXXXXX")
    XDG_RUNTIME_DIR=$WESTON_RUNTIME weston --backend=x11-backend.so --socket=$WAYLAND_SOCKET \
        --width=1200 --height=900 --idle-time=0 >"$E2E_WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    E2E_PIDS+=("$WESTON_PID")
    WESTON_OUTPUT=
    for _ in $(seq 100); do
        [ -S "$WESTON_RUNTIME/$WAYLAND_SOCKET" ] &&
            WESTON_OUTPUT=$(xdotool search --class weston 2>/dev/null | head -1)
        [ -n "$WESTON_OUTPUT" ] && break
        sleep 0.1
    done
    if [ -z "$WESTON_OUTPUT" ]; then
        echo "SKIP ($E2E_NAME): weston did not start"
        cat "$E2E_WORK/weston.log"
        exit 0
    fi
    # The X keyboard focus goes to the output window once, before any client has a surface.
    # weston's X11 backend drops the keyboard focus of its surfaces on every X FocusOut and
    # restores it from the KeymapNotify that follows FocusIn, but when the two events come in
    # separate reads the restore is lost and no surface has the keyboard again. Moving the X
    # focus while a box is up would thus leave the box deaf to the test's keys.
    xdotool windowfocus --sync "$WESTON_OUTPUT" 2>/dev/null
}

# Starts the program with arguments "$@" on the compositor, without DISPLAY; E2E_PID, output
# in $E2E_WORK/out and $E2E_WORK/err. In the sanitizer build the libraries of SDL's Wayland
# backend have leaks of their own, which are suppressed too.
wayland_start_program() {
    local supp
    supp=$(cd "$(dirname "${BASH_SOURCE[0]}")/../sanitizers" && pwd)
    cat "$supp/lsan.supp" "$supp/lsan-wayland.supp" >"$E2E_WORK/lsan.supp"
    e2e_start env -u DISPLAY XDG_RUNTIME_DIR="$WESTON_RUNTIME" WAYLAND_DISPLAY=$WAYLAND_SOCKET \
        LSAN_OPTIONS="suppressions=$E2E_WORK/lsan.supp:print_suppressions=0" "$@"
}

# The number of bright pixels of the compositor's output: the light face of a box, the white
# wire frame and signature of the scene; the desktop behind them is a darker grey. The last
# screenshot is $E2E_WORK/output.png.
white_pixels() {
    e2e_grab "$WESTON_OUTPUT" "$E2E_WORK/output.png" 2>/dev/null
    convert "$E2E_WORK/output.png" -colorspace gray -threshold 90% \
        -format '%[fx:int(mean*w*h)]' info:
}

# Keys go to the compositor's window, which has the X focus, and it hands them to the surface
# with the keyboard focus.
compositor_key() {
    xdotool keydown "$1" keyup "$1"
}

# Waits up to $2 seconds (30) for more than $1 white pixels; prints the last count.
wait_for_white() {
    local count=0
    for _ in $(seq $((${2:-30} * 2))); do
        count=$(white_pixels)
        [ "$count" -gt "$1" ] && break
        sleep 0.5
    done
    echo "$count"
}

# Waits for a box of the program just started, a dialog with dark text on a light face: more
# than $2 white pixels over the count $1 from before the program started (the start hint has
# over 20000, the probe's question over 10000); $3 names the box. The count at the box is
# AT_BOX; where the box does not show, the test fails and ends.
wait_for_box() {
    AT_BOX=$(wait_for_white $(($1 + $2)))
    if [ "$AT_BOX" -le $(($1 + $2)) ]; then
        e2e_fail "$3 does not show ($1 white pixels before, $AT_BOX after)"
        e2e_finish
    fi
    e2e_pass "$3 shows"
}

# Answers the start hint with Return and waits for the scene: the white dish, tower and
# signature on black replace the light box; prints the white count then.
answer_hint_and_wait_for_scene() {
    compositor_key Return
    wait_for_white $((AT_BOX + 5000))
}

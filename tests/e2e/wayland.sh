#!/usr/bin/env bash
# The program on a Wayland compositor without X: weston on its X11 backend inside Xvfb gives a
# compositor with a seat, and the program runs with WAYLAND_DISPLAY set and DISPLAY unset. The
# start hint shows, Return answers it, frames are drawn (pixels of the compositor's output),
# and Escape ends the program with exit code 0.
#   wayland.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

if ! command -v weston >/dev/null; then
    echo "SKIP (wayland): weston is not installed"
    exit 0
fi

e2e_start_display 1280x1024
runtime="$E2E_WORK/runtime"
mkdir -m 700 "$runtime"
socket=radarscene-test
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --socket=$socket --width=1200 \
    --height=900 --idle-time=0 >"$E2E_WORK/weston.log" 2>&1 &
E2E_PIDS+=("$!")
output=
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && output=$(xdotool search --class weston 2>/dev/null | head -1)
    [ -n "$output" ] && break
    sleep 0.1
done
if [ -z "$output" ]; then
    echo "SKIP (wayland): weston did not start"
    cat "$E2E_WORK/weston.log"
    exit 0
fi

# The number of bright pixels of the compositor's output: the light face of a box, the white
# wire frame and signature of the scene; the desktop behind them is a darker grey.
shot="$E2E_WORK/output.png"
white_pixels() {
    import -window "$output" "$shot" 2>/dev/null
    convert "$shot" -colorspace gray -threshold 90% -format '%[fx:int(mean*w*h)]' info:
}
# Keys go to the compositor's window, which hands them to the surface with the focus.
compositor_key() {
    xdotool windowfocus --sync "$output" 2>/dev/null
    xdotool keydown "$1" keyup "$1"
}
# Waits up to 30 seconds for more than $1 white pixels; prints the last count.
wait_for_white() {
    local count=0
    for _ in $(seq 60); do
        count=$(white_pixels)
        [ "$count" -gt "$1" ] && break
        sleep 0.5
    done
    echo "$count"
}

# In the sanitizer build the libraries of SDL's Wayland backend have leaks of their own.
supp=$(cd "$(dirname "$0")/../sanitizers" && pwd)
cat "$supp/lsan.supp" "$supp/lsan-wayland.supp" >"$E2E_WORK/lsan.supp"
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket \
    LSAN_OPTIONS="suppressions=$E2E_WORK/lsan.supp:print_suppressions=0" \
    "$program" --windowed >"$E2E_WORK/out" 2>"$E2E_WORK/err" &
E2E_PID=$!
E2E_PIDS+=("$E2E_PID")

# The hint is a dialog with dark text on a light face; until it is answered no frame is drawn.
before=$(white_pixels)
hint=0
for _ in $(seq 60); do
    [ "$(white_pixels)" -gt $((before + 20000)) ] && { hint=1; break; }
    sleep 0.5
done
e2e_expect_eq "the start hint shows" "$hint" 1
at_hint=$(white_pixels)
compositor_key Return

# The scene: the white dish, tower and signature on black replace the light box.
drawn=$(wait_for_white $((at_hint + 5000)))
[ "$drawn" -gt $((at_hint + 5000)) ] && e2e_pass "frames are drawn after Return" ||
    e2e_fail "no frame drawn after Return ($at_hint white pixels at the hint, $drawn after)"
cp "$shot" "$E2E_WORK/scene.png"

compositor_key Escape
e2e_wait_exit "$E2E_PID" 30
e2e_expect_eq "exit code after Escape" "$?" 0
e2e_finish

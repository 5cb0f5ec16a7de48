# Shared steps of the tests that run the program on the desktops people use: GNOME's mutter,
# KDE's kwin_wayland and sway as Wayland compositors nested in Xvfb (mutter also with Xwayland,
# the program then an X11 client), i3 and Xfce's xfwm4 as X11 window managers on Xorg's dummy
# driver, whose second display mode lets full screen change the mode. Source it after lib.sh,
# wayland_common.sh, controls_common.sh and xorg_common.sh, start a desktop with one of the
# desk_start_* steps, then run desk_windowed_run and desk_full_screen_run.
#
# What a user sees is read from screenshots of DESK_OUTPUT, DESK_WIDTH x DESK_HEIGHT pixels:
# the compositor's output window on Xvfb, or the root window of the X server. Keys go in as a
# keyboard's do, through the X server: to the compositor's window, which hands them to the
# surface with the keyboard focus, or, under an X11 window manager, to the window named.
# Each desktop gets a home, configuration and runtime folder of its own under $E2E_WORK, and a
# D-Bus session of its own where it needs one, so nothing of the machine is changed.

# The unprivileged user that runs the desktops that refuse to run as root (sway).
DESK_USER=radarscene-desktop-$$
# The window system the program is on: wayland, or x11 (an X11 window manager, or Xwayland).
DESK_KIND=
# The X display the program's windows are on, where it is an X11 client, and its authority.
DESK_X11_DISPLAY=
DESK_X11_AUTHORITY=
# The compositor's scale: a logical pixel is DESK_SCALE x DESK_SCALE pixels of the output.
DESK_SCALE=1
# Screenshots are copied here as NAME-STEP.png when it is set (to look at them).
DESK_SHOTS=${DESK_SHOTS:-}

desk_skip() {
    echo "SKIP ($E2E_NAME): $*"
    exit 77
}

# Ends the test when the desktop of pid $1, named $2, has ended; its log is $E2E_WORK/$3.
desk_check_running() {
    e2e_is_child "$1" && return 0
    e2e_give_up "$2 did not start" "$E2E_WORK/$3"
}

# Has the desktop of pid $1 ended before everything else the test started, the X server it is
# nested in too, so that it can clean up (mutter removes the lock files of its Xwayland display).
desk_end_first() { E2E_PIDS=("$1" "${E2E_PIDS[@]}"); }

# A home, configuration, cache and runtime folder of the desktop's own: DESK_HOME, DESK_RUNTIME.
desk_make_home() {
    DESK_HOME=$E2E_WORK/home
    DESK_RUNTIME=$E2E_WORK/runtime
    mkdir -p "$DESK_HOME/.config" "$DESK_HOME/.cache" "$DESK_HOME/.local/share" "$DESK_RUNTIME"
    chmod 700 "$DESK_RUNTIME"
    export HOME=$DESK_HOME XDG_CONFIG_HOME=$DESK_HOME/.config XDG_CACHE_HOME=$DESK_HOME/.cache
    export XDG_DATA_HOME=$DESK_HOME/.local/share XDG_RUNTIME_DIR=$DESK_RUNTIME
}

# A D-Bus session bus of the test's own (xfconf, mutter and kwin ask for one), as
# dbus-run-session gives, but a child of the test, which ends it by its pid.
desk_start_bus() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$E2E_WORK/bus" \
        >"$E2E_WORK/bus.log" 2>&1 &
    E2E_PIDS+=("$!")
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_WORK/bus"
    for _ in $(seq 50); do
        [ -S "$E2E_WORK/bus" ] && return 0
        sleep 0.1
    done
    desk_check_running "$!" "the D-Bus session" bus.log
}

# Waits up to 30 s for the nested compositor of pid $1 (named $2, its log $E2E_WORK/$3) to
# listen on the Wayland socket $4 and to show its output window, which becomes DESK_OUTPUT.
# The X focus goes to it once (see wayland_start_compositor), and the pointer to its middle.
desk_wait_output() {
    local id
    DESK_OUTPUT=
    for _ in $(seq 300); do
        desk_check_running "$1" "$2" "$3"
        if [ -S "$4" ]; then
            for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
                e2e_is_viewable "$id" && DESK_OUTPUT=$id && break
            done
        fi
        [ -n "$DESK_OUTPUT" ] && break
        sleep 0.1
    done
    [ -n "$DESK_OUTPUT" ] || desk_check_running 0 "$2" "$3"
    read -r _ _ DESK_WIDTH DESK_HEIGHT <<<"$(e2e_geometry "$DESK_OUTPUT")"
    DESK_SOCKET=$4
    DESK_KIND=wayland
    xdotool windowfocus --sync "$DESK_OUTPUT" 2>/dev/null
    xdotool mousemove --window "$DESK_OUTPUT" $((DESK_WIDTH / 2)) $((DESK_HEIGHT / 2))
}

# GNOME's compositor, mutter 43, nested in Xvfb on a 5:4 output of 1280x1024; with "xwayland"
# as $1 it also runs Xwayland, and the program is an X11 client of it, as GNOME runs a program
# that prefers X11.
desk_start_mutter() {
    local args=(--nested --wayland --wayland-display="$WAYLAND_SOCKET")
    command -v mutter >/dev/null || desk_skip "mutter is not installed"
    [ "${1:-}" = xwayland ] || args+=(--no-x11)
    e2e_start_display 1400x1100
    desk_make_home
    desk_start_bus
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 mutter "${args[@]}" >"$E2E_WORK/mutter.log" 2>&1 &
    desk_end_first "$!"
    desk_wait_output "$!" mutter mutter.log "$DESK_RUNTIME/$WAYLAND_SOCKET"
    [ "${1:-}" = xwayland ] || return 0
    # mutter names the display it gives Xwayland in its log, and its authority file is in the
    # runtime folder.
    for _ in $(seq 100); do
        DESK_X11_DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' \
            "$E2E_WORK/mutter.log")
        [ -n "$DESK_X11_DISPLAY" ] && break
        sleep 0.1
    done
    DESK_X11_AUTHORITY=$(ls "$DESK_RUNTIME"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
    [ -n "$DESK_X11_DISPLAY" ] && [ -n "$DESK_X11_AUTHORITY" ] ||
        desk_check_running 0 "Xwayland of mutter" mutter.log
    DESK_KIND=x11
}

# KDE's compositor, kwin_wayland 5.27, nested in Xvfb on a 16:10 output of 1600x1000. Debian
# gives its binary a file capability (cap_sys_resource) that a process without it in its bounding
# set cannot be given, so exec refuses it, as root too; a copy of the binary carries no
# capability and starts.
desk_start_kwin() {
    command -v kwin_wayland >/dev/null || desk_skip "kwin_wayland is not installed"
    e2e_start_display 1700x1100
    desk_make_home
    desk_start_bus
    cp "$(command -v kwin_wayland)" "$E2E_WORK/kwin_wayland"
    "$E2E_WORK/kwin_wayland" --x11-display "$DISPLAY" --socket "$WAYLAND_SOCKET" --width 1600 \
        --height 1000 --no-lockscreen --no-global-shortcuts >"$E2E_WORK/kwin.log" 2>&1 &
    desk_end_first "$!"
    desk_wait_output "$!" kwin_wayland kwin.log "$DESK_RUNTIME/$WAYLAND_SOCKET"
}

# weston nested in Xvfb on an output of $1 x $2 logical pixels, scaled by $3 (the X window is
# that many times larger).
desk_start_weston() {
    command -v weston >/dev/null || desk_skip "weston is not installed"
    e2e_start_display $(($1 * $3 + 100))x$(($2 * $3 + 100))
    desk_make_home
    weston --backend=x11-backend.so --socket="$WAYLAND_SOCKET" --width="$1" --height="$2" \
        --scale="$3" --idle-time=0 >"$E2E_WORK/weston.log" 2>&1 &
    desk_end_first "$!"
    desk_wait_output "$!" weston weston.log "$DESK_RUNTIME/$WAYLAND_SOCKET"
    DESK_SCALE=$3
}

# The README's rule that floats the program's window under sway.
DESK_SWAY_RULE='for_window [app_id="radarscene"] floating enable'
# The README's rule that floats the program's window under i3 (its WM_CLASS is "radarscene",
# "radarscene"; the boxes' class is "Radarscene", and i3 floats dialogs anyway).
DESK_I3_RULE='for_window [class="^radarscene$"] floating enable'

# sway 1.7 nested in Xvfb on a 16:10 output of 1600x1000, with the float rule. sway refuses to
# run as root: it runs as DESK_USER, a user of this run's own that goes when the run ends, on an
# Xvfb that lets it connect, with everything it reads staged in $E2E_WORK; the program runs as
# the test's own user. Skipped where the test is not root.
desk_start_sway() {
    local socket
    command -v sway >/dev/null || desk_skip "sway is not installed"
    [ "$(id -u)" -eq 0 ] || desk_skip "sway runs as a user of its own, which only root can be"
    useradd --system --no-create-home --shell /usr/sbin/nologin "$DESK_USER" ||
        { e2e_fail "cannot add the user $DESK_USER"; e2e_finish; }
    trap 'e2e_cleanup; e2e_remove_user "$DESK_USER"' EXIT
    e2e_start_display 1700x1100 -ac
    desk_make_home
    chmod 755 "$E2E_WORK"
    cat >"$DESK_HOME/sway.config" <<CONFIG
output X11-1 resolution 1600x1000
$DESK_SWAY_RULE
CONFIG
    chown -R "$DESK_USER" "$DESK_HOME" "$DESK_RUNTIME"
    # wlroots' X11 backend, drawn with its software renderer.
    runuser -u "$DESK_USER" -- env HOME="$DESK_HOME" XDG_RUNTIME_DIR="$DESK_RUNTIME" \
        DISPLAY="$DISPLAY" WLR_BACKENDS=x11 WLR_RENDERER=pixman sway -c "$DESK_HOME/sway.config" \
        >"$E2E_WORK/sway.log" 2>&1 &
    desk_end_first "$!"
    # sway names its socket itself: the first free wayland-N.
    for _ in $(seq 300); do
        socket=$(ls "$DESK_RUNTIME"/wayland-[0-9] 2>/dev/null | head -1)
        [ -n "$socket" ] && break
        desk_check_running "$!" sway sway.log
        sleep 0.1
    done
    desk_wait_output "$!" sway sway.log "$socket"
    export SWAYSOCK
    SWAYSOCK=$(ls "$DESK_RUNTIME"/sway-ipc.*.sock | head -1)
}

# Xorg's dummy driver at 1280x1024 (it also offers 1024x768) with the X11 window manager
# "$@" on it; waits until the manager has taken the screen.
desk_start_x11_manager() {
    xorg_start
    DESK_OUTPUT=root
    DESK_WIDTH=1280
    DESK_HEIGHT=1024
    DESK_KIND=x11
    DESK_X11_DISPLAY=$DISPLAY
    "$@" >"$E2E_WORK/wm.log" 2>&1 &
    E2E_PIDS+=("$!")
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        desk_check_running "$!" "$1" wm.log
        sleep 0.1
    done
    desk_check_running 0 "$1" wm.log
}

# i3, a tiling window manager, with the float rule and without its bar.
desk_start_i3() {
    command -v i3 >/dev/null || desk_skip "i3 is not installed"
    desk_make_home
    printf '%s\n' "# i3 config file (v4)" "font pango:Sans 8" "$DESK_I3_RULE" >"$DESK_HOME/i3.config"
    desk_start_x11_manager i3 -c "$DESK_HOME/i3.config"
}

# Xfce's window manager, xfwm4 4.18, which reads its settings from xfconf over D-Bus and ends
# without a session bus.
desk_start_xfwm4() {
    command -v xfwm4 >/dev/null || desk_skip "xfwm4 is not installed"
    desk_make_home
    desk_start_bus
    desk_start_x11_manager xfwm4 --sm-client-disable
}

# Starts the program with arguments "$@" on the desktop: E2E_PID, its output in $E2E_WORK/out
# and $E2E_WORK/err. A Wayland client runs without DISPLAY. In the sanitizer build the
# libraries of SDL's Wayland backend have leaks of their own, which are suppressed too.
desk_start_program() {
    local supp env=(XDG_RUNTIME_DIR="$DESK_RUNTIME")
    supp=$(cd "$(dirname "${BASH_SOURCE[0]}")/../sanitizers" && pwd)
    cat "$supp/lsan.supp" "$supp/lsan-wayland.supp" >"$E2E_WORK/lsan.supp"
    env+=(LSAN_OPTIONS="suppressions=$E2E_WORK/lsan.supp:print_suppressions=0")
    [ -n "${DESK_SOCKET:-}" ] && env+=(WAYLAND_DISPLAY="$DESK_SOCKET")
    if [ -n "$DESK_X11_DISPLAY" ]; then
        env+=(DISPLAY="$DESK_X11_DISPLAY" XAUTHORITY="${DESK_X11_AUTHORITY:-}")
        e2e_start env "${env[@]}" "$@"
    else
        e2e_start env -u DISPLAY "${env[@]}" "$@"
    fi
}

# Runs an X11 tool on the display of the program's windows.
desk_x11() { DISPLAY=$DESK_X11_DISPLAY XAUTHORITY=${DESK_X11_AUTHORITY:-} "$@"; }

# Sends key $1 as a keyboard does: under an X11 window manager to window $2 (its X focus set
# first), otherwise to the compositor, which has the X focus.
desk_key() {
    if [ -n "${2:-}" ] && [ "$DESK_OUTPUT" = root ]; then
        e2e_key "$2" "$1"
    else
        xdotool keydown "$1" keyup "$1"
    fi
}

# Screenshot of what the user sees into $E2E_WORK/$1.png (and DESK_SHOTS).
desk_shot() {
    e2e_grab "$DESK_OUTPUT" "$E2E_WORK/$1.png" 2>/dev/null
    [ -n "$DESK_SHOTS" ] && mkdir -p "$DESK_SHOTS" && cp "$E2E_WORK/$1.png" "$DESK_SHOTS/$E2E_NAME-$1.png"
    return 0
}

# "count box" of the pixels of screenshot $1 (within area $2, WxH+X+Y, where given) in the
# light face of GTK's boxes (Adwaita's #f6f5f4) that the screenshot "desktop" did not show
# before the program started (a desktop's wallpaper may have a few of them), without specks
# smaller than 5 x 5 (the pointer's edge): their number and the box around them.
desk_face() {
    convert \( "$E2E_WORK/$1.png" ${2:+-crop "$2" +repage} -fuzz 1% -fill black \
        +opaque '#f6f5f4' -fill white -opaque '#f6f5f4' \) \
        \( "$E2E_WORK/$1.png" "$E2E_WORK/desktop.png" ${2:+-crop "$2" +repage} \
        -compose difference -composite -colorspace gray -threshold 1% \) \
        -compose multiply -composite -morphology Open Square:2 \
        -format '%[fx:int(mean*w*h+0.5)] %@' info: 2>/dev/null
}

# "count box" of the green pixels of screenshot $1: the scene's ground grid, which spans the
# picture's whole width down to its bottom edge (green well above red and blue; title texts
# drawn with coloured fringes have a few more, above the picture).
desk_green() {
    convert "$E2E_WORK/$1.png" -separate \( -clone 0 -clone 2 -compose lighten -composite \) \
        -delete 0,2 -compose minus_src -composite -threshold 12% \
        -format '%[fx:int(mean*w*h+0.5)] %@' info: 2>/dev/null
}

# Number of pixels in area $2 of screenshot $1 that are neither black nor what the screenshot
# "desktop" showed there before the program started.
desk_new_pixels() {
    convert \( "$E2E_WORK/$1.png" "$E2E_WORK/desktop.png" -crop "$2" +repage \
        -compose difference -composite -colorspace gray -threshold 2% \) \
        \( "$E2E_WORK/$1.png" -crop "$2" +repage -colorspace gray -threshold 1% \) \
        -compose multiply -composite -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Splits a box WxH+X+Y into BOX_W BOX_H BOX_X BOX_Y.
desk_split_box() { IFS='x+' read -r BOX_W BOX_H BOX_X BOX_Y <<<"$1"; }

# Takes screenshots $1 for up to $2 seconds until the check that follows, given the screenshot's
# name, holds; false when it never did (the last screenshot stays).
desk_wait_for() {
    local shot=$1 end=$((SECONDS + $2))
    shift 2
    while :; do
        desk_shot "$shot"
        "$@" "$shot" && return 0
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.3
    done
}

# A box shows: more than 10000 face pixels (each logical one); the box around them is FACE_BOX.
desk_box_shows() {
    local count
    read -r count FACE_BOX <<<"$(desk_face "$1")"
    [ "$count" -gt $((10000 * DESK_SCALE * DESK_SCALE)) ]
}

# Another box than the one around FACE_BOX before shows.
desk_other_box_shows() {
    local before=$FACE_BOX
    desk_box_shows "$1" && [ "$FACE_BOX" != "$before" ]
}

# The most green pixels where no picture is: the coloured fringes of the title texts.
DESK_NO_GRID=500

# The picture is drawn: the ground grid is there, 1024 logical pixels wide (its box is
# GRID_BOX).
desk_picture_drawn() {
    local count
    read -r count GRID_BOX <<<"$(desk_green "$1")"
    desk_split_box "$GRID_BOX"
    [ "$count" -gt 2000 ] && [ "$BOX_W" -ge $((1024 * DESK_SCALE - 4)) ]
}

# The picture fills the screen with its 4:3 shape kept: the grid spans the width of the
# largest 4:3 rectangle that fits, centred (PICTURE_* are that rectangle).
desk_full_picture_drawn() {
    local count
    PICTURE_W=$DESK_WIDTH PICTURE_H=$DESK_HEIGHT
    if [ $((DESK_WIDTH * 3)) -gt $((DESK_HEIGHT * 4)) ]; then
        PICTURE_W=$((DESK_HEIGHT * 4 / 3))
    else
        PICTURE_H=$((DESK_WIDTH * 3 / 4))
    fi
    PICTURE_X=$(((DESK_WIDTH - PICTURE_W) / 2)) PICTURE_Y=$(((DESK_HEIGHT - PICTURE_H) / 2))
    read -r count GRID_BOX <<<"$(desk_green "$1")"
    desk_split_box "$GRID_BOX"
    [ "$count" -gt 2000 ] && [ "$BOX_W" -ge $((PICTURE_W - 4)) ]
}

# Number of pixels of screenshot $1 outside the rectangle PICTURE_* that are not black.
desk_bar_pixels() {
    convert "$E2E_WORK/$1.png" -fill black -draw \
        "rectangle $PICTURE_X,$PICTURE_Y $((PICTURE_X + PICTURE_W - 1)),$((PICTURE_Y + PICTURE_H - 1))" \
        -colorspace gray -threshold 1% -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Whether the bars of screenshot $1 beside the rectangle PICTURE_* are black.
desk_bars_black() { [ "$(desk_bar_pixels "$1")" -eq 0 ]; }

# Fails check $1 unless the box $2 (WxH+X+Y) lies inside the screen, clear of its edges, and is
# at least $3 x $4 pixels.
desk_expect_whole() {
    desk_split_box "$2"
    if [ "$BOX_W" -ge "$3" ] && [ "$BOX_H" -ge "$4" ] && [ "$BOX_X" -gt 0 ] && [ "$BOX_Y" -gt 0 ] &&
        [ $((BOX_X + BOX_W)) -lt "$DESK_WIDTH" ] && [ $((BOX_Y + BOX_H)) -lt "$DESK_HEIGHT" ]; then
        e2e_pass "$1 ($2)"
    else
        e2e_fail "$1: its face is $2 on a ${DESK_WIDTH}x$DESK_HEIGHT screen, want at least $3x$4 inside"
    fi
}

# One run of a user's first start: the start question whole, No, the start hint before the
# window, Return, the window decorated and the picture drawn in 1024 x 768, F1's box over the
# window, and Escape ends the program with exit code 0 and nothing on standard error.
desk_windowed_run() {
    local question hint help main top strip count box other x y w h s=$DESK_SCALE
    desk_shot desktop
    desk_start_program "$1"

    desk_wait_for question 30 desk_box_shows || { e2e_fail "no start question"; e2e_finish; }
    desk_expect_whole "the start question is whole" "$FACE_BOX" $((200 * s)) $((80 * s))
    if [ "$DESK_OUTPUT" = root ]; then
        question=$(e2e_wait_dialog "$E2E_PID") || { e2e_fail "no question window"; e2e_finish; }
        e2e_expect_eq "question caption" "$(e2e_title "$question")" "Start FullScreen?"
    fi
    if [ "$DESK_KIND" = x11 ]; then
        # The program is a client of the X server (under mutter: of Xwayland).
        [ -n "$(desk_x11 xdotool search --pid "$E2E_PID" 2>/dev/null)" ] &&
            e2e_pass "the program's windows are X11 windows" ||
            e2e_fail "no X11 window of the program on $DESK_X11_DISPLAY"
    fi
    desk_key n "${question:-}"

    desk_wait_for hint 30 desk_other_box_shows || { e2e_fail "no start hint after No"; e2e_finish; }
    desk_expect_whole "the start hint is whole" "$FACE_BOX" $((200 * s)) $((80 * s))
    read -r count _ <<<"$(desk_green hint)"
    expect_at_most "no picture while the start hint shows" "$count" "$DESK_NO_GRID"
    if [ "$DESK_OUTPUT" = root ]; then
        hint=$(e2e_wait_dialog "$E2E_PID" 10 "$question")
        e2e_expect_eq "no main window while the hint shows" "$(e2e_windows "$E2E_PID" NORMAL)" ""
    fi
    desk_key Return "${hint:-}"

    desk_wait_for scene 30 desk_picture_drawn || { e2e_fail "no picture after the hint"; e2e_finish; }
    # The grid spans the picture's width and reaches its bottom edge: the picture is the
    # 1024 x 768 logical pixels above that edge.
    desk_split_box "$GRID_BOX"
    top=$((BOX_Y + BOX_H - 768 * s))
    e2e_pass "the picture is drawn, $((1024 * s)) x $((768 * s)) at ($BOX_X, $top)"
    if [ "$DESK_OUTPUT" = root ]; then
        main=$(e2e_wait_main "$E2E_PID") || { e2e_fail "no main window"; e2e_finish; }
        read -r x y w h <<<"$(e2e_geometry "$main")"
        e2e_expect_eq "client area" "$w $h" "1024 768"
        e2e_expect_eq "the picture is the client area" "$BOX_X $top" "$x $y"
    fi
    # Decorated: a title bar right above the picture, neither the desktop that was there
    # before nor black (the window's own area, where a tiling manager has made the window
    # larger than the picture).
    strip=$((900 * s))x$((10 * s))+$((BOX_X + 62 * s))+$((top - 14 * s))
    expect_at_least "a title bar above the picture" "$(desk_new_pixels scene "$strip")" \
        $((8000 * s * s))
    # A check of the desktop's own on the window (DESK_WINDOW_CHECK names it), while it shows.
    [ -n "${DESK_WINDOW_CHECK:-}" ] && "$DESK_WINDOW_CHECK"
    e2e_wait_frames "$DESK_OUTPUT" 20 && e2e_pass "frames are drawn" ||
        e2e_fail "the picture does not change"

    desk_key F1 "${main:-}"
    box=$((1024 * s))x$((768 * s))+$BOX_X+$top
    help_over() {
        local count
        read -r count FACE_BOX <<<"$(desk_face "$1" "$box")"
        [ "$count" -gt $((20000 * s * s)) ]
    }
    desk_wait_for help 30 help_over && e2e_pass "F1's box stands over the window ($FACE_BOX)" ||
        e2e_fail "F1's box is not over the window ($(desk_face help "$box"))"
    if [ "$DESK_OUTPUT" = root ]; then
        help=$(e2e_wait_dialog "$E2E_PID" 10) && other=$help
    fi
    desk_key Return "${other:-}"
    help_gone() { ! help_over "$1"; }
    desk_wait_for help-gone 30 help_gone || e2e_fail "F1's box stays after Return"

    desk_key Escape "${main:-}"
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "exit code after Escape" "$?" 0
    e2e_expect_eq "standard error" "$(cat "$E2E_WORK/err")" ""
}

# One run in full screen: Yes to the start question, the start hint, Return; the picture fills
# the screen with its shape kept (under an X11 window manager the screen's mode is 1024x768
# meanwhile), and Escape ends the program with exit code 0, the desktop as it was.
desk_full_screen_run() {
    local question hint main size count
    desk_shot desktop
    desk_start_program "$1"
    desk_wait_for fs-question 30 desk_box_shows || { e2e_fail "no start question"; e2e_finish; }
    [ "$DESK_OUTPUT" = root ] && question=$(e2e_wait_dialog "$E2E_PID")
    desk_key y "${question:-}"
    desk_wait_for fs-hint 30 desk_other_box_shows || { e2e_fail "no start hint after Yes"; e2e_finish; }
    [ "$DESK_OUTPUT" = root ] && hint=$(e2e_wait_dialog "$E2E_PID" 10 "$question")
    desk_key Return "${hint:-}"
    if [ "$DESK_OUTPUT" = root ]; then
        # A real mode change: the screen is 1024x768, and the window covers it.
        main=$(e2e_wait_main "$E2E_PID") || { e2e_fail "no full-screen window"; e2e_finish; }
        for _ in $(seq 100); do
            size=$(xrandr --current | sed -n 's/.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
            [ "$size" = 1024x768 ] && break
            sleep 0.1
        done
        e2e_expect_eq "the screen's mode in full screen" "$size" 1024x768
        DESK_WIDTH=1024 DESK_HEIGHT=768
        e2e_expect_eq "the window covers the screen" "$(e2e_geometry "$main")" "0 0 1024 768"
    fi
    desk_wait_for fullscreen 30 desk_full_picture_drawn &&
        e2e_pass "full screen shows the picture across ${PICTURE_W}x$PICTURE_H ($GRID_BOX)" ||
        e2e_fail "full screen does not show the picture across ${PICTURE_W}x$PICTURE_H ($GRID_BOX)"
    # Not stretched: the grid ends at the picture's sides, and the bars beside it are black.
    desk_split_box "$GRID_BOX"
    local left=$((BOX_X - PICTURE_X)) right=$((BOX_X + BOX_W - PICTURE_X - PICTURE_W))
    if [ "${left#-}" -le 2 ] && [ "${right#-}" -le 2 ]; then
        e2e_pass "the picture's sides are at $PICTURE_X and $((PICTURE_X + PICTURE_W))"
    else
        e2e_fail "the picture spans $GRID_BOX, want its sides at $PICTURE_X and $((PICTURE_X + PICTURE_W))"
    fi
    # The first frames after the change to full screen may still show what was there before in
    # the bars (the compositor's own, under mutter): they are black once it has settled.
    desk_wait_for fullscreen 5 desk_bars_black
    expect_at_most "the bars are black" "$(desk_bar_pixels fullscreen)" 0
    desk_key Escape "${main:-}"
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "exit code after Escape in full screen" "$?" 0
    e2e_expect_eq "standard error in full screen" "$(cat "$E2E_WORK/err")" ""
    if [ "$DESK_OUTPUT" = root ]; then
        size=$(xrandr --current | sed -n 's/.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
        e2e_expect_eq "the screen's mode after full screen" "$size" 1280x1024
        DESK_WIDTH=1280 DESK_HEIGHT=1024
    fi
    no_picture() {
        read -r count _ <<<"$(desk_green "$1")"
        [ "$count" -le "$DESK_NO_GRID" ]
    }
    desk_wait_for after 10 no_picture
    expect_at_most "no picture left after full screen" "$count" "$DESK_NO_GRID"
}

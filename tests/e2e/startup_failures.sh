#!/usr/bin/env bash
# Displays the program cannot draw on, and ones it can draw on with less: each failure shows its
# box (or its line on standard error) and ends with exit code 1; a poorer display still runs.
#   startup_failures.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

# No X error may end the program behind its own messages.
expect_no_x_error() {
    if grep -q 'X Error of failed request' "$E2E_WORK/err"; then
        e2e_fail "$1: an X error on standard error"
    else
        e2e_pass "$1: no X error"
    fi
}

# Starts the program windowed on the current display and expects the set-up failure box with
# text $2 (a line on standard error says it with the reason); answering it ends the program
# with exit code 1 without a main window ever being shown.
expect_setup_failure() {
    local what=$1 text=$2 box
    e2e_start "$program" --windowed
    if box=$(e2e_wait_dialog "$E2E_PID" 30); then
        e2e_expect_eq "$what: caption" "$(e2e_title "$box")" "ERROR"
        e2e_expect_eq "$what: no main window" "$(e2e_windows "$E2E_PID" NORMAL)" ""
        e2e_key "$box" Return
    else
        e2e_fail "$what: no ERROR box"
    fi
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "$what: exit code" "$?" 1
    if grep -qF "radarscene: $text" "$E2E_WORK/err"; then
        e2e_pass "$what: the reason on standard error"
    else
        e2e_fail "$what: no 'radarscene: $text' on standard error"
    fi
    expect_no_x_error "$what"
}

# Starts the program windowed, answers the start hint, waits for a drawn frame and ends it with
# Escape: exit code 0.
expect_runs() {
    local what=$1 main
    e2e_start "$program" --windowed
    [ "$what" = "no fonts" ] || e2e_dismiss_box "start hint ($what)"
    if main=$(e2e_wait_main "$E2E_PID" 30); then
        e2e_wait_for_frame "$what" 20
        e2e_key "$main" Escape
    else
        e2e_fail "$what: no main window"
    fi
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "$what: exit code" "$?" 0
    expect_no_x_error "$what"
}

# A server without the GLX extension offers no OpenGL visual at all.
e2e_start_display 1024x768 -extension GLX
expect_setup_failure "no GLX" "Can't Find A Suitable PixelFormat."

# An OpenGL driver that cannot be loaded: the server's visuals are there, the context is not.
# The box's text begins with a space; the line on standard error has one after the prefix.
e2e_stop_display
e2e_start_display 1024x768
LIBGL_DRIVERS_PATH=/nonexistent expect_setup_failure "no driver" \
    "Can't Create A GL Rendering Context."

# No fonts at all: one warning, and the program runs without its signature; a box's
# text, which no font can set, goes to standard error, as where no box can be shown.
cat >"$E2E_WORK/no-fonts.conf" <<'EOF'
<?xml version="1.0"?>
<fontconfig><cachedir>/nonexistent</cachedir></fontconfig>
EOF
FONTCONFIG_FILE="$E2E_WORK/no-fonts.conf" expect_runs "no fonts"
e2e_expect_eq "no fonts: one warning" "$(grep -c 'no font found' "$E2E_WORK/err")" 1
e2e_expect_eq "no fonts: the start hint's text on standard error" \
    "$(grep -c '^radarscene: .*: 请鼠标' "$E2E_WORK/err")" 1

# A 16-bit screen still has OpenGL visuals, fewer bits to each colour.
e2e_stop_display
e2e_start_display 1024x768x16
expect_runs "16-bit screen"

# A display that nobody serves, and one whose server accepts the connection but never answers:
# one line on standard error and exit code 1, soon.
e2e_stop_display
DISPLAY=":$(e2e_free_display 1000)" timeout 60 "$program" --windowed \
    >"$E2E_WORK/out" 2>"$E2E_WORK/err"
e2e_expect_eq "no server: exit code" "$?" 1
e2e_check_stderr "$E2E_WORK/err"
e2e_expect_eq "no server: one line on standard error" "$(wc -l <"$E2E_WORK/err")" 1

e2e_start_display 1024x768
kill -STOP "$E2E_XVFB_PID"
timeout 60 "$program" --windowed >"$E2E_WORK/out" 2>"$E2E_WORK/err"
e2e_expect_eq "server that does not answer: exit code" "$?" 1
e2e_check_stderr "$E2E_WORK/err"
grep -q "^radarscene: cannot open display '$DISPLAY': the X server does not answer$" \
    "$E2E_WORK/err" && e2e_pass "server that does not answer: the reason" ||
    e2e_fail "server that does not answer: no reason on standard error"
kill -CONT "$E2E_XVFB_PID"
e2e_finish

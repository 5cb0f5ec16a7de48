# Shared helpers of the end-to-end tests: a virtual display, the program under test, its
# windows, key presses, screenshots. Source it from a test script:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start_display 1280x1024         # Xvfb on a free display, DISPLAY exported
#   e2e_start "$program" --windowed     # E2E_PID, output in $E2E_WORK/out and $E2E_WORK/err
#   box=$(e2e_wait_dialog "$E2E_PID")   # a mapped dialog of the program
#   e2e_key "$box" Return
#   main=$(e2e_wait_main "$E2E_PID")    # its mapped main window
#   e2e_wait_frames "$main"             # two frames drawn since this call
#   e2e_close "$main"                   # the window system's close request
#   e2e_wait_exit "$E2E_PID"; code=$?
#   e2e_finish                          # exit status: 0 when no check failed
#
# e2e_finish closes the programs still running (SIGTERM) and fails the test on any complaint in
# the standard error of every program e2e_start ran: a sanitizer report, a runtime error, a GTK
# warning or a GLib critical. A test that keeps another program's standard error elsewhere
# checks it with e2e_check_stderr once that program has ended.
#
# Everything started here is ended by its process id when the script exits, also on failure.
set -uo pipefail

E2E_WORK=$(mktemp -d)
E2E_FAILURES=0
E2E_PIDS=()
E2E_PROGRAMS=() # the pids of e2e_start
E2E_SERVERS=()  # "display-number pid" of each X server e2e_start_server started
E2E_RUNS=0      # standard error files kept from earlier programs: err.1, err.2, ...
E2E_PID=
E2E_XVFB_PID=
E2E_NAME=$(basename "$0" .sh)
# The helpers that send the close request, move the pointer to another screen and send the
# window manager's ping; the CMake test passes them.
E2E_CLOSE_TOOL=${E2E_CLOSE_TOOL:-}
E2E_WARP_TOOL=${E2E_WARP_TOOL:-}
E2E_PING_TOOL=${E2E_PING_TOOL:-}
# The tools that take pictures of the screen and count their pixels; CTest passes them, and a
# test run by hand finds them in the build folder (build/, or $BUILD_DIR).
E2E_TOOLS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/${BUILD_DIR:-build}/tests/e2e
E2E_GRAB_TOOL=${E2E_GRAB_TOOL:-$E2E_TOOLS_DIR/radar_grab_window}
E2E_COUNT_TOOL=${E2E_COUNT_TOOL:-$E2E_TOOLS_DIR/radar_count_pixels}
# A program of the sanitizer build looks for leaks at exit: the libraries' own are suppressed
# (CTest passes this too; here it also holds for a test run by hand).
E2E_SUPPRESSIONS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../sanitizers" && pwd)/lsan.supp
# The path is quoted: the sanitizers split their options at spaces.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=\'$E2E_SUPPRESSIONS\':print_suppressions=0}

# Whether process $1 is a child of this script (of its main shell or of the subshell asking)
# that has not ended. The number alone does not tell: a child that ended is reaped at once, and
# with the kernel's numbers going up to pid_max (32768 on many machines) and the tests starting
# thousands of processes, its number soon names another test's X server or program, which a
# signal meant for ours would end.
e2e_is_child() {
    local stat state ppid
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r state ppid _ <<<"${stat##*) }"
    [ "$state" != Z ] && { [ "$ppid" = "$$" ] || [ "$ppid" = "$BASHPID" ]; }
}

e2e_cleanup() {
    local pid server number
    # A program that a test had stopped (SIGSTOP) when the test ended takes the signal once it
    # goes on.
    for pid in "${E2E_PIDS[@]}"; do
        e2e_is_child "$pid" && kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null &&
            wait "$pid" 2>/dev/null
    done
    # A server that ended by SIGKILL (a test of the display going away) leaves its lock file and
    # socket behind; those of our servers go with the test.
    for server in "${E2E_SERVERS[@]}"; do
        read -r number pid <<<"$server"
        [ -e "/proc/$pid" ] && continue
        [ "$(tr -dc 0-9 2>/dev/null <"/tmp/.X$number-lock")" = "$pid" ] &&
            rm -f "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"
    done
    if [ "${E2E_KEEP:-0}" = 1 ]; then
        echo "kept $E2E_WORK"
    else
        rm -rf "$E2E_WORK"
    fi
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL ($E2E_NAME): $*"
    E2E_FAILURES=$((E2E_FAILURES + 1))
}

e2e_pass() { echo "ok ($E2E_NAME): $*"; }

# Ends every process of user $1 and removes the user: a system user that a test added for its
# own run.
e2e_remove_user() {
    local pid
    for pid in $(pgrep -u "$1"); do kill -KILL "$pid" 2>/dev/null; done
    for _ in $(seq 50); do
        [ -z "$(pgrep -u "$1")" ] && break
        sleep 0.1
    done
    userdel "$1" 2>/dev/null
}

# Fails the test and ends it at once, where a step the rest needs did not work: $1 says which,
# the files that follow are its logs.
e2e_give_up() {
    e2e_fail "$1"
    shift
    [ $# -eq 0 ] || cat "$@"
    exit 1
}

# Compares two values; a mismatch fails the check with its description.
e2e_expect_eq() {
    local what=$1 got=$2 want=$3
    if [ "$got" = "$want" ]; then
        e2e_pass "$what"
    else
        e2e_fail "$what: got '$got', want '$want'"
    fi
}

# Lines of a program's standard error that mean a fault, whatever the test checks: reports of
# the sanitizers (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer), GTK's and
# GLib's warnings and critical messages about their misuse, and errors of the X connection.
E2E_COMPLAINTS='Sanitizer|runtime error|Gtk-(WARNING|CRITICAL)|-(CRITICAL|WARNING) \*\*'
E2E_COMPLAINTS+='|X Error|XIO|BadWindow|BadDrawable|fatal IO|X Window System error'

# The complaints in the standard error file $1, one a line.
e2e_complaints() { grep -aE "$E2E_COMPLAINTS" "$1" 2>/dev/null; }

# Fails the test for each complaint in the standard error file $1 of a program that has ended.
e2e_check_stderr() {
    local line
    while IFS= read -r line; do
        e2e_fail "standard error ($(basename "$1")): $line"
    done < <(e2e_complaints "$1")
}

# Check $1: the program's standard error (file $2, $E2E_WORK/err by default) holds no complaint.
e2e_expect_clean_stderr() {
    local what=$1 lines
    lines=$(e2e_complaints "${2:-$E2E_WORK/err}")
    if [ -z "$lines" ]; then
        e2e_pass "$what: nothing wrong on standard error"
    else
        e2e_fail "$what: standard error says: $lines"
    fi
}

# Milliseconds since the epoch.
e2e_now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

e2e_finish() {
    local run err pid
    # A program still running is closed as a signal closes it, so that what it reports at exit
    # (leaks, for one) is checked too.
    for pid in "${E2E_PROGRAMS[@]}"; do
        e2e_is_child "$pid" || continue
        kill -s TERM "$pid"
        e2e_wait_exit "$pid"
    done
    # The standard error of the programs started before the last one, then the last one's.
    for run in $(seq "$E2E_RUNS") ""; do
        err=$E2E_WORK/err${run:+.$run}
        [ -e "$err" ] && e2e_check_stderr "$err"
    done
    if [ "$E2E_FAILURES" -ne 0 ]; then
        echo "$E2E_NAME: $E2E_FAILURES check(s) failed"
        echo "--- stdout"; cat "$E2E_WORK/out" 2>/dev/null
        for run in $(seq "$E2E_RUNS"); do
            [ -s "$E2E_WORK/err.$run" ] || continue
            echo "--- stderr of run $run"; cat "$E2E_WORK/err.$run"
        done
        echo "--- stderr"; cat "$E2E_WORK/err" 2>/dev/null
        exit 1
    fi
    exit 0
}

# Whether display :$1 is served by the Xvfb of pid $2.
e2e_display_is() {
    [ "$(tr -dc 0-9 2>/dev/null <"/tmp/.X$1-lock")" = "$2" ] &&
        DISPLAY=":$1" xdpyinfo >/dev/null 2>&1
}

# Waits up to 10 seconds for the X server of pid $2 to serve display :$1: the display is ours
# once its lock names our server and it answers. False when the server ended or another one has
# the number.
e2e_wait_server() {
    for _ in $(seq 100); do
        e2e_is_child "$2" || break
        e2e_display_is "$1" "$2" && break
        sleep 0.1
    done
    e2e_is_child "$2" && e2e_display_is "$1" "$2"
}

# Starts an X server on the first free display from :100 on and exports DISPLAY: the command
# after $1 with the display's name as its first argument, its output in $E2E_WORK/$1; its pid
# is E2E_SERVER_PID. Tests running at once, here or in another worktree, each find their own
# number: a number is ours once its lock names our server. False when none could be started.
e2e_start_server() {
    local output=$E2E_WORK/$1 server=$2 candidate=100 pid
    shift 2
    while [ "$candidate" -le 999 ]; do
        candidate=$(e2e_free_display "$candidate")
        "$server" ":$candidate" "$@" >"$output" 2>&1 &
        pid=$!
        if e2e_wait_server "$candidate" "$pid"; then
            E2E_PIDS+=("$pid")
            E2E_SERVERS+=("$candidate $pid")
            E2E_SERVER_PID=$pid
            export DISPLAY=":$candidate"
            # Boxes need no accessibility bus.
            export NO_AT_BRIDGE=1
            return 0
        fi
        # Another server took the number meanwhile: try the next one.
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        candidate=$((candidate + 1))
    done
    return 1
}

# Starts Xvfb with one screen of size $1 (WxH, 24 bits deep, or WxHxD) with e2e_start_server;
# further arguments go to Xvfb (-extension GLX, say). The server does not reset when its last
# client leaves: a reset ends every client it has accepted meanwhile, so that one which
# connected just as the readiness check left (a window manager, say) would find the display
# closed under it ("Failed to open the display"). On a busy machine the server takes both in
# one turn often enough to make tests fail now and then.
e2e_start_display() {
    local size=$1
    shift
    case "$size" in *x*x*) ;; *) size="${size}x24" ;; esac
    if ! e2e_start_server xvfb.log Xvfb -screen 0 "$size" -nolisten tcp -noreset "$@"; then
        e2e_give_up "no Xvfb display of :100 to :999 could be started" "$E2E_WORK/xvfb.log"
    fi
    E2E_XVFB_PID=$E2E_SERVER_PID
}

# Ends the display that e2e_start_display started last.
e2e_stop_display() {
    if e2e_is_child "$E2E_XVFB_PID"; then
        kill -CONT "$E2E_XVFB_PID" 2>/dev/null
        kill "$E2E_XVFB_PID" 2>/dev/null && wait "$E2E_XVFB_PID" 2>/dev/null
    fi
    unset DISPLAY
}

# Prints a display number that no server serves now, from $1 on (tests start their servers on
# :100 to :999; a number from 1000 on stays free of them).
e2e_free_display() {
    local number=$1
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
        number=$((number + 1))
    done
    echo "$number"
}

# Starts a program in the background; its pid is E2E_PID. Its standard error goes to
# $E2E_WORK/err; that of the program started before is kept as err.1, err.2, ... for
# e2e_finish to check.
e2e_start() {
    if [ -e "$E2E_WORK/err" ]; then
        E2E_RUNS=$((E2E_RUNS + 1))
        mv "$E2E_WORK/err" "$E2E_WORK/err.$E2E_RUNS"
    fi
    "$@" >"$E2E_WORK/out" 2>"$E2E_WORK/err" &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
    E2E_PROGRAMS+=("$E2E_PID")
}

# Waits up to $2 seconds (10) for a process to end and returns its exit status; 124 when it
# did not end (it is killed then).
e2e_wait_exit() {
    local pid=$1 timeout=${2:-10}
    for _ in $(seq $((timeout * 10))); do
        if ! e2e_is_child "$pid"; then
            wait "$pid"
            return $?
        fi
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 124
}

# The window type of a window: DIALOG, NORMAL, ... (empty when it has none).
e2e_window_type() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null |
        sed -n 's/.*_NET_WM_WINDOW_TYPE_\([A-Z_]*\).*/\1/p' | head -1
}

e2e_is_viewable() { xwininfo -id "$1" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null; }

# The mapped windows of a process of one type ($2: DIALOG or NORMAL), one id a line.
e2e_windows() {
    local pid=$1 type=$2 id
    for id in $(xdotool search --pid "$pid" 2>/dev/null); do
        [ "$(e2e_window_type "$id")" = "$type" ] || continue
        e2e_is_viewable "$id" && echo "$id"
    done
}

# Waits up to $3 seconds (10) for a mapped window of type $2 of process $1 that is not one of
# the ids in $4 (space separated); prints its id.
e2e_wait_window() {
    local pid=$1 type=$2 timeout=${3:-10} except=" ${4:-} " id
    for _ in $(seq $((timeout * 10))); do
        for id in $(e2e_windows "$pid" "$type"); do
            case "$except" in *" $id "*) continue ;; esac
            echo "$id"
            return 0
        done
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A message box of the program (GTK marks its dialogs _NET_WM_WINDOW_TYPE_DIALOG).
e2e_wait_dialog() { e2e_wait_window "$1" DIALOG "${2:-10}" "${3:-}"; }
# The program's main window, once it is mapped.
e2e_wait_main() { e2e_wait_window "$1" NORMAL "${2:-10}" "${3:-}"; }

# Answers the box of process E2E_PID that is open now with its default button and waits
# until it is gone; $1 names the box in messages.
e2e_dismiss_box() {
    local box
    box=$(e2e_wait_dialog "$E2E_PID") || { e2e_fail "no $1 box"; return 1; }
    e2e_key "$box" Return
    for _ in $(seq 50); do
        e2e_is_viewable "$box" || return 0
        sleep 0.1
    done
    e2e_fail "the $1 box stayed open"
}

# Title of a window (UTF-8).
e2e_title() {
    xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# "x y width height" of a window's own area (without decorations) on the screen.
e2e_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# Sends a key to a window as a keyboard does: the window gets the focus, then the key goes down
# and up through the server's input (a key sent to a window directly is now and then lost).
e2e_key() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool keydown "$2" keyup "$2"
}

# Sends the window system's close request (what the close box of a title bar does).
e2e_close() { "$E2E_CLOSE_TOOL" "$1"; }

# Moves the pointer to the point ($2, $3) of screen $1 of the display.
e2e_warp_pointer() { "$E2E_WARP_TOOL" "$@"; }

# Sends the window manager's ping to a window and waits up to $2 seconds (10) for the answer of
# its client's event loop; false when none came.
e2e_ping() { "$E2E_PING_TOOL" "$1" "${2:-10}"; }

# A picture of window $1 (an id, or root: the whole screen) into PNG file $2, or its RGB bytes
# on standard output when $2 is -.
e2e_grab() { "$E2E_GRAB_TOOL" "$1" "$2"; }

# Screenshot of the whole screen into $1.
e2e_screenshot() { e2e_grab root "$1"; }

# Waits up to $2 seconds (20) until the program has drawn $3 frames (2) into window $1 since the
# call: screenshots of the window are taken until $3 of them have each differed from the one
# before. The program reads all its input before it draws a frame, so the second frame seen
# after an input was drawn after the program had read that input; a check that the input did
# not change something may look from then on. The last screenshot is $E2E_WORK/frame.png. False
# when the frames did not come.
e2e_wait_frames() {
    local window=$1 timeout=${2:-20} frames=${3:-2} shot=$E2E_WORK/frame.png seen=-1 end hash last
    end=$((SECONDS + timeout))
    while [ "$seen" -lt "$frames" ]; do
        [ "$SECONDS" -lt "$end" ] || return 1
        e2e_grab "$window" "$shot" 2>/dev/null
        hash=$(md5sum <"$shot") # the grabber writes the same file for the same pixels
        [ "$hash" != "${last:-}" ] && seen=$((seen + 1))
        last=$hash
    done
}

# An area that holds the whole of any picture.
E2E_WHOLE=65535x65535+0+0
# Number of pixels of PNG image $1 inside the area $2 (WxH+X+Y) for which the expression $3 holds,
# written as ImageMagick's -fx writes one (r, g, b from 0 to 1; see count_pixels.c).
e2e_count_pixels() { "$E2E_COUNT_TOOL" "$1" "$2" "$3"; }
# The box (WxH+X+Y from the area's corner; 0x0+W+H where there is none) around those pixels.
e2e_pixels_box() { "$E2E_COUNT_TOOL" --box "$1" "$2" "$3"; }

# The colour of one pixel of an image as "r,g,b" (0 to 255).
e2e_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Takes screenshots of the screen into $2 for up to $1 seconds until the command that follows
# succeeds on the latest one; false when it never did (the last screenshot stays for the checks).
e2e_wait_for_picture() {
    local timeout=$1 shot=$2
    shift 2
    for _ in $(seq $((timeout * 5))); do
        e2e_screenshot "$shot"
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Whether image $1 shows a drawn frame (the scene has red in it).
e2e_frame_drawn() { [ "$(e2e_count_pixels "$1" "$E2E_WHOLE" 'r>0.5')" -gt 0 ]; }

# Check $1: within $2 seconds (30) the screen, screenshot into $E2E_WORK/screen.png, shows a
# drawn frame.
e2e_wait_for_frame() {
    local shot=$E2E_WORK/screen.png
    if e2e_wait_for_picture "${2:-30}" "$shot" e2e_frame_drawn "$shot"; then
        e2e_pass "$1: a frame is drawn"
    else
        e2e_fail "$1: no frame drawn"
        return 1
    fi
}

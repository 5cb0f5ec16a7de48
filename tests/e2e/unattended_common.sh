# Shared steps of the tests of the unattended modes (--demo, --root, --window-id): masks of a
# screenshot's colours, counted by the tests' pixel counter, and the stages of the tour as a
# screenshot of the program's 1024 x 768 picture at the top-left corner of the screen shows them.
# Source it after lib.sh.

# Masks of the crop $2 (WxH+X+Y) of image $1, where every condition holds; each further argument
# is one: a channel (R, G or B), > or <, and a level in per cent (R>60: above 60 %, B<30: 30 % or
# below). MASK_EXPRESSION = the conditions as one expression of e2e_count_pixels.
mask_expression() {
    local cond op
    MASK_EXPRESSION=
    for cond in "$@"; do
        op='>'
        [ "${cond:1:1}" = "<" ] && op='<='
        MASK_EXPRESSION+="${MASK_EXPRESSION:+&&}${cond:0:1}$op${cond:2}/100"
    done
    MASK_EXPRESSION=${MASK_EXPRESSION,,}
}
# The number of mask pixels.
mask_count() {
    mask_expression "${@:3}"
    e2e_count_pixels "$1" "$2" "$MASK_EXPRESSION"
}
# The larger side of the largest piece of the mask (its pixels touching, diagonals too); 0
# where there is none.
mask_extent() {
    mask_expression "${@:3}"
    "$E2E_COUNT_TOOL" --extent "$1" "$2" "$MASK_EXPRESSION"
}
# The bounding box of the mask's pixels (WxH+X+Y; 0x0+... when there are none).
mask_box() {
    mask_expression "${@:3}"
    e2e_pixels_box "$1" "$2" "$MASK_EXPRESSION"
}

# The stages of the tour; each is true of a screenshot $1 that shows it.
# The signature in white at the lower right of the start screen.
stage_signature() { [ "$(mask_count "$1" 360x160+640+600 'R>99' 'G>99' 'B>99')" -gt 3000 ]; }
# The radar started: the struts' swinging ends turn red.
stage_started() { [ "$(mask_count "$1" 1024x768+0+0 'R>50' 'G<35' 'B<35')" -gt 20 ]; }
# The four views: the overview's grid fills the top left, the radar scope (a violet disc) the
# bottom left.
stage_four_views() {
    overview_shown "$1" &&
        [ "$(e2e_count_pixels "$1" 512x384+0+384 'b>g+0.1&&r>g+0.05')" -gt 20000 ]
}
overview_shown() { [ "$(mask_count "$1" 512x384+0+0 'G>10' 'R<5')" -gt 5000 ]; }
# The beam, in the four views: a yellow line of a hundred pixels or more from the dish in the
# overview or the orthographic view, where the emission's yellow core and the rings over it stay
# under 80. (A beam that points at the viewer is short; the dish turns fast enough in an
# attack's second to show it broadside in one of the screenshots.) The crops keep
# off the views' edges, where the wide lines of the neighbouring views reach over; the scope's
# sweep is yellow too, so the scope must be in its quarter: the overview shown, nothing of the
# violet disc over the orthographic view.
stage_beam() {
    local crop
    overview_shown "$1" || return 1
    [ "$(mask_count "$1" 496x368+520+392 'B>30' 'G<20' 'R>20')" -lt 100 ] || return 1
    for crop in 496x368+8+8 496x368+520+392; do
        [ "$(mask_extent "$1" "$crop" 'R>60' 'G>30' 'B<30')" -ge 100 ] && return 0
    done
    return 1
}
# The closing sequence: the wave's dark blue fills the window.
stage_closing() { [ "$(mask_count "$1" 1024x768+0+0 'B>4' 'R<4' 'G<4')" -gt 50000 ]; }

# The bounding box of the ground grid's green, which shows where the picture lies: the grid
# reaches its left, right and bottom edges, and its top is the horizon, 446 of 768 rows down the
# start screen. Its colours have no red at all, and nothing else of the scene is without red and
# green.
ground_box() { mask_box "$1" "$2" 'G>10' 'R<2'; }

# Fails check $1 unless the bounding box $2 is $3 (WxH+X+Y) to within $4 pixels at each edge.
expect_box() {
    local what=$1 got=$2 want=$3 slack=$4 g w
    if ! [[ $got =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
        e2e_fail "$what: no box ($got)"
        return
    fi
    g=("${BASH_REMATCH[@]:1}")
    [[ $want =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]
    w=("${BASH_REMATCH[@]:1}")
    # Left, top, right and bottom edges.
    local edges=("${g[2]} ${w[2]}" "${g[3]} ${w[3]}" "$((g[2] + g[0])) $((w[2] + w[0]))"
        "$((g[3] + g[1])) $((w[3] + w[1]))")
    local pair a b
    for pair in "${edges[@]}"; do
        read -r a b <<<"$pair"
        if [ $((a - b)) -gt "$slack" ] || [ $((b - a)) -gt "$slack" ]; then
            e2e_fail "$what: $got, want $want to within $slack pixels"
            return
        fi
    done
    e2e_pass "$what: $got"
}

# The pids of the running processes (not ended, not zombies) of the user $2 whose executable is
# $1.
running_instances() {
    local exe pid state
    exe=$(realpath "$1")
    for pid in $(pgrep -u "$2"); do
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$exe" ] || continue
        state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)
        [ -n "$state" ] && [ "$state" != Z ] && echo "$pid"
    done
}

# Whether the process $1 runs: there, and not a zombie that waits to be reaped.
is_running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null)
    [ -n "$state" ] && [ "${state:0:1}" != Z ]
}

# The time in ms that a program has to end once asked to: $2 for the program itself; for the
# sanitizer build 5000, as LeakSanitizer's check at exit takes its own time (seconds, on a
# loaded machine, where it matches the leaks' stacks against the suppressions). On a machine
# with more runnable work than cores (a full parallel run of the suite) the program has only a
# share of a core, and the time grows with the load: times the load per core, rounded up.
exit_limit() {
    local limit=$2 load
    ldd "$1" 2>/dev/null | grep libasan >/dev/null && limit=5000
    load=$(awk -v cores="$(nproc)" '{ f = $1 / cores; print (f > 1) ? int(f + 0.999) : 1 }' \
        /proc/loadavg)
    echo $((limit * load))
}

# Starts the host (E2E_HOST_TOOL) with a window of 200 x 150 of kind $1 (mapped, unmapped or
# input-only; mapped by default); its id is HOST_WINDOW, its pid HOST_PID, and a line written to
# fd HOST_INPUT is its next command.
start_host() {
    rm -f "$E2E_WORK/host.in" "$E2E_WORK/host.out" && mkfifo "$E2E_WORK/host.in"
    "$E2E_HOST_TOOL" 200 150 "${1:-mapped}" <"$E2E_WORK/host.in" >"$E2E_WORK/host.out" &
    HOST_PID=$!
    E2E_PIDS+=("$HOST_PID")
    exec {HOST_INPUT}>"$E2E_WORK/host.in"
    for _ in $(seq 100); do
        HOST_WINDOW=$(cat "$E2E_WORK/host.out")
        [ -n "$HOST_WINDOW" ] && return 0
        sleep 0.05
    done
    e2e_fail "no host window"
    e2e_finish
}
stop_host() {
    exec {HOST_INPUT}>&-
    wait "$HOST_PID" 2>/dev/null
}

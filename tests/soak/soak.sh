#!/usr/bin/env bash
# Variables of lib.sh are set and read here, and the tables are read through pick:
# shellcheck disable=SC2034,SC2153
# Soak: the real program under Xvfb with openbox, driven by a seeded random storm of input:
# every key of the program's key table (Escape and End rarely: they end the program), keys it
# has no entry for, held keys that auto-repeat, clicks anywhere in the window, the focus moving
# to another X client and back, the window manager's close (Alt+F4), close signals, and every
# box answered with Return or Escape as it appears. The program is started again whenever it
# ends. Recorded: crashes (an exit code other than 0), sanitizer reports, GTK warnings and GLib
# criticals, OpenGL errors other than the scope's refused point size, hangs (the picture
# unchanged and no frame counted for 10 seconds while the program is active and no box is open,
# or a box that does not go), and the growth of resident memory.
#
# Memory is judged in a phase of its own between the two halves of the storm: one run that the
# storm drives without anything that ends it (End, Escape, the close, signals), its resident
# memory sampled once a second by a sampler of its own, over a warm-up that takes the shape
# cache to its plateau and a stretch after it, both counted in frames drawn. Memory at the end
# lying above the plateau's top by the limit or more is a finding, and so is a phase that could
# not be judged (the run ended early, too few samples, too few frames judged).
#   tests/soak/soak.sh PROGRAM SECONDS [SEED]
# SECONDS is the time of the storm around the memory phase (0: the memory phase alone). The
# environment may set the frames of the phase's warm-up and of its judged samples
# (SOAK_MEMORY_WARMUP, SOAK_MEMORY_JUDGED), the seconds that bound each of them
# (SOAK_MEMORY_WARMUP_SECONDS, SOAK_MEMORY_JUDGED_SECONDS), the fewest frames that make a
# judgement (SOAK_MEMORY_LEAST), the fewest seconds of a judged stretch that its frames end
# (SOAK_MEMORY_LEAST_SECONDS) and a library preloaded into the program
# (SOAK_PRELOAD; the planted-leak test's). SOAK_OPTIONS holds options given to every run
# besides the storm's own (--demo: the storm's first key hands the tour over). Without a seed (or $SOAK_SEED) one is drawn; it is
# printed, and the same seed replays the same choices (where they land in the program's course
# depends on timing as well). The exit status is 0 when nothing was found. The last line is the
# summary.
source "$(dirname "$0")/../e2e/lib.sh"
# A signal to the soak ends it through lib.sh's exit trap, which ends what it started.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
# In the sanitizer build, AddressSanitizer holds freed memory back in a quarantine of 256 MB
# before it is used again, so resident memory grows for minutes without any leak. A small
# quarantine still catches a use after free of recent memory and keeps the memory phase's
# figures closer to the program's own memory.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"

program=$1
seconds=$2
if ! [ -x "$program" ] || ! [ "$seconds" -ge 0 ] 2>/dev/null; then
    echo "usage: $0 PROGRAM SECONDS [SEED]"
    exit 2
fi
# Under the sanitizers resident memory moves by tens of per cent without any leak (the
# allocator's size classes, its quarantine, the shadow memory), while LeakSanitizer checks every
# run's exit for leaks. There the memory phase runs, and its figures are shown but judge
# nothing; a soak of the normal build judges them.
sanitized=0
ldd "$program" 2>/dev/null | grep libasan >/dev/null && sanitized=1
seed=${3:-${SOAK_SEED:-$((${EPOCHREALTIME/./} % 1000000))}}
RANDOM=$seed
# The memory phase, counted in frames drawn and bounded in time: the warm-up's samples until
# memory_warmup frames have been drawn or memory_warmup_seconds have gone by since the main
# window appeared, the judged ones until memory_judged more frames have been drawn in
# memory_least_seconds or more, or memory_judged_seconds more have gone by. The shape cache
# keeps a shape that no frame draws for 900 frames (10 s at 90 frames a second); the attacks
# (Home) and the four views fill it, and memory stays near the top the run's first steps bring
# it to (see start_run). The warm-up's time bound counts only once those steps have all been
# sent and 1000 frames have been drawn since, so that the shapes they made and no frame draws
# any more have been deleted: the allocator would hand their memory to a leak, which would not
# show (a busy machine takes long over those steps and frames). An end above that top by
# memory_limit per mille or more is a finding. A leak of L bytes a frame shows once the judged
# frames times L reach the limit, so the judged stretch's time bound counts only once it has
# memory_least frames, and a phase that its five minutes ended short of them is no judgement.
# Time counts too: the allocator first hands a leak what it still keeps from the warm-up, and
# memory swings by some 20 MB within seconds as the storm's views come and go. A leak of 32 kB a
# frame showed +4.4 % over 2140 frames judged in 40 s on a busy machine that drew fast, +22 % to
# +39 % over as many in 43 s to 90 s, and the soaks without it -10.6 % to +5.4 %: a stretch that
# its frames end lasts memory_least_seconds at least. Even so, 32 kB showed +1.9 % over 1834
# frames in 90 s on two busy cores, where the warm-up's top was a passing peak 20 MB above the
# plateau; 64 kB a frame showed +64 % on two cores and on thirteen. The planted leak is 64 kB.
memory_warmup=${SOAK_MEMORY_WARMUP:-5000}
memory_judged=${SOAK_MEMORY_JUDGED:-2000}
memory_warmup_seconds=${SOAK_MEMORY_WARMUP_SECONDS:-45}
memory_judged_seconds=${SOAK_MEMORY_JUDGED_SECONDS:-90}
memory_least=${SOAK_MEMORY_LEAST:-1000}
memory_least_seconds=${SOAK_MEMORY_LEAST_SECONDS:-60}
memory_evicted=1000 # the frames after the first steps that delete the shapes they made
# Under the sanitizers, whose figures judge nothing, the frames serve no judgement: the phase is
# bounded by time alone, its warm-up by memory_warmup_seconds once the first steps have been
# sent and its judged stretch by memory_judged_seconds, however few frames a slow build draws
# meanwhile on a busy machine.
[ "$sanitized" = 1 ] && memory_least=0 memory_evicted=0
memory_limit=100
echo "soak: seed $seed, $seconds seconds and the memory phase" \
    "($memory_warmup frames or $memory_warmup_seconds s of warm-up, $memory_judged frames in" \
    "$memory_least_seconds s or more or $memory_judged_seconds s judged, at least" \
    "$memory_least frames), replay with:" \
    "$0 $program $seconds $seed"

# The program's key table, through the main keys and the keypad (NumLock off), without Escape
# and End, which end the program and come rarely; keys without an entry; keys held down.
program_keys=(space Prior Next Home Left Up Right Down Insert a d m n s x z F1
    KP_Left KP_Up KP_Right KP_Down KP_Prior KP_Next KP_Insert KP_Home)
other_keys=(b c q w 1 0 Return Tab BackSpace Delete F2 F5 F12 comma period minus slash
    Shift_L Control_L Alt_L KP_Begin KP_Delete KP_Enter KP_Add)
held_keys=(Left Right Up Down Prior Next space Insert n m z F1 b Return)
signals=(TERM INT HUP)
# The first line of a sanitizer's report.
sanitizer_reports='==[0-9]+==ERROR: |Sanitizer has encountered a fatal error|runtime error:'
# What each step of the storm does, and its weight in ten thousandths; the memory phase's storm
# is the same without the steps that end the program.
storm_events=(key other held click away end escape close signal)
storm_weights=(5750 1500 800 1400 525 12 4 4 5)
memory_events=(key other held click away)
memory_weights=(5750 1500 800 1400 525)

# Counters, and the findings in detail.
runs=0 sent=0 answered=0 crashes=0 reports=0 gtk=0 gl_errors=0 hangs=0
findings=()
# The memory phase's verdict: judged (a growth in per mille), or why it was not; a fault when
# the growth reached the limit or the phase could not be judged in the normal build.
mem_verdict='not run' mem_fault=0

# R = a random number from 0 to $1 - 1 (the generator is used only in this shell, so that a
# seed gives one sequence).
rand() { R=$((RANDOM % $1)); }
# P = a random element of the array named $1.
pick() {
    local -n array=$1
    rand "${#array[@]}"
    P=${array[$R]}
}
# P = an element of the array named $1, chosen by the weights in the array named $2.
pick_weighted() {
    local -n array=$1 weight=$2
    local i total=0 sum=0
    for i in "${weight[@]}"; do total=$((total + i)); done
    rand "$total"
    for i in "${!weight[@]}"; do
        sum=$((sum + weight[i]))
        [ "$R" -lt "$sum" ] && break
    done
    P=${array[$i]}
}
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
# The frames that the frame rate lines of the run going have counted.
frames_drawn() {
    awk '/^radarscene: [0-9]+ frames in / { n += $2 } END { print n + 0 }' "$E2E_WORK/err"
}
# Per mille $1 as a signed percentage.
percent() { awk -v g="$1" 'BEGIN { printf "%+.1f %%", g / 10 }'; }
# A sleep of $1 + a random part of $2 milliseconds.
pause() {
    rand "$2"
    sleep "$(awk -v ms=$(($1 + R)) 'BEGIN { printf "%.3f", ms / 1000 }')"
}
finding() {
    findings+=("run $runs, $(((now - t0) / 1000)) s: $*")
    echo "soak: run $runs: $*"
}

e2e_start_display 1024x768
openbox >"$E2E_WORK/openbox.log" 2>&1 &
E2E_PIDS+=($!)
xmessage -geometry 300x60+700+680 "another client" >/dev/null 2>&1 &
xmessage_pid=$!
E2E_PIDS+=("$xmessage_pid")
export RADARSCENE_GL_CHECK=1

# The phase (storm or memory), and the run now going: its pid, main window, its start and when
# the main window first appeared, and the last thing sent to it.
phase=storm
pid=
main=
run_from=0
main_from=0
last_sent=
signals_sent= # the close signals sent to it, each a word
closing=0   # End has been sent
run_limit=0 # when the run's storm ends with End, unless it ended before
# When the picture was last looked at and last changed, its hash, and the frames counted then.
last_sample=0 last_hash='' last_change=0 last_frames=0
box_tries=() # the id of a box once for each answer it did not take
filled=      # the frames drawn when the memory phase's last first step was sent
sampler=     # the pid of the memory phase's sampler

start_run() {
    # Every run reports its frame rate: the frames it counts tell a picture that stands still
    # from a program that does not draw, and count the memory phase.
    local options=(--fps)
    runs=$((runs + 1))
    # Half the runs ask the start-up question (answered like any box), half skip it.
    rand 2
    [ "$R" = 0 ] && options+=(--windowed)
    # shellcheck disable=SC2086 # the options are words
    if [ -n "${SOAK_PRELOAD:-}" ]; then
        # LD_PRELOAD splits its list at spaces and colons: the library is preloaded through a
        # link in the work folder, whose path has neither.
        ln -sf "$(realpath "$SOAK_PRELOAD")" "$E2E_WORK/preload.so"
        e2e_start env LD_PRELOAD="$E2E_WORK/preload.so" "$program" ${SOAK_OPTIONS:-} \
            "${options[@]}"
    else
        e2e_start "$program" ${SOAK_OPTIONS:-} "${options[@]}"
    fi
    pid=$E2E_PID main='' run_from=$now main_from=0 last_sent=nothing closing=0 signals_sent=""
    rand 60
    run_limit=$((now + (30 + R) * 1000))
    last_hash='' last_change=$now last_frames=0 box_tries=()
    # Every path of drawing once: the radar started, the four views and the enlarged scope, an
    # attack, the cameras, the help. The memory phase's run first fills the shape cache fuller
    # than the storm ever does: the four views with the enlarged scope while Home starts the
    # attack anew on every step for some seconds, each time with beam lengths never drawn
    # before; so its memory reaches the top of its plateau at once.
    pending=(start z x n m Home a s d F1 x)
    if [ "$phase" = memory ]; then
        pending=(start z n)
        for _ in $(seq 60); do pending+=(Home); done
        pending+=(m x a s d F1 x)
    fi
}

# Reads the standard error of the run that has ended, and its exit status $1.
end_run() {
    local code=$1 err=$E2E_WORK/err line n
    # A close that a signal asked for ends the program by that signal.
    [[ "$code" =~ ^[0-9]+$ ]] && [ "$code" -gt 128 ] &&
        [[ " $signals_sent " = *" $(kill -l $((code - 128))) "* ]] && code=0
    echo "soak: run $runs ($phase) ended after $(((now - run_from) / 1000)) s: exit status" \
        "$code, the last thing sent $last_sent"
    if [ "$code" != 0 ] && [ "$code" != killed ]; then
        crashes=$((crashes + 1))
        if [ "$code" -gt 128 ]; then
            finding "crash: killed by SIG$(kill -l $((code - 128)))"
        else
            finding "crash: exit code $code"
        fi
    fi
    # Sanitizer reports: each one's first line is the finding; the report up to its summary,
    # shortened, follows it.
    while IFS= read -r line; do
        reports=$((reports + 1))
        finding "${line#==*==}"
    done < <(grep -aE "$sanitizer_reports" "$err")
    awk -v start="$sanitizer_reports" '$0 ~ start { on = 1; k = 0 }
         on && k < 30 { print "    " $0; k++ } /^SUMMARY: / { on = 0 }' "$err" | head -150
    # GTK's and GLib's complaints, and OpenGL errors other than the scope's point size 0 refused
    # in pass 2 before the radar starts, each kind once with its count.
    while read -r n line; do
        gtk=$((gtk + n))
        finding "$n x $line"
    done < <(grep -aE 'Gtk-WARNING|-CRITICAL \*\*' "$err" |
        sed -E 's/^\([^)]*\): //; s/ \*\*: [0-9:.]+: / **: /' | sort | uniq -c)
    while read -r n line; do
        gl_errors=$((gl_errors + n))
        finding "$n x $line"
    done < <(grep -a '^radarscene: OpenGL error' "$err" |
        grep -vxF 'radarscene: OpenGL error 0x0501 (GL_INVALID_VALUE) in pass 2' | sort | uniq -c)
    pid=
}

# Ends a program that hangs: its threads' stacks go to the work folder first.
kill_hung() {
    if command -v gdb >/dev/null; then
        timeout 60 gdb -q -batch -p "$pid" -ex 'thread apply all bt' \
            >"$E2E_WORK/hang-$runs.txt" 2>&1
        echo "soak: stacks of the hung program in $E2E_WORK/hang-$runs.txt"
        E2E_KEEP=1
    fi
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    end_run killed
}

send_key() {
    timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null
    timeout 5 xdotool keydown "$1" keyup "$1" 2>/dev/null
}

# One step of the storm, chosen by weight from the phase's steps (or the next one of the
# run's first steps).
storm_step() {
    local event x y button
    if [ ${#pending[@]} -gt 0 ]; then
        event=${pending[0]}
        pending=("${pending[@]:1}")
        [ "$phase" = memory ] && [ ${#pending[@]} = 0 ] && filled=$(frames_drawn)
    elif [ "$phase" = storm ] && [ "$now" -ge "$run_limit" ]; then
        event=end
    else
        pick_weighted "${phase}_events" "${phase}_weights"
        event=$P
    fi
    sent=$((sent + 1))
    last_sent=$event
    case "$event" in
    key | other)
        pick "${event/key/program}_keys"
        last_sent="key $P"
        send_key "$P"
        ;;
    held)
        pick held_keys
        last_sent="$P held"
        timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null
        timeout 5 xdotool keydown "$P" 2>/dev/null
        pause 700 1000 # longer than the server's repeat delay
        timeout 5 xdotool keyup "$P" 2>/dev/null
        ;;
    click)
        eval "$(xdotool getwindowgeometry --shell "$main" 2>/dev/null)"
        rand "${WIDTH:-1024}"; x=$R
        rand "${HEIGHT:-768}"; y=$R
        rand 20
        button=1
        [ "$R" -ge 16 ] && button=$((R % 2 + 2))
        last_sent="click $button at $x,$y"
        timeout 5 xdotool mousemove --window "$main" "$x" "$y" click "$button" 2>/dev/null
        ;;
    start) timeout 5 xdotool mousemove --window "$main" 500 380 click 1 2>/dev/null ;;
    away)
        timeout 5 xdotool search --pid "$xmessage_pid" windowactivate --sync 2>/dev/null
        pause 300 1700
        # Back by a click half of the time (the click that activates is delivered), else by
        # the next key.
        rand 2
        [ "$R" = 0 ] && timeout 5 xdotool mousemove --window "$main" 500 380 click 1 2>/dev/null
        ;;
    end)
        rand 2
        P=End
        [ "$R" = 0 ] && P=KP_End
        last_sent="key $P"
        send_key "$P"
        closing=1 run_limit=$((now + 3600 * 1000))
        ;;
    escape) last_sent="key Escape"; send_key Escape ;;
    close)
        last_sent="Alt+F4"
        timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null
        timeout 5 xdotool keydown Alt_L keydown F4 keyup F4 keyup Alt_L 2>/dev/null
        ;;
    signal)
        pick signals
        last_sent="SIG$P"
        signals_sent+=" $P"
        kill -s "$P" "$pid" 2>/dev/null
        ;;
    *) last_sent="key $event"; send_key "$event" ;; # the run's first keys
    esac
}

# Answers the box $1; now and then the focus leaves first, or (in the storm) a close request
# comes while the box is open (the window manager's close of the main window, or a signal):
# often once the closing sequence runs, whose final box ends the program itself.
answer_box() {
    local box=$1 answer=Return before=0
    # Before the answer: 0 nothing, 1 the focus leaves, 2 the window manager's close of the main
    # window, 3 a signal; the last three come rarely, and each as often as nothing once the
    # closing sequence runs. The memory phase has no close request.
    rand 50
    case "$R" in
    0 | 1 | 2 | 3) before=1 ;;
    4 | 5) before=2 ;;
    6) before=3 ;;
    esac
    if [ "$closing" = 1 ]; then
        rand 4
        before=$R
    fi
    [ "$phase" = memory ] && [ "$before" -ge 2 ] && before=0
    case "$before" in
    1) timeout 5 xdotool search --pid "$xmessage_pid" windowactivate --sync 2>/dev/null ;;
    2)
        timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null
        timeout 5 xdotool keydown Alt_L keydown F4 keyup F4 keyup Alt_L 2>/dev/null
        ;;
    3)
        pick signals
        last_sent="SIG$P while a box was open"
        signals_sent+=" $P"
        kill -s "$P" "$pid" 2>/dev/null
        ;;
    esac
    rand 2
    [ "$R" = 1 ] && answer=Escape
    timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null
    timeout 5 xdotool keydown "$answer" keyup "$answer" 2>/dev/null
    answered=$((answered + 1))
    [[ "$last_sent" = SIG* ]] || last_sent="$answer to a box"
    # Wait until it has gone, so that no second answer lands on the window under it.
    for _ in $(seq 30); do
        e2e_is_viewable "$box" || return 0
        sleep 0.1
    done
    box_tries+=("$box")
    if [ "$(printf '%s\n' "${box_tries[@]}" | grep -cx "$box")" -ge 4 ]; then
        hangs=$((hangs + 1))
        finding "hang: box $box does not go after 4 answers"
        kill_hung
    fi
}

# Looks at the picture once a second. It may stand still (the radar paused before it was
# started, or the camera looking at empty sky): one unchanged for 5 seconds while the program is
# active and no box is open gets a left click, and one unchanged for 10 seconds is a hang,
# unless the program has counted frames drawn meanwhile (a frame rate line comes every 5
# seconds of drawing).
sample() {
    local hash focus frames
    [ $((now - last_sample)) -ge 1000 ] || return 0
    last_sample=$now
    focus=$(timeout 5 xdotool getwindowfocus 2>/dev/null)
    frames=$(frames_drawn)
    if [ "$focus" != "$main" ]; then
        last_change=$now last_hash='' last_frames=$frames
        return 0
    fi
    hash=$(e2e_grab root - 2>/dev/null | md5sum)
    if [ "$hash" != "$last_hash" ]; then
        last_hash=$hash last_change=$now last_frames=$frames
    elif [ $((now - last_change)) -ge 10000 ] && [ "$frames" -gt "$last_frames" ]; then
        last_change=$now last_frames=$frames
    elif [ $((now - last_change)) -ge 10000 ]; then
        hangs=$((hangs + 1))
        finding "hang: the picture did not change for 10 s while the program was active"
        kill_hung
    elif [ $((now - last_change)) -ge 5000 ]; then
        # A left click starts the radar, and the radar started always moves.
        timeout 5 xdotool mousemove --window "$main" 500 380 click 1 2>/dev/null
        sent=$((sent + 1))
    fi
}

# One turn with the run going: a box answered, or the picture looked at and one step of the
# storm. False once the run has ended.
turn() {
    local boxes
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        end_run $?
        return 1
    fi
    mapfile -t boxes < <(e2e_windows "$pid" DIALOG)
    if [ ${#boxes[@]} -gt 0 ]; then
        last_change=$now last_hash=''
        pick boxes
        answer_box "$P"
        [ -n "$pid" ]
        return
    fi
    if [ -z "$main" ] || ! e2e_is_viewable "$main"; then
        main=$(e2e_windows "$pid" NORMAL | head -1)
        if [ -z "$main" ]; then
            last_change=$now
            sleep 0.1
            return 0
        fi
        [ "$main_from" = 0 ] && main_from=$now && [ "$phase" = memory ] && start_sampler
    fi
    sample
    [ -n "$pid" ] || return 1
    storm_step
    pause 10 100
}

# The storm until time $1: the program is started again whenever it ends; the run going at the
# end is closed as a signal closes it.
storm() {
    local until=$1
    phase=storm
    while now=$(now_ms) && [ "$now" -lt "$until" ]; do
        [ -n "$pid" ] || start_run
        turn
    done
    drain
}

# Samples the resident memory of the memory phase's run once a second into $E2E_WORK/rss, as
# "seconds since the main window appeared, kB, frames drawn so far", until the run has ended.
# The frames are those of the program's frame rate lines, 5 seconds of drawing each.
start_sampler() {
    (
        while rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) &&
            [ -n "$rss" ]; do
            echo "$((($(now_ms) - main_from) / 1000)) $rss $(frames_drawn)"
            sleep 1
        done
    ) >"$E2E_WORK/rss" &
    sampler=$!
    E2E_PIDS+=("$sampler")
}

# Prints the line number, seconds and frames of the first sample of the judged stretch (the
# warm-up's end), or nothing while the warm-up goes on.
warmup_end() {
    awk -v frames="$memory_warmup" -v seconds="$memory_warmup_seconds" \
        -v evicted="$((${filled:-$memory_warmup} + memory_evicted))" \
        '$3 >= frames || ($1 >= seconds && $3 >= evicted) { print NR, $1, $3; exit }' \
        "$E2E_WORK/rss"
}

# The memory phase: one run driven by the storm without what ends it, until its judged stretch
# has ended (or the run ended, or five minutes went by); then it is closed as a signal closes
# it, and its samples are judged.
memory_phase() {
    local completed=0 bound=300000
    local line from_seconds from_frames seconds frames
    phase=memory
    now=$(now_ms)
    : >"$E2E_WORK/rss"
    start_run
    while now=$(now_ms); do
        read -r line from_seconds from_frames < <(warmup_end)
        read -r seconds _ frames < <(tail -1 "$E2E_WORK/rss")
        if [ -n "$line" ] && { {
            [ $((frames - from_frames)) -ge "$memory_judged" ] &&
                [ $((seconds - from_seconds)) -ge "$memory_least_seconds" ]; } || {
            [ $((seconds - from_seconds)) -ge "$memory_judged_seconds" ] &&
                [ $((frames - from_frames)) -ge "$memory_least" ]; }; }; then
            completed=1
            break
        fi
        [ $((now - run_from)) -lt "$bound" ] || break
        turn || break
    done
    drain
    [ -n "$sampler" ] && wait "$sampler" 2>/dev/null
    judge_memory "$completed"
}

# Judges the samples of the memory phase ($1: 1 when its run lasted to the end of the phase).
# Resident memory moves on its plateau as the storm's views and attacks come and go, and the
# allocator keeps memory that was freed: a leak first fills what it keeps, and only then does
# resident memory grow. The plateau's top is the highest sample of the warm-up, whose start
# fills the cache as the storm never does; the end is the least of the last 10 samples, so that
# a passing peak (a frame's buffers, memory the allocator has yet to give back) does not count.
# Memory has grown when the end lies above the top. Fewer than 20 samples after the warm-up is
# no judgement, and in the normal build so is a judged stretch of fewer than memory_least
# frames (the sanitizer build's figures judge nothing).
judge_memory() {
    local completed=$1 top judged n last low high growth profile line from_seconds from_frames
    local frames seconds
    read -r line from_seconds from_frames < <(warmup_end)
    read -r seconds _ frames < <(tail -1 "$E2E_WORK/rss")
    top='' judged=''
    if [ -n "$line" ]; then
        top=$(head -n $((line - 1)) "$E2E_WORK/rss" | cut -d' ' -f2 | sort -n | tail -1)
        judged=$(tail -n +"$line" "$E2E_WORK/rss" | cut -d' ' -f2)
    fi
    n=$(grep -c . <<<"$judged")
    frames=$((${frames:-0} - ${from_frames:-${frames:-0}}))
    # The samples ten seconds apart, for the record.
    profile=$(awk 'NR == 1 || int($1 / 10) != last { last = int($1 / 10)
        printf " %d", $2 / 1024 }' "$E2E_WORK/rss")
    echo "soak: memory phase: MB every 10 s from the main window:${profile:- none}"
    echo "soak: memory phase: $(tail -1 "$E2E_WORK/rss" | awk '{ print $3 + 0 }') frames in" \
        "${seconds:-0} s; the warm-up ended after ${from_frames:-no} frames in" \
        "${from_seconds:-no} s; $n samples and $frames frames after it"
    if [ "$completed" = 0 ] || [ "$n" -lt 20 ] || [ -z "$top" ] ||
        { [ "$sanitized" = 0 ] && [ "$frames" -lt "$memory_least" ]; }; then
        mem_verdict="not judged ($n samples and $frames frames after the warm-up"
        [ "$completed" = 0 ] && mem_verdict+="; the run ended or took five minutes"
        [ "$completed" = 1 ] && [ "$frames" -lt "$memory_least" ] &&
            mem_verdict+="; fewer than $memory_least frames judged"
        mem_verdict+=")"
        mem_fault=1
        finding "memory: $mem_verdict"
        return
    fi
    last=$(tail -10 <<<"$judged" | sort -n | head -1)
    low=$(sort -n <<<"$judged" | head -1)
    high=$(sort -n <<<"$judged" | tail -1)
    growth=$(((last - top) * 1000 / top))
    mem_verdict="rss_kb=$top->$last ($(percent "$growth") from the plateau's top to the end;"
    mem_verdict+=" $n samples of $frames frames in $((seconds - from_seconds)) s after a warm-up"
    mem_verdict+=" of $from_frames frames: $low-$high kB)"
    if [ "$sanitized" = 1 ]; then
        mem_verdict+=", not judged under the sanitizers"
    elif [ "$growth" -ge "$memory_limit" ]; then
        mem_fault=1
        finding "resident memory grew $(percent "$growth") from the plateau's top ($top kB) to" \
            "the end ($last kB) of the memory phase; the limit is $(percent "$memory_limit")"
    fi
}

# Time is up: the run going is closed as a signal closes it, its boxes answered.
drain() {
    local code='' box
    [ -n "$pid" ] || return 0
    last_sent="SIGTERM at the end of the $phase phase"
    signals_sent+=" TERM"
    kill -s TERM "$pid" 2>/dev/null
    for _ in $(seq 600); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            code=$?
            break
        fi
        for box in $(e2e_windows "$pid" DIALOG); do
            timeout 5 xdotool windowfocus --sync "$box" key Return 2>/dev/null
            answered=$((answered + 1))
        done
        sleep 0.1
    done
    now=$(now_ms)
    if [ -z "$code" ]; then
        hangs=$((hangs + 1))
        finding "hang: the program did not end within 60 s of SIGTERM"
        kill_hung
    else
        end_run "$code"
    fi
}

summary() {
    local found
    found=$((crashes + reports + gtk + gl_errors + hangs + mem_fault))
    if [ "$found" -ne 0 ]; then
        echo "soak: findings:"
        printf '  %s\n' "${findings[@]}"
        E2E_KEEP=1
    fi
    echo "soak: seed=$seed seconds=$seconds runs=$runs events=$sent boxes=$answered" \
        "crashes=$crashes sanitizer_reports=$reports gtk=$gtk gl_errors=$gl_errors" \
        "hangs=$hangs memory: $mem_verdict"
    [ "$found" -eq 0 ]
}

# In one compound command, which bash reads whole before it runs it. Half the storm's time
# comes before the memory phase, half after it.
{
    t0=$(now_ms)
    storm $((t0 + seconds * 500))
    memory_phase
    now=$(now_ms)
    storm $((now + seconds * 500))
    summary
    exit
}

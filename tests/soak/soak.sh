#!/usr/bin/env bash
# Variables of lib.sh are set and read here, and the tables are read through pick:
# shellcheck disable=SC2034,SC2153
# Soak: the real program under Xvfb with openbox, driven for a given time by a seeded random
# storm of input: every key of the program's key table (Escape and End rarely: they end the
# program), keys it has no entry for, held keys that auto-repeat, clicks anywhere in the
# window, the focus moving to another X client and back, the window manager's close (Alt+F4),
# close signals, and every box answered with Return or Escape as it appears. The program is
# started again whenever it ends. Recorded: crashes (an exit code other than 0), sanitizer
# reports, GTK warnings and GLib criticals, OpenGL errors other than the scope's refused point
# size, hangs (the picture unchanged for 10 seconds while the program is active and no box is
# open, or a box that does not go), and the growth of resident memory after warm-up.
#   tests/soak/soak.sh PROGRAM SECONDS [SEED]
# SOAK_OPTIONS holds options given to every run besides the storm's own (--demo: the storm's
# first key hands the tour over).
# Without a seed (or $SOAK_SEED) one is drawn; it is printed, and the same seed replays the same
# choices (where they land in the program's course depends on timing as well). The exit status
# is 0 when nothing was found. The last line is the summary.
source "$(dirname "$0")/../e2e/lib.sh"
# A signal to the soak ends it through lib.sh's exit trap, which ends what it started.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
# In the sanitizer build, AddressSanitizer holds freed memory back in a quarantine of 256 MB
# before it is used again, so resident memory grows for minutes without any leak. A small
# quarantine still catches a use after free of recent memory and lets the growth check see the
# program's own memory.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"

program=$1
seconds=$2
if ! [ -x "$program" ] || ! [ "$seconds" -gt 0 ] 2>/dev/null; then
    echo "usage: $0 PROGRAM SECONDS [SEED]"
    exit 2
fi
# Under the sanitizers resident memory still moves by tens of per cent without any leak (the
# allocator's size classes, its quarantine, the shadow memory), while LeakSanitizer checks every
# run's exit for leaks. There the memory figures are shown but judge nothing; a soak of the
# normal build judges them (growth of 10 % or more is a finding).
sanitized=0
ldd "$program" 2>/dev/null | grep -q libasan && sanitized=1
seed=${3:-${SOAK_SEED:-$((${EPOCHREALTIME/./} % 1000000))}}
RANDOM=$seed
echo "soak: seed $seed, $seconds seconds, replay with: $0 $program $seconds $seed"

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
# What each step of the storm does, and its weight in ten thousandths.
events=(key other held click away end escape close signal)
weights=(5750 1500 800 1400 525 12 4 4 5)

# Counters, and the findings in detail.
runs=0 sent=0 answered=0 crashes=0 reports=0 gtk=0 gl_errors=0 hangs=0
findings=()
rss_first=0 rss_last=0 rss_growth=0 rss_run=0 rss_samples=0 rss_fault=0

# R = a random number from 0 to $1 - 1 (the generator is used only in this shell, so that a
# seed gives one sequence).
rand() { R=$((RANDOM % $1)); }
# P = a random element of the array named $1.
pick() {
    local -n array=$1
    rand "${#array[@]}"
    P=${array[$R]}
}
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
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

# The run now going: its pid, main window and start, and the last thing sent to it.
pid=
main=
run_from=0
last_sent=
closing=0 # End has been sent
run_limit=0 # when the run's storm ends with End, unless it ended before
# Resident memory is sampled once a second from 25 s after the main window appeared (warming),
# until End, Escape, a close or a signal is sent (open), then no more (closed). The warm-up is
# longer than the shape cache keeps a shape no frame draws (10 s) after the storm's first
# attacks, so the cache has reached its size when the samples begin.
mem_state=warming warm_until=0 mem_samples=()
last_sample=0 last_hash='' last_change=0
box_tries=() # the id of a box once for each answer it did not take

start_run() {
    local options=()
    runs=$((runs + 1))
    # Half the runs ask the start-up question (answered like any box), half skip it.
    rand 2
    [ "$R" = 0 ] && options=(--windowed)
    # shellcheck disable=SC2086 # the options are words
    e2e_start "$program" ${SOAK_OPTIONS:-} "${options[@]}"
    pid=$E2E_PID main='' run_from=$now last_sent=nothing closing=0
    rand 60
    run_limit=$((now + (30 + R) * 1000))
    mem_state=warming warm_until=0 mem_samples=()
    last_hash='' last_change=$now box_tries=()
    # Every path of drawing once before memory counts: the radar started, the four views and
    # the enlarged scope, an attack, the cameras, the help.
    pending=(start z x n m Home a s d F1 x)
}

# Closes the memory window of the run. A window of 15 samples or more counts: its start is the
# least of its first 5 samples, its end the least of its last 5, so that a passing peak (a
# frame's buffers, memory the allocator has yet to give back) counts as no growth.
close_memory() {
    [ "$mem_state" = open ] || { mem_state=closed; return 0; }
    mem_state=closed
    local n=${#mem_samples[@]} first last growth
    [ "$n" -ge 15 ] || return 0
    first=$(printf '%s\n' "${mem_samples[@]:0:5}" | sort -n | head -1)
    last=$(printf '%s\n' "${mem_samples[@]:n-5}" | sort -n | head -1)
    growth=$(((last - first) * 1000 / first))
    if [ "$growth" -ge 100 ] && [ "$sanitized" = 0 ]; then
        rss_fault=1
        finding "resident memory grew $(percent "$growth") over $n samples ($first kB to $last kB)"
    fi
    if [ "$n" -gt "$rss_samples" ] || [ "$growth" -ge 100 ]; then
        rss_first=$first rss_last=$last rss_growth=$growth rss_run=$runs rss_samples=$n
    fi
}

# Reads the standard error of the run that has ended, and its exit status $1.
end_run() {
    local code=$1 err=$E2E_WORK/err line n
    echo "soak: run $runs ended after $(((now - run_from) / 1000)) s: exit status $code," \
        "the last thing sent $last_sent"
    close_memory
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

# One step of the storm, chosen by weight (or the next one of the warm-up).
storm_step() {
    local event x y button i sum=0
    if [ ${#pending[@]} -gt 0 ]; then
        event=${pending[0]}
        pending=("${pending[@]:1}")
    elif [ "$now" -ge "$run_limit" ]; then
        event=end
    else
        rand 10000
        for i in "${!weights[@]}"; do
            sum=$((sum + weights[i]))
            [ "$R" -lt "$sum" ] && break
        done
        event=${events[$i]}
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
        close_memory
        rand 2
        P=End
        [ "$R" = 0 ] && P=KP_End
        last_sent="key $P"
        send_key "$P"
        closing=1 run_limit=$((now + 3600 * 1000))
        ;;
    escape) close_memory; last_sent="key Escape"; send_key Escape ;;
    close)
        close_memory
        last_sent="Alt+F4"
        timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null
        timeout 5 xdotool keydown Alt_L keydown F4 keyup F4 keyup Alt_L 2>/dev/null
        ;;
    signal)
        close_memory
        pick signals
        last_sent="SIG$P"
        kill -s "$P" "$pid" 2>/dev/null
        ;;
    *) last_sent="key $event"; send_key "$event" ;; # the warm-up's keys
    esac
}

# Answers the box $1; now and then the focus leaves first, or a close request comes while the
# box is open (the window manager's close of the main window, or a signal): often once the
# closing sequence runs, whose final box ends the program itself.
answer_box() {
    local box=$1 answer=Return before=0
    # Before the answer: 0 nothing, 1 the focus leaves, 2 the window manager's close of the main
    # window, 3 a signal; the last three come rarely, and each as often as nothing once the
    # closing sequence runs.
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
    case "$before" in
    1) timeout 5 xdotool search --pid "$xmessage_pid" windowactivate --sync 2>/dev/null ;;
    2)
        timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null
        timeout 5 xdotool keydown Alt_L keydown F4 keyup F4 keyup Alt_L 2>/dev/null
        ;;
    3)
        close_memory
        pick signals
        last_sent="SIG$P while a box was open"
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

# Samples memory and the picture once a second. The picture may stand still (the radar paused
# before it was started): one unchanged for 5 seconds while the program is active and no box is
# open gets a left click, and one unchanged for 10 seconds is a hang.
sample() {
    local hash rss focus
    [ $((now - last_sample)) -ge 1000 ] || return 0
    last_sample=$now
    [ "$mem_state" = warming ] && [ "$now" -ge "$warm_until" ] && mem_state=open
    if [ "$mem_state" = open ]; then
        rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
        [ -n "$rss" ] && mem_samples+=("$rss")
    fi
    focus=$(timeout 5 xdotool getwindowfocus 2>/dev/null)
    if [ "$focus" != "$main" ]; then
        last_change=$now last_hash=''
        return 0
    fi
    hash=$(timeout 10 import -window root rgb:- 2>/dev/null | md5sum)
    if [ "$hash" != "$last_hash" ]; then
        last_hash=$hash last_change=$now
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

# The storm until the time is up; the program is started again whenever it ends.
storm() {
    local boxes
    start_run
    while now=$(now_ms) && [ "$now" -lt "$deadline" ]; do
        if [ -z "$pid" ]; then
            start_run
            continue
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            end_run $?
            start_run
            continue
        fi
        mapfile -t boxes < <(e2e_windows "$pid" DIALOG)
        if [ ${#boxes[@]} -gt 0 ]; then
            last_change=$now last_hash=''
            pick boxes
            answer_box "$P"
            continue
        fi
        if [ -z "$main" ] || ! e2e_is_viewable "$main"; then
            main=$(e2e_windows "$pid" NORMAL | head -1)
            if [ -z "$main" ]; then
                last_change=$now
                sleep 0.1
                continue
            fi
            [ "$warm_until" = 0 ] && warm_until=$((now + 25000))
        fi
        sample
        [ -n "$pid" ] || continue
        storm_step
        pause 10 100
    done
}

# Time is up: the run going is closed as a signal closes it, its boxes answered.
drain() {
    local code='' box
    [ -n "$pid" ] || return 0
    close_memory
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
    local rss found
    if [ "$rss_first" -gt 0 ]; then
        rss="rss_kb=$rss_first->$rss_last ($(percent "$rss_growth") over $rss_samples samples"
        rss="$rss of run $rss_run)"
    else
        rss="rss_kb=none (no run had 15 s of storm after its warm-up)"
    fi
    found=$((crashes + reports + gtk + gl_errors + hangs + rss_fault))
    if [ "$found" -ne 0 ]; then
        echo "soak: findings:"
        printf '  %s\n' "${findings[@]}"
        E2E_KEEP=1
    fi
    [ "$sanitized" = 1 ] && rss="$rss, not judged under the sanitizers"
    echo "soak: seed=$seed seconds=$seconds runs=$runs events=$sent boxes=$answered" \
        "crashes=$crashes sanitizer_reports=$reports gtk=$gtk gl_errors=$gl_errors" \
        "hangs=$hangs $rss"
    [ "$found" -eq 0 ]
}

# In one compound command, which bash reads whole before it runs it.
{
    t0=$(now_ms)
    now=$t0
    deadline=$((t0 + seconds * 1000))
    storm
    drain
    summary
    exit
}

#!/usr/bin/env bash
# Every key does the look-at update of the key handler, also a key that has no control of its
# own. D puts the eye at (0, 0, 5) looking at the origin but leaves the heading that Left has
# turned; such a key then turns the view to the heading, as a letter without a control does.
# F10 and Alt combinations are system keys that the key handler never sees: the view stays.
#   input_keys.sh PROGRAM
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls_common.sh"
source "$(dirname "$0")/input_common.sh"
program=$1
e2e_start_display 1024x768

# Where the ground grid lies in the lower left of the window, as a black and white mask in
# $E2E_WORK/$1.png. Only the camera moves the grid there (the station stands in the middle and
# spins, the signature is on the right); the light changes its brightness, not its place.
ground() {
    e2e_grab "$E2E_MAIN" "$E2E_WORK/shot.png"
    convert "$E2E_WORK/shot.png" -crop 300x200+0+568 +repage -fx 'g>0.05' -threshold 50% \
        "$E2E_WORK/$1.png"
}

# Number of pixels where the grids of masks $1 and $2 differ.
grid_moved() { compare -metric AE "$E2E_WORK/$1.png" "$E2E_WORK/$2.png" null: 2>&1; }

# Waits up to 5 seconds for the grid to match (how=same) or differ from (how=moved) mask $2;
# the last mask is $3.
wait_grid() {
    local how=$1 reference=$2 name=$3 moved
    for _ in $(seq 25); do
        ground "$name"
        moved=$(grid_moved "$reference" "$name")
        [ "$how" = same ] && [ "$moved" = 0 ] && return 0
        [ "$how" = moved ] && [ "$moved" != 0 ] && return 0
        sleep 0.2
    done
    return 1
}

controls_start "$program"
ground start
e2e_key "$E2E_MAIN" d
wait_grid moved start straight || e2e_fail "D did not move the eye"
for _ in $(seq 10); do e2e_key "$E2E_MAIN" Left; done
e2e_key "$E2E_MAIN" d
wait_grid same straight reset || e2e_fail "D did not look straight again"

# The view to the heading, as a letter without a control of its own gives it.
e2e_key "$E2E_MAIN" q
wait_grid moved straight turned || e2e_fail "Q did not turn the view"

for key in F10 alt+b semicolon KP_Multiply; do
    e2e_key "$E2E_MAIN" d
    wait_grid same straight reset || e2e_fail "D did not look straight again"
    e2e_key "$E2E_MAIN" "$key"
    case $key in
    F10 | alt+b)
        e2e_wait_frames "$E2E_MAIN" || e2e_fail "no frames drawn after $key"
        ground "after_$key"
        e2e_expect_eq "grid pixels moved by $key" "$(grid_moved straight "after_$key")" 0
        ;;
    *)
        if wait_grid same turned "after_$key"; then
            e2e_pass "$key turns the view to the heading"
        else
            e2e_fail "$key did not turn the view to the heading"
        fi
        ;;
    esac
done

e2e_key "$E2E_MAIN" Escape
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "exit code after Escape" "$?" 0
e2e_expect_clean_stderr "keys"
e2e_finish

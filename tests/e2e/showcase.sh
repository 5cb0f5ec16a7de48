#!/usr/bin/env bash
# scripts/showcase with short waits: every stage's picture exists, is not blank, and differs
# from every other; the screensaver's is 16:9; the contact sheet is written.
#   showcase.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$E2E_WORK/showcase"

RADARSCENE=$program SHOWCASE_PAUSE=1 "$root/scripts/showcase" "$out" >"$E2E_WORK/out" 2>&1
e2e_expect_eq "showcase exit code" "$?" 0

pictures=(1-start 2-radar 3-four-views 4-attack 5-closing 6-screensaver)
for name in "${pictures[@]}" contact-sheet; do
    [ -s "$out/$name.png" ] || { e2e_fail "$name.png is missing"; continue; }
    # Not blank: more than a few pixels are lit.
    lit=$(convert "$out/$name.png" -colorspace gray -threshold 10% \
        -format '%[fx:int(mean*w*h)]' info:)
    [ "$lit" -gt 1000 ] && e2e_pass "$name.png shows something ($lit lit pixels)" ||
        e2e_fail "$name.png is blank ($lit lit pixels)"
done
e2e_expect_eq "the screensaver's picture" "$(identify -format '%wx%h' "$out/6-screensaver.png")" \
    1280x720
for ((i = 0; i < ${#pictures[@]}; i++)); do
    for ((j = i + 1; j < ${#pictures[@]}; j++)); do
        a="$out/${pictures[i]}.png" b="$out/${pictures[j]}.png"
        [ -s "$a" ] && [ -s "$b" ] || continue
        changed=$(compare -metric AE -fuzz 5% "$a" "$b" null: 2>&1)
        [ "${changed%% *}" -gt 1000 ] 2>/dev/null &&
            e2e_pass "${pictures[i]} and ${pictures[j]} differ" ||
            e2e_fail "${pictures[i]} and ${pictures[j]} are alike ($changed pixels differ)"
    done
done
e2e_finish

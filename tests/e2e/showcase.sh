#!/usr/bin/env bash
# scripts/showcase with short waits: every stage's picture exists, is not blank, and differs
# from every other; the first shows the start question's box; the screensaver's picture is lit
# and 16:9; the contact sheet has the six other pictures in three columns and two rows, no tile
# empty, each with a caption beneath.
#   showcase.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$E2E_WORK/showcase"

RADARSCENE=$program SHOWCASE_PAUSE=1 "$root/scripts/showcase" "$out" >"$E2E_WORK/out" 2>&1
e2e_expect_eq "showcase exit code" "$?" 0

# Pixels of image $1 (in region $2, the whole image when empty) brighter than $3 percent (10).
lit_pixels() {
    convert "$1" ${2:+-crop "$2" +repage} -colorspace gray -threshold "${3:-10}%" \
        -format '%[fx:int(mean*w*h)]' info:
}

pictures=(1-start-question 2-start 3-radar 4-four-views 5-attack 6-closing)
for name in "${pictures[@]}" contact-sheet; do
    [ -s "$out/$name.png" ] || { e2e_fail "$name.png is missing"; continue; }
    lit=$(lit_pixels "$out/$name.png")
    [ "$lit" -gt 1000 ] && e2e_pass "$name.png shows something ($lit lit pixels)" ||
        e2e_fail "$name.png is blank ($lit lit pixels)"
done
[ "$(lit_pixels "$out/7-screensaver.png")" -gt 1000 ] 2>/dev/null &&
    e2e_pass "7-screensaver.png shows something" || e2e_fail "7-screensaver.png is blank or missing"
e2e_expect_eq "the screensaver's picture" "$(identify -format '%wx%h' "$out/7-screensaver.png")" \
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

# The start question: a GTK box (its face is #f6f5f4) at its own size, most of it in view.
box=$(convert "$out/1-start-question.png" -fuzz 3% -fill black +opaque '#f6f5f4' \
    -fill white -opaque '#f6f5f4' -format '%[fx:int(mean*w*h)]' info: 2>/dev/null)
[ "${box:-0}" -gt 10000 ] && e2e_pass "the first picture shows the start question's box" ||
    e2e_fail "the first picture shows no box (${box:-no} pixels of a box's face)"

# The contact sheet's tiles: 320 x 240 pictures with 4 pixels around and a caption beneath, in
# light grey on a dark grey (#202020) that counts as lit for the pictures but not for captions.
sheet="$out/contact-sheet.png"
if read -r width height < <(identify -format '%w %h\n' "$sheet" 2>/dev/null); then
    e2e_expect_eq "contact sheet width: three tiles of 328 pixels" "$width" 984
    cell_w=$((width / 3)) cell_h=$((height / 2))
    for ((k = 0; k < 6; k++)); do
        x=$((k % 3 * cell_w)) y=$((k / 3 * cell_h))
        picture=$(lit_pixels "$sheet" "320x240+$((x + 4))+$((y + 4))")
        caption=$(lit_pixels "$sheet" "320x$((cell_h - 248))+$((x + 4))+$((y + 244))" 50)
        [ "$picture" -gt 1000 ] && e2e_pass "tile $((k + 1)) has its picture" ||
            e2e_fail "tile $((k + 1)) is empty ($picture lit pixels)"
        [ "$caption" -gt 50 ] && e2e_pass "tile $((k + 1)) has a caption ($caption lit pixels)" ||
            e2e_fail "tile $((k + 1)) has no caption ($caption lit pixels)"
    done
else
    e2e_fail "the contact sheet cannot be read"
fi
e2e_finish

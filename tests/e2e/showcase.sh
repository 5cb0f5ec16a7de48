#!/usr/bin/env bash
# scripts/showcase with short waits: every stage's picture exists, is not blank, and differs
# from every other; the first shows the start question's box; the radar's shows the aircraft,
# the attack's a long beam; the screensaver's picture is lit and 16:9; the contact sheet has the
# seven pictures, four in its first row and three centred in its second, no tile empty, each
# with a caption beneath; the closing tile has the final box at its own size, and the sheet
# stays small enough for a README.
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

# The stages caught at their moment: the aircraft's solid faces in the radar's picture, a beam
# of 100 pixels or more in the attack's (the measures scripts/showcase chose them by).
source "$(dirname "$0")/unattended_common.sh"
aircraft=$(convert "$out/3-radar.png" -colorspace HSL -separate -delete 0 \
    \( -clone 0 -threshold 0 -negate \) \( -clone 1 -threshold 10% \) \
    \( -clone 1 -threshold 96% -negate \) -delete 0,1 -compose multiply -flatten \
    -morphology Erode Square:1 -format '%[fx:round(mean*w*h)]' info: 2>/dev/null)
[ "${aircraft:-0}" -gt 100 ] && e2e_pass "the aircraft in the radar's picture ($aircraft pixels)" ||
    e2e_fail "no aircraft in the radar's picture (${aircraft:-no} pixels)"
beam=$(mask_extent "$out/5-attack.png" 1024x768+0+0 'R>60' 'G>30' 'B<30')
[ "${beam:-0}" -ge 100 ] && e2e_pass "a beam of $beam pixels in the attack's picture" ||
    e2e_fail "no long beam in the attack's picture (${beam:-no} pixels)"

# The contact sheet's tiles: 320 x 240 pictures with 4 pixels around and a caption beneath, in
# light grey on a dark grey (#202020) that counts as lit for the pictures but not for captions;
# four in the first row, three in the second, half a tile in from its left.
sheet="$out/contact-sheet.png"
if read -r width height < <(identify -format '%w %h\n' "$sheet" 2>/dev/null); then
    e2e_expect_eq "contact sheet width: four tiles of 328 pixels" "$width" 1312
    size=$(stat -c %s "$sheet")
    [ "$size" -lt 300000 ] && e2e_pass "the sheet has $size bytes" ||
        e2e_fail "the sheet has $size bytes, more than a README's picture should"
    cell_w=$((width / 4)) cell_h=$((height / 2))
    for ((k = 0; k < 7; k++)); do
        x=$((k < 4 ? k * cell_w : (k - 4) * cell_w + cell_w / 2)) y=$((k / 4 * cell_h))
        picture=$(lit_pixels "$sheet" "320x240+$((x + 4))+$((y + 4))")
        caption=$(lit_pixels "$sheet" "320x$((cell_h - 248))+$((x + 4))+$((y + 244))" 50)
        [ "$picture" -gt 1000 ] && e2e_pass "tile $((k + 1)) has its picture" ||
            e2e_fail "tile $((k + 1)) is empty ($picture lit pixels)"
        [ "$caption" -gt 50 ] && e2e_pass "tile $((k + 1)) has a caption ($caption lit pixels)" ||
            e2e_fail "tile $((k + 1)) has no caption ($caption lit pixels)"
    done
    # The final box's face (#f6f5f4, to a few per cent: the sheet has 64 colours) over a good
    # part of the closing tile: at its own size it is some 220 x 100 pixels, scaled to the tile
    # some 70 x 30.
    face=$(convert "$sheet" -crop "320x240+$((cell_w + cell_w / 2 + 4))+$((cell_h + 4))" +repage \
        -fuzz 4% -fill white -opaque '#f6f5f4' -fill black +opaque white \
        -format '%[fx:int(mean*w*h)]' info:)
    [ "$face" -gt 12000 ] && e2e_pass "the final box at its own size ($face pixels of its face)" ||
        e2e_fail "the final box is too small to read ($face pixels of its face)"
else
    e2e_fail "the contact sheet cannot be read"
fi
e2e_finish

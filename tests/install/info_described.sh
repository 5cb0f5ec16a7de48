#!/usr/bin/env bash
# --info has one description, word for word the same in --help, the manual page and the README,
# and it names every line that --info prints on a display, and that it needs one. The manual
# asks for its output in a bug report, at the address that --help gives.
#   info_described.sh PROGRAM SOURCE_DIR
source "$(dirname "$0")/../e2e/lib.sh"
program=$1
source=$2

# A text on one line: runs of white space as one space, lower case, no full stop at the end.
flat() { tr -s ' \t\n' '   ' | sed 's/^ //; s/ $//; s/\.$//' | tr '[:upper:]' '[:lower:]'; }

help=$("$program" --help | awk '/^  --info/ { on = 1; sub(/^  --info +/, "") }
    on && /^  -/ && !/^  --info/ { exit } on' | flat)
manual=$(MANWIDTH=2000 MAN_KEEP_FORMATTING= man --nh --nj -l "$source/res/radarscene.1" 2>/dev/null |
    col -b | awk '/^ +--info( |$)/ { on = 1; sub(/^ +--info */, "") } on && /^ +-/ { exit } on' |
    flat)
readme=$(sed -n 's/^| `--info` | \(.*\) |$/\1/p' "$source/README.md" | flat)
[ -n "$help" ] && e2e_pass "--help: $help" || e2e_fail "--help describes no --info"
e2e_expect_eq "the manual page says the same" "$manual" "$help"
e2e_expect_eq "the README says the same" "$readme" "$help"
[[ $help == *"needs a display"* ]] && e2e_pass "it says that --info needs a display" ||
    e2e_fail "it does not say that --info needs a display"

# The manual's REPORTING BUGS: the address that --help gives, and --info's output to include.
bugs=$(MANWIDTH=2000 man --nh --nj -l "$source/res/radarscene.1" 2>/dev/null | col -b |
    awk '/^REPORTING BUGS$/ { on = 1; next } on && /^[A-Z]/ { exit } on' | flat)
address=$("$program" --help | sed -n 's/^Report bugs to: <\(.*\)>$/\1/p')
[ -n "$address" ] && [[ $bugs == *"$address"* ]] && [[ $bugs == *"radarscene --info"* ]] &&
    e2e_pass "the manual's REPORTING BUGS: $bugs" ||
    e2e_fail "the manual's REPORTING BUGS ($bugs) lacks $address or radarscene --info"

# Every line that --info prints, by its name: "OpenGL version" is the version of "the OpenGL
# renderer, version and vendor".
e2e_start_display 1024x768
"$program" --info >"$E2E_WORK/info" 2>"$E2E_WORK/err" || e2e_fail "--info failed: $(cat "$E2E_WORK/err")"
lines=0
while IFS=: read -r name _; do
    lines=$((lines + 1))
    word=$(echo "${name#OpenGL }" | flat)
    [[ $help == *"$word"* ]] && e2e_pass "names the line '$name'" ||
        e2e_fail "does not name the line '$name'"
done <"$E2E_WORK/info"
[ "$lines" -ge 6 ] && e2e_pass "$lines lines named" || e2e_fail "--info printed $lines lines"
e2e_finish

#!/usr/bin/env bash
# Without a font that has the Chinese characters, the title and the boxes would show empty boxes:
# the program says so once at start, naming the package to install, and --info tells which face
# shows the texts and whether it has them. With the Chinese font installed it says nothing;
# with the machine's own fonts, whatever Chinese face they prefer, the texts are whole too.
#   fonts.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
e2e_start_display 1024x768

# The tests' fonts (the Chinese font the program depends on), and the same without the faces
# that cover simplified Chinese.
test_fonts=$(cd "$(dirname "$0")/../support" && pwd)/fonts.conf
cat >"$E2E_WORK/no-chinese.conf" <<CONF
<?xml version="1.0"?>
<fontconfig>
  <include>$test_fonts</include>
  <selectfont><rejectfont><pattern><patelt name="lang"><string>zh-cn</string></patelt></pattern>
  </rejectfont></selectfont>
</fontconfig>
CONF
warning="radarscene: no installed font has the Chinese characters of the title and the boxes,"
warning+=" which show as empty boxes; install one: apt install fonts-wqy-zenhei"

missing="without the Chinese characters (apt install fonts-wqy-zenhei)"
for entry in "installed|$test_fonts|: WenQuanYi Zen Hei, with every character of the texts|" \
    "of the machine|/etc/fonts/fonts.conf|, with every character of the texts|" \
    "missing|$E2E_WORK/no-chinese.conf|$missing|$warning"; do
    IFS='|' read -r fonts config info expected <<<"$entry"
    FONTCONFIG_FILE=$config "$program" --info >"$E2E_WORK/info" 2>"$E2E_WORK/info.err"
    line=$(grep '^Title and box font: ' "$E2E_WORK/info")
    [[ "$line" == *"$info" ]] && e2e_pass "Chinese font $fonts: --info says: $line" ||
        e2e_fail "Chinese font $fonts: --info says '$line'"
    e2e_start env FONTCONFIG_FILE="$config" "$program" --windowed
    e2e_wait_dialog "$E2E_PID" 30 >/dev/null || e2e_fail "Chinese font $fonts: no start hint"
    kill -s TERM "$E2E_PID"
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "Chinese font $fonts: standard error at start" "$(cat "$E2E_WORK/err")" "$expected"
done
e2e_finish

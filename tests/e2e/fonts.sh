#!/usr/bin/env bash
# Without a font that has the Chinese characters, the title and the boxes would show empty boxes:
# the program says so once at start, naming the package to install, and --info tells which face
# shows the texts and whether it has them. With the Chinese font installed it says nothing.
#   fonts.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
e2e_start_display 1024x768

# The system's fonts without those that cover simplified Chinese.
cat >"$E2E_WORK/no-chinese.conf" <<'CONF'
<?xml version="1.0"?>
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern><patelt name="lang"><string>zh-cn</string></patelt></pattern>
  </rejectfont></selectfont>
</fontconfig>
CONF
warning="radarscene: no installed font has the Chinese characters of the title and the boxes,"
warning+=" which show as empty boxes; install one: apt install fonts-wqy-zenhei"

for entry in "installed|WenQuanYi Zen Hei, with every character of the texts|" \
    "missing|without the Chinese characters (apt install fonts-wqy-zenhei)|$warning"; do
    IFS='|' read -r fonts info expected <<<"$entry"
    config=/etc/fonts/fonts.conf
    [ "$fonts" = missing ] && config=$E2E_WORK/no-chinese.conf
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

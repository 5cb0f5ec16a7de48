#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop expects of it: the binary,
# the desktop entry, the icon at every size, the metainfo and the manual page, each valid, and
# what xscreensaver needs: the program where it runs its display modes, its description for the
# settings and a screensaver desktop entry. Then
# a staged install (DESTDIR) elsewhere, which must leave the list of what to uninstall alone,
# and scripts/uninstall, which must leave nothing of ours, but others' files, in the prefix.
#   install_tree.sh BUILD_DIR
set -uo pipefail
build=$1
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
prefix=$work/prefix
# The manifests of an install the user made from this build are put back at the end.
saved=()
for manifest in install_manifest.txt uninstall_manifest.txt; do
    [ -e "$build/$manifest" ] || continue
    cp -p "$build/$manifest" "$work/saved-$manifest" && saved+=("$manifest")
done
restore() {
    rm -f "$build/install_manifest.txt" "$build/uninstall_manifest.txt"
    for manifest in "${saved[@]}"; do cp -p "$work/saved-$manifest" "$build/$manifest"; done
    rm -rf "$work"
}
trap restore EXIT
failures=0
fail() { echo "FAIL (install_tree): $*"; failures=$((failures + 1)); }
ok() { echo "ok (install_tree): $*"; }

# Someone else's desktop entry, already in the prefix.
mkdir -p "$prefix/share/applications"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other\n' \
    >"$prefix/share/applications/other.desktop"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "cmake --install"
}

for file in bin/radarscene share/applications/radarscene.desktop \
    share/metainfo/com.example.radarscene.metainfo.xml share/man/man1/radarscene.1 \
    share/icons/hicolor/scalable/apps/radarscene.svg; do
    [ -s "$prefix/$file" ] && ok "$file" || fail "$file is not installed"
done
[ -x "$prefix/bin/radarscene" ] || fail "bin/radarscene is not executable"

for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/radarscene.png"
    got=$(identify -format '%w %h' "$png" 2>/dev/null)
    [ "$got" = "$size $size" ] && ok "icon at $size pixels" ||
        fail "icon at $size pixels: got '$got'"
done

desktop=$prefix/share/applications/radarscene.desktop
metainfo=$prefix/share/metainfo/com.example.radarscene.metainfo.xml
desktop-file-validate "$desktop" && ok "desktop entry is valid" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" && ok "metainfo is valid" || fail "appstreamcli validate"
man --warnings -l "$prefix/share/man/man1/radarscene.1" >/dev/null 2>"$work/man.err"
[ ! -s "$work/man.err" ] && ok "manual page formats without warnings" ||
    fail "manual page: $(cat "$work/man.err")"

# The names a Chinese desktop shows, and what the metainfo says of licence and addresses.
expect_line() {
    grep -qxF -- "$3" "$2" && ok "$1" || fail "$1: no line '$3' in $(basename "$2")"
}
expect_line "Chinese name in the desktop entry" "$desktop" "Name[zh_CN]=雷达场景"
expect_line "Chinese comment in the desktop entry" "$desktop" "Comment[zh_CN]=线框雷达站跟踪飞机的动画"
expect_line "Chinese name in the metainfo" "$metainfo" '  <name xml:lang="zh-CN">雷达场景</name>'
expect_line "Chinese summary in the metainfo" "$metainfo" \
    '  <summary xml:lang="zh-CN">线框雷达站跟踪飞机的动画</summary>'
expect_line "licence in the metainfo" "$metainfo" \
    "  <project_license>LicenseRef-proprietary</project_license>"
expect_line "home page in the metainfo" "$metainfo" \
    '  <url type="homepage">https://example.com/radarscene</url>'

# xscreensaver: the program in libexec/xscreensaver is the installed one, through a link that
# stays right wherever the prefix is; the description is well-formed and runs it with --root.
saver="$prefix/libexec/xscreensaver/radarscene"
[ -L "$saver" ] && [ "$(realpath "$saver")" = "$(realpath "$prefix/bin/radarscene")" ] &&
    ok "libexec/xscreensaver/radarscene is the installed program" ||
    fail "libexec/xscreensaver/radarscene: $(ls -l "$saver" 2>&1)"
[ "$("$saver" --version 2>/dev/null)" = "$("$prefix/bin/radarscene" --version 2>/dev/null)" ] &&
    ok "libexec/xscreensaver/radarscene runs" || fail "libexec/xscreensaver/radarscene does not run"
config="$prefix/share/xscreensaver/config/radarscene.xml"
xmllint --noout "$config" && ok "xscreensaver description is well-formed" ||
    fail "xmllint $config"
[ "$(xmllint --xpath 'string(/screensaver/@name)' "$config" 2>/dev/null)" = radarscene ] &&
    [ "$(xmllint --xpath 'string(/screensaver/command/@arg)' "$config" 2>/dev/null)" = --root ] &&
    [ "$(xmllint --xpath 'string(//boolean[@id="showfps"]/@arg-set)' "$config" 2>/dev/null)" = \
        --fps ] && ok "xscreensaver description: radarscene --root, --fps to show the frame rate" ||
    fail "xscreensaver description names the wrong program or options"
entry="$prefix/share/applications/screensavers/radarscene.desktop"
desktop-file-validate "$entry" && grep -qx 'Exec=radarscene --root' "$entry" &&
    grep -qx 'Categories=Screensaver;' "$entry" && ok "screensaver desktop entry is valid" ||
    fail "screensaver desktop entry $entry"

# What the manifest lists is what uninstalling removes: every installed file and link.
installed=$(cd "$prefix" && find . \( -type f -o -type l \) ! -name other.desktop | wc -l)
listed=$(grep -c "^$prefix/" "$build/install_manifest.txt")
[ "$installed" = "$listed" ] && ok "the manifest lists all $listed files" ||
    fail "the manifest lists $listed files, $installed are installed"
listed_files() { grep -v '/$' "$build/uninstall_manifest.txt" | sort; }
[ "$(listed_files)" = "$(sort "$build/install_manifest.txt")" ] &&
    ok "the uninstall list names the same files" || fail "the uninstall list differs"

# A staged install, as a package build makes it, does not replace the list.
before=$(md5sum <"$build/uninstall_manifest.txt")
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/stage.log" 2>&1 ||
    fail "staged install: $(cat "$work/stage.log")"
[ -x "$work/stage/usr/bin/radarscene" ] && ok "staged install" || fail "staged install: no program"
[ "$(md5sum <"$build/uninstall_manifest.txt")" = "$before" ] &&
    ok "a staged install leaves the uninstall list alone" ||
    fail "a staged install replaced the uninstall list"

# Uninstalling leaves the prefix as it was: the other entry and its folder, nothing of ours.
# It names every file it removed and counts them; a second run finds nothing left to remove.
# Both runs succeed.
to_remove=$(listed_files)
"$source/scripts/uninstall" "$build" >"$work/uninstall.out" 2>&1 ||
    fail "scripts/uninstall failed: $(cat "$work/uninstall.out")"
left=$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./share ./share/applications ./share/applications/other.desktop " ] &&
    ok "uninstalling leaves only what was there" || fail "left after uninstalling: $left"
[ ! -e "$build/uninstall_manifest.txt" ] && ok "the uninstall list is gone with the files" ||
    fail "the uninstall list is still there"
removed=$(grep -v '^removed folder ' "$work/uninstall.out" | sed -n 's/^removed //p' | sort)
[ -n "$removed" ] && [ "$removed" = "$to_remove" ] &&
    grep -q "^radarscene uninstall: removed $listed files and [1-9][0-9]* folders$" \
        "$work/uninstall.out" && ok "uninstalling names each file it removed" ||
    fail "uninstalling said: $(cat "$work/uninstall.out")"
again=$("$source/scripts/uninstall" "$build" 2>&1)
code=$?
[ "$code" -eq 0 ] && [[ $again == *"nothing left to remove"* ]] &&
    ok "a second run has nothing left to remove" ||
    fail "a second run said (exit $code): $again"

[ "$failures" -eq 0 ]

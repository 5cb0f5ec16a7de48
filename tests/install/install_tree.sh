#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop expects of it: the binary,
# the desktop entry, the icon at every size, the metainfo and the manual page, each valid; and
# what xscreensaver needs: the program where it runs its display modes, its description for the
# settings and a screensaver desktop entry.
#   install_tree.sh BUILD_DIR
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL (install_tree): $*"; failures=$((failures + 1)); }
ok() { echo "ok (install_tree): $*"; }

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 || {
    cat "$prefix/install.log"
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

desktop-file-validate "$prefix/share/applications/radarscene.desktop" &&
    ok "desktop entry is valid" || fail "desktop-file-validate"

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
appstreamcli validate --no-net "$prefix/share/metainfo/com.example.radarscene.metainfo.xml" &&
    ok "metainfo is valid" || fail "appstreamcli validate"
man --warnings -l "$prefix/share/man/man1/radarscene.1" >/dev/null 2>"$prefix/man.err"
[ ! -s "$prefix/man.err" ] && ok "manual page formats without warnings" ||
    fail "manual page: $(cat "$prefix/man.err")"

# What the manifest lists is what uninstalling removes: every installed file.
installed=$(cd "$prefix" && find . \( -type f -o -type l \) ! -name '*.log' ! -name '*.err' | wc -l)
listed=$(grep -c "^$prefix/" "$build/install_manifest.txt")
[ "$installed" = "$listed" ] && ok "the manifest lists all $listed files" ||
    fail "the manifest lists $listed files, $installed are installed"

[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop expects of it: the binary,
# the desktop entry, the icon at every size, the metainfo and the manual page, each valid.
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
appstreamcli validate --no-net "$prefix/share/metainfo/com.example.radarscene.metainfo.xml" &&
    ok "metainfo is valid" || fail "appstreamcli validate"
man --warnings -l "$prefix/share/man/man1/radarscene.1" >/dev/null 2>"$prefix/man.err"
[ ! -s "$prefix/man.err" ] && ok "manual page formats without warnings" ||
    fail "manual page: $(cat "$prefix/man.err")"

# What the manifest lists is what uninstalling removes: every installed file.
installed=$(cd "$prefix" && find . -type f ! -name '*.log' ! -name '*.err' | wc -l)
listed=$(grep -c "^$prefix/" "$build/install_manifest.txt")
[ "$installed" = "$listed" ] && ok "the manifest lists all $listed files" ||
    fail "the manifest lists $listed files, $installed are installed"

[ "$failures" -eq 0 ]

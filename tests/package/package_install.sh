#!/usr/bin/env bash
# The Debian package on a fresh Debian 12, as a user installs it: scripts/package builds it
# without its tests (lintian must show no tag); in a minimal bookworm root made by debootstrap,
# with only the Build-Depends installed, dpkg-buildpackage builds it as well, and its unit tests
# pass; then in another such root `apt-get install ./radarscene_....deb` pulls every dependency
# from the mirror, the program answers --version and, on an Xvfb display, --info, its files are
# where a desktop looks for them, and `apt-get purge radarscene` leaves no file of ours and
# changes nothing else.
#   package_install.sh SOURCE_DIR BUILD_DIR
# The root is made once a month and kept as a tarball in $RADARSCENE_CACHE (~/.cache/radarscene),
# with the packages downloaded into it, so that later runs fetch only what changed on the mirror.
# Needs root (debootstrap, chroot, mounts) and the mirror that this machine's apt sources name;
# elsewhere it is skipped (exit code 77). The figures go to BUILD_DIR/package/figures.txt.
set -uo pipefail
source=$(realpath "$1")
build=$(realpath "$2")
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root for debootstrap, chroot and mounts"; exit 77; }
# Every mount made here (the root's /proc, /dev, the X socket folder, the package cache) lives
# in a mount namespace of this script's own, so it goes away with the script, also on failure.
if [ -z "${RADARSCENE_PACKAGE_TEST_UNSHARED:-}" ]; then
    RADARSCENE_PACKAGE_TEST_UNSHARED=1 exec unshare --mount --propagation private \
        bash "$0" "$@"
fi
source "$source/tests/e2e/lib.sh"
cache=${RADARSCENE_CACHE:-$HOME/.cache/radarscene}
out=$build/package
mkdir -p "$cache/archives" "$out"

# The Debian mirror that this machine's apt sources name for bookworm, one-line or deb822.
debian_mirror() {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
        2>/dev/null | awk '
        /^[ \t]*deb[ \t]/ {
            n = split($0, f, /[ \t]+/); i = 2
            if (f[i] ~ /^\[/) { while (i < n && f[i] !~ /\]$/) i++; i++ }
            if (f[i + 1] == "bookworm") { print f[i]; exit }
        }
        /^URIs:/ { uri = $2 }
        /^Suites:/ {
            for (i = 2; i <= NF; i++) if ($i == "bookworm" && uri != "") { print uri; exit }
        }
        /^[ \t]*$/ { uri = "" }'
}

# Runs a command in the root, with a plain environment.
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# apt-get in the root, retrying downloads that a busy mirror drops. The roots of tests running
# at once (in other checkouts, say) share the download cache, whose lock apt does not wait for:
# one apt-get at a time.
apt_in_root() {
    (
        flock 8
        in_root apt-get -q -o Acquire::Retries=3 "$@"
    ) 8>"$cache/apt.lock"
}

# Makes the cached root: debootstrap's minimal bookworm.
make_root_tarball() {
    local made=$work/made
    mkdir "$made"
    echo "making the bookworm root from $mirror (once; kept in $tarball)"
    debootstrap --variant=minbase bookworm "$made" "$mirror" >"$work/debootstrap.log" 2>&1 || {
        tail -20 "$work/debootstrap.log"
        return 1
    }
    tar -C "$made" -cf "$tarball.new" . && mv "$tarball.new" "$tarball"
}

# Makes $1 a fresh root from the tarball and the root that in_root runs in: what programs need
# mounted (/proc, /dev, the X server's socket folder, the package cache shared between runs),
# name service, and the mirror's current package lists.
fresh_root() {
    root=$1
    mkdir "$root" && tar -C "$root" -xf "$tarball" || {
        e2e_fail "cannot unpack $tarball"
        return 1
    }
    mount -t proc proc "$root/proc" &&
        mount --rbind /dev "$root/dev" &&
        mkdir -p "$root/tmp/.X11-unix" && mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" &&
        mount --bind "$cache/archives" "$root/var/cache/apt/archives" || {
        e2e_fail "cannot mount /proc, /dev, the X socket folder and the cache in $root"
        return 1
    }
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    apt_in_root update >"$work/update.log" 2>&1 ||
        { cat "$work/update.log"; e2e_fail "apt-get update in $root"; return 1; }
}

# Every path in the root but the ones that change with any apt run: its logs, its download
# cache, temporary files, and the mounted folders.
root_paths() {
    (cd "$root" && find . \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./run \
        -o -path ./tmp -o -path ./var/log -o -path ./var/cache/apt -o -path ./var/lib/apt/lists \) \
        -prune -o -print | cut -c2- | sort)
}

work=$E2E_WORK

# Unmounts whatever is still mounted below the work folder (the root's mounts, and debootstrap's
# should it have died) before lib.sh removes the folder: removing it through a bind mount would
# remove what the mount shows. Where something stays mounted, the folder is kept.
release_mounts() {
    findmnt -rn -o TARGET | grep "^$work/" | sort -r | while read -r target; do
        umount -l "$target"
    done
    if findmnt -rn -o TARGET | grep -q "^$work/"; then
        echo "still mounted below $work: it is kept"
        E2E_KEEP=1
    fi
}
trap 'release_mounts; e2e_cleanup' EXIT

# Milliseconds since the epoch, and seconds since $1 of them.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
seconds_since() {
    local ms=$(($(now_ms) - $1))
    printf '%d.%d' $((ms / 1000)) $((ms % 1000 / 100))
}

mirror=$(debian_mirror)
mirror=${mirror:-http://deb.debian.org/debian}
tarball=$cache/bookworm-minbase-amd64.tar

# Both builds run as many jobs as the cores this test may use (dpkg-buildpackage would count
# every core of the machine, also those it is kept off). scripts/package builds it without its
# tests (the build in the root runs them), so that the package is built both ways: as
# DEB_BUILD_OPTIONS=nocheck builds it and with its unit tests.
parallel=parallel=$(nproc)
echo "--- building the package"
DEB_BUILD_OPTIONS="nocheck $parallel ${DEB_BUILD_OPTIONS:-}" "$source/scripts/package" "$out" \
    >"$work/package.log" 2>&1 || {
    cat "$work/package.log"
    e2e_fail "scripts/package failed"
    e2e_finish
}
cat "$work/package.log"
version=$(cd "$source" && dpkg-parsechangelog -S Version)
deb=$(ls "$out"/radarscene_"$version"_*.deb)
[ -s "$out/lintian.txt" ] && e2e_fail "lintian shows tags: $(cat "$out/lintian.txt")" ||
    e2e_pass "lintian --pedantic shows no tag"

echo "--- the bookworm root"
(
    flock 9
    # A root older than a month is made again, so that it stays close to a fresh install.
    [ -n "$(find "$tarball" -mtime -30 2>/dev/null)" ] || make_root_tarball
) 9>"$cache/root.lock" || { e2e_fail "debootstrap of bookworm from $mirror failed"; e2e_finish; }

echo "--- the package built where only its Build-Depends are installed"
fresh_root "$work/build-root" || e2e_finish
tree=/build/radarscene-${version%-*}
mkdir -p "$root$tree"
git -C "$source" ls-files -z | (cd "$source" && while IFS= read -r -d '' file; do
    [ -e "$file" ] || [ -L "$file" ] && printf '%s\0' "$file"
done | tar --null -T - -cf -) | tar -xf - -C "$root$tree"
start=$(now_ms)
apt_in_root build-dep -y "$tree" >"$work/build-dep.log" 2>&1
e2e_expect_eq "apt-get build-dep exit code" "$?" 0
build_deps=$(grep -c '^Setting up ' "$work/build-dep.log")
build_deps_time=$(seconds_since "$start")
start=$(now_ms)
in_root DEB_BUILD_OPTIONS="$parallel" sh -c "cd $tree && dpkg-buildpackage -us -uc -b" \
    >"$work/root-build.log" 2>&1
status=$?
e2e_expect_eq "dpkg-buildpackage exit code" "$status" 0
[ "$status" = 0 ] || tail -30 "$work/root-build.log"
build_time=$(seconds_since "$start")
[ -s "$root/build/$(basename "$deb")" ] && e2e_pass "the package is built from its Build-Depends" ||
    e2e_fail "no $(basename "$deb") from the build in the clean root"
grep -q '100% tests passed' "$work/root-build.log" && e2e_pass "the unit tests pass in the build" ||
    e2e_fail "the unit tests did not all pass in the build"
release_mounts
[ "${E2E_KEEP:-0}" = 1 ] || rm -rf "$work/build-root"

echo "--- a fresh root for installing"
fresh_root "$work/root" || e2e_finish
cp "$deb" "$root/tmp/"
in_root dpkg-query -W -f '${Package}\n' | sort >"$work/packages.before"
root_paths >"$work/paths.before"

echo "--- apt-get install ./$(basename "$deb")"
start=$(now_ms)
apt_in_root install -y "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1
e2e_expect_eq "apt-get install exit code" "$?" 0
install_time=$(seconds_since "$start")
grep -E '^(Need to get|After this operation|[0-9]+ upgraded)' "$work/install.log"
in_root dpkg-query -W -f '${Package}\n' | sort >"$work/packages.after"
pulled=$(comm -13 "$work/packages.before" "$work/packages.after" | grep -vx radarscene | wc -l)
e2e_expect_eq "radarscene is installed" \
    "$(in_root dpkg-query -W -f '${db:Status-Abbrev}${Version}' radarscene 2>&1)" "ii $version"
for wanted in fonts-wqy-zenhei libgl1-mesa-dri libdecor-0-plugin-1-cairo; do
    grep -qx "$wanted" "$work/packages.after" && e2e_pass "$wanted is pulled in" ||
        e2e_fail "$wanted is not installed"
done

echo "--- the program in the root"
in_root radarscene --version >"$work/version.out" 2>"$work/version.err"
e2e_expect_eq "--version exit code" "$?" 0
e2e_expect_eq "--version" "$(head -1 "$work/version.out")" "radarscene ${version%-*}"
e2e_expect_eq "--version: nothing on standard error" "$(cat "$work/version.err")" ""
e2e_start_display 1024x768
in_root DISPLAY="$DISPLAY" NO_AT_BRIDGE=1 radarscene --info >"$work/info.out" 2>"$work/info.err"
e2e_expect_eq "--info exit code" "$?" 0
cat "$work/info.out"
e2e_expect_eq "--info: nothing on standard error" "$(cat "$work/info.err")" ""
e2e_expect_eq "--info: video driver" "$(sed -n 's/^Video driver: //p' "$work/info.out")" x11
grep -q '^OpenGL renderer: llvmpipe' "$work/info.out" && e2e_pass "--info: Mesa's llvmpipe draws" ||
    e2e_fail "--info: no llvmpipe renderer"
grep -q '^Signature font: WenQuanYi Zen Hei' "$work/info.out" &&
    e2e_pass "--info: the signature's font is the installed Chinese one" ||
    e2e_fail "--info: the signature's font is not WenQuanYi Zen Hei"

echo "--- where a desktop looks"
# Every file of the package, by name: the program on PATH, the desktop entry and the metainfo
# where desktops and software centres read them, the icon in the hicolor theme at each size, the
# manual page in man's path, Debian's documentation, and what xscreensaver looks for: the program
# among its display modes, its description for the settings, and the screensaver desktop entry.
expected="/usr/bin/radarscene
/usr/libexec/xscreensaver/radarscene
/usr/share/applications/radarscene.desktop
/usr/share/applications/screensavers/radarscene.desktop
/usr/share/doc/radarscene/changelog.Debian.gz
/usr/share/doc/radarscene/copyright"
for size in 128 16 24 256 32 48 64; do
    expected+=$'\n'"/usr/share/icons/hicolor/${size}x${size}/apps/radarscene.png"
done
expected+="
/usr/share/icons/hicolor/scalable/apps/radarscene.svg
/usr/share/lintian/overrides/radarscene
/usr/share/man/man1/radarscene.1.gz
/usr/share/metainfo/com.example.radarscene.metainfo.xml
/usr/share/xscreensaver/config/radarscene.xml"
in_root dpkg -L radarscene | sort >"$work/listed"
files=$(while read -r path; do [ -d "$root$path" ] || echo "$path"; done <"$work/listed")
e2e_expect_eq "the package's files" "$files" "$expected"
echo "$files" >"$out/files.txt"
e2e_expect_eq "radarscene on PATH" "$(in_root sh -c 'command -v radarscene')" /usr/bin/radarscene
[ -s "$root/usr/share/icons/hicolor/index.theme" ] &&
    e2e_pass "the hicolor theme that holds the icons is installed" ||
    e2e_fail "no hicolor theme: the desktop does not look for the icons"
zcat "$root/usr/share/man/man1/radarscene.1.gz" | head -1 | grep -q '^\.TH RADARSCENE 1' &&
    e2e_pass "the manual page" || e2e_fail "the manual page is not a manual page"

echo "--- apt-get purge radarscene"
root_paths >"$work/paths.installed"
start=$(now_ms)
apt_in_root purge -y radarscene >"$work/purge.log" 2>&1
e2e_expect_eq "apt-get purge exit code" "$?" 0
purge_time=$(seconds_since "$start")
root_paths >"$work/paths.purged"
e2e_expect_eq "radarscene is gone from dpkg's records" \
    "$(in_root dpkg-query -W -f '${db:Status-Abbrev}' radarscene 2>/dev/null)" ""
e2e_expect_eq "paths that appeared with the purge" \
    "$(comm -13 "$work/paths.installed" "$work/paths.purged" | tr '\n' ' ')" ""
# What went is the package's own: its files, the folders only it had, dpkg's records of it, and
# caches that came with it (the icon theme's, made by a trigger), which no package owns.
comm -23 "$work/paths.installed" "$work/paths.purged" | grep -vxF -f "$work/listed" |
    grep -v '^/var/lib/dpkg/info/radarscene\.' >"$work/paths.gone"
others=$(while read -r path; do
    grep -qxF "$path" "$work/paths.before" || in_root dpkg -S "$path" >/dev/null 2>&1 &&
        echo "$path"
done <"$work/paths.gone" | tr '\n' ' ')
e2e_expect_eq "paths of others that went with the purge" "$others" ""
e2e_expect_eq "paths of ours that are left" \
    "$(grep -i radarscene "$work/paths.purged" | tr '\n' ' ')" ""
left=$(while read -r path; do [ -d "$root$path" ] || [ ! -e "$root$path" ] || echo "$path"; done \
    <"$work/listed")
e2e_expect_eq "files of the package that are left" "$left" ""
apt_in_root autoclean >/dev/null 2>&1

printf 'build: %s packages for the Build-Depends in %s s, dpkg-buildpackage %s s\n' \
    "$build_deps" "$build_deps_time" "$build_time" | tee "$out/figures.txt"
printf 'packages pulled: %s (besides radarscene)\ninstall: %s s\npurge: %s s\n' \
    "$pulled" "$install_time" "$purge_time" | tee -a "$out/figures.txt"
grep -E '^Need to get' "$work/install.log" >>"$out/figures.txt"
e2e_finish

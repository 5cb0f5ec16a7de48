#!/usr/bin/env bash
# scripts/setup where a package is missing and cannot be installed from here: run by a user
# without root, once where there is no sudo and once where sudo asks for a password. Both times
# it names the package and the one apt-get line that installs it, and exits with 1; sudo itself
# is never asked to install (it would fail with its own message, or wait for a password).
#   setup_without_root.sh SOURCE_DIR
# Needs root to create the user; elsewhere it is skipped (exit code 77).
set -uo pipefail
source=$1
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root to create a user"; exit 77; }
work=$(mktemp -d)
chmod 755 "$work"
user=rs-setup-$$
useradd --no-create-home --home-dir "$work" --shell /bin/sh "$user" || exit 1
trap 'userdel "$user"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL (setup_without_root): $*"; failures=$((failures + 1)); }
ok() { echo "ok (setup_without_root): $*"; }

# The script is run from a copy the user can read: the clone may lie where it cannot (/root is
# mode 0700).
mkdir "$work/scripts"
cp "$source/scripts/setup" "$work/scripts/setup"
chmod 755 "$work/scripts/setup"

# dpkg-query as on a machine where libgtest-dev is not installed.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'QUERY'
#!/bin/sh
for a; do [ "$a" = libgtest-dev ] && exit 1; done
exec /usr/bin/dpkg-query "$@"
QUERY
chmod 755 "$work/bin/dpkg-query"
# A PATH without sudo: only the commands the script runs.
mkdir "$work/nosudo"
for tool in bash env grep id; do ln -s "$(command -v "$tool")" "$work/nosudo/$tool"; done
ln -s "$work/bin/dpkg-query" "$work/nosudo/dpkg-query"

expect_refusal() {
    local what=$1 path=$2 reason=$3 status
    runuser -u "$user" -- env -i PATH="$path" HOME="$work" "$work/scripts/setup" --tests \
        </dev/null >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 1 ] && ok "$what: exit code 1" || fail "$what: exit code $status, want 1"
    local want="radarscene setup: these packages are missing: libgtest-dev
radarscene setup: $reason
Install them as root with:
  apt-get install --no-install-recommends libgtest-dev"
    [ "$(cat "$work/err")" = "$want" ] && ok "$what: names the package and the apt-get line" ||
        fail "$what: standard error is '$(cat "$work/err")', want '$want'"
    [ ! -s "$work/out" ] || fail "$what: standard output is '$(cat "$work/out")'"
}

expect_refusal "no sudo" "$work/nosudo" "not root, and there is no sudo"
command -v sudo >/dev/null || fail "sudo is not installed (scripts/setup --tests installs it)"
expect_refusal "sudo asks for a password" "$work/bin:/usr/bin:/bin" \
    "not root, and sudo cannot be used without a password"

[ "$failures" -eq 0 ]

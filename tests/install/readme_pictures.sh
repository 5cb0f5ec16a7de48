#!/usr/bin/env bash
# Every picture the README shows is in the repository: a file that git tracks, so that every
# clone shows it (a picture that only exists in one's own checkout, or that .gitignore hides, is
# missing everywhere else).
#   readme_pictures.sh SOURCE_DIR
set -uo pipefail
source=$1
failures=0
fail() { echo "FAIL (readme_pictures): $*"; failures=$((failures + 1)); }
ok() { echo "ok (readme_pictures): $*"; }

git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || {
    echo "skipped: $source is not a git checkout"
    exit 77
}
# Markdown images, ![text](path), whose text may run over several lines; pictures elsewhere on
# the web are not the repository's.
mapfile -t pictures < <(grep -ozP '!\[[^]]*\]\(\K[^)\s]+' "$source/README.md" | tr '\0' '\n' |
    grep -v '^[a-z]*://')
[ "${#pictures[@]}" -gt 0 ] || fail "the README shows no picture"
for picture in "${pictures[@]}"; do
    if git -C "$source" ls-files --error-unmatch -- "$picture" >/dev/null 2>&1; then
        ok "$picture is tracked"
    else
        fail "$picture is shown by the README but not tracked by git"
    fi
    identify "$source/$picture" >/dev/null 2>&1 && ok "$picture is a picture" ||
        fail "$picture cannot be read as a picture"
done
[ "$failures" -eq 0 ]

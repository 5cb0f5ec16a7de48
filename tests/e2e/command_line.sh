#!/usr/bin/env bash
# The command line without a display: help, version, usage errors, and no display at all.
#   command_line.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
unset DISPLAY WAYLAND_DISPLAY

# Runs the program with the given arguments; $status is its exit code.
run() {
    "$program" "$@" >"$E2E_WORK/out" 2>"$E2E_WORK/err"
    status=$?
    e2e_check_stderr "$E2E_WORK/err"
}

for help in --help -h; do
    run "$help"
    e2e_expect_eq "$help exit code" "$status" 0
    e2e_expect_eq "$help shows the usage" "$(head -1 "$E2E_WORK/out" | cut -d' ' -f1-2)" \
        "Usage: radarscene"
done

e2e_expect_eq "--help ends with where to report bugs and the home page" \
    "$(tail -2 "$E2E_WORK/out")" "Report bugs to: <https://example.com/radarscene/issues>
RadarScene home page: <https://example.com/radarscene>"

# --version, also shortened as far as it stays unambiguous.
for version in --version --vers --v; do
    run "$version"
    e2e_expect_eq "$version exit code" "$status" 0
    e2e_expect_eq "$version" "$(cat "$E2E_WORK/out")" "radarscene 1.0.0.1
Copyright (C) 2026 the RadarScene authors
License: none granted yet."
done

# A usage error: two lines on standard error, nothing on standard output, exit code 2.
expect_usage_error() {
    local what=$1 message=$2
    shift 2
    run "$@"
    e2e_expect_eq "$what: exit code" "$status" 2
    e2e_expect_eq "$what: nothing on standard output" "$(cat "$E2E_WORK/out")" ""
    e2e_expect_eq "$what: message" "$(cat "$E2E_WORK/err")" \
        "radarscene: $message"$'\n'"Try 'radarscene --help'."
}
expect_usage_error "unknown option" "unknown option '-x'" -x
expect_usage_error "both modes" "--windowed and --fullscreen exclude each other" \
    --windowed --fullscreen
expect_usage_error "argument after --" "unexpected argument '--fps'" -- --fps
expect_usage_error "ambiguous abbreviation" \
    "option '--f' is ambiguous; possibilities: '--fullscreen' '--fps'" --f
expect_usage_error "argument to an option" "option '--info' doesn't allow an argument" --inf=1

# No display at all, and a display nobody serves: one line, exit code 1. Abbreviated options
# get that far too.
run --windowe
e2e_expect_eq "no display: exit code" "$status" 1
e2e_expect_eq "no display: message" "$(cat "$E2E_WORK/err")" \
    "radarscene: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"
run --info
e2e_expect_eq "--info without a display: exit code" "$status" 1

display=":$(e2e_free_display 1000)"
DISPLAY=$display run --windowed
e2e_expect_eq "no server: exit code" "$status" 1
e2e_expect_eq "no server: message" "$(cat "$E2E_WORK/err")" "radarscene: cannot open display '$display'"
XDG_RUNTIME_DIR=$E2E_WORK WAYLAND_DISPLAY=nobody run --windowed
e2e_expect_eq "no Wayland compositor: exit code" "$status" 1
e2e_expect_eq "no Wayland compositor: message" "$(cat "$E2E_WORK/err")" \
    "radarscene: cannot open Wayland display 'nobody'"

# --info on a display: the renderer, the video driver and the signature's font.
e2e_start_display 1024x768
run --info
e2e_expect_eq "--info exit code" "$status" 0
e2e_expect_eq "--info keys" "$(cut -d: -f1 "$E2E_WORK/out" | tr '\n' ,)" \
    "OpenGL renderer,OpenGL version,OpenGL vendor,Video driver,Title and box font,Signature font,"
e2e_expect_eq "--info video driver" "$(sed -n 's/^Video driver: //p' "$E2E_WORK/out")" x11
grep -q '^OpenGL renderer: .\+' "$E2E_WORK/out" && e2e_pass "--info names the renderer" ||
    e2e_fail "--info names no renderer"
e2e_finish

# Shared steps of the controls' end-to-end tests; source it after lib.sh.

# Starts the program windowed, dismisses the start hint and waits for the main window and its
# frames; its id is E2E_MAIN. Ends the test when a step fails.
controls_start() {
    local hint
    e2e_start "$1" --windowed
    hint=$(e2e_wait_dialog "$E2E_PID") || { e2e_fail "no start hint"; e2e_finish; }
    e2e_key "$hint" Return
    E2E_MAIN=$(e2e_wait_main "$E2E_PID") || { e2e_fail "no main window"; e2e_finish; }
    e2e_wait_frames "$E2E_MAIN" || { e2e_fail "no frames drawn in the main window"; e2e_finish; }
}

# Number of pixels that differ by more than a little between images $1 and $2 in area $3.
changed_pixels() {
    local out
    out=$(compare -metric AE -fuzz 5% -crop "$3" "$1" "$2" null: 2>&1)
    echo "${out%% *}"
}

# Fails check $1 unless the number $2 is at least $3.
expect_at_least() {
    if [ "$2" -ge "$3" ] 2>/dev/null; then
        e2e_pass "$1 ($2)"
    else
        e2e_fail "$1: got '$2', want at least $3"
    fi
}

# Fails check $1 unless the number $2 is at most $3.
expect_at_most() {
    if [ "$2" -le "$3" ] 2>/dev/null; then
        e2e_pass "$1 ($2)"
    else
        e2e_fail "$1: got '$2', want at most $3"
    fi
}

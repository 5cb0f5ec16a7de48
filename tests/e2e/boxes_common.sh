# Checks shared by the end-to-end tests of boxes, focus and close requests; source it after
# lib.sh.

# The top-level windows of the display that are mapped, one id a line.
mapped_windows() {
    local id
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        e2e_is_viewable "$id" && echo "$id"
    done
}

# Sends signal $1 to the program (E2E_PID), which waits at the moment named $2, and checks that
# it ends by that signal (status 128 + its number) within a generous time, leaves no window behind and reports nothing
# wrong on standard error.
expect_signal_ends() {
    local name="SIG$1 $2"
    kill -s "$1" "$E2E_PID"
    e2e_wait_exit "$E2E_PID" 30
    e2e_expect_eq "$name: exit status" "$?" $((128 + $(kill -l "$1")))
    e2e_expect_eq "$name: windows left" "$(mapped_windows)" ""
    e2e_expect_clean_stderr "$name"
}

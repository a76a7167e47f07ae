# Helpers for the end-to-end tests: a private tmux server per test run, a
# plain shell in an 80 x 25 (or any) window, and bounded waits that poll the
# pane instead of sleeping.
# Usage: source this file with ORBITRY set to the program's path.

export LC_ALL=C.UTF-8
SOCKET="orbitry-e2e-$$-$RANDOM"
TIMEOUT_S="${TIMEOUT_S:-10}"
PROBE="$(dirname "$ORBITRY")/orbitry_terminal_probe"

t() { tmux -L "$SOCKET" -f /dev/null "$@"; }
cleanup() { t kill-server 2>/dev/null || true; }
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- pane:" >&2
    t capture-pane -p -t main 2>/dev/null >&2 || true
    exit 1
}

# start_shell WIDTH HEIGHT: a detached session with a bare shell and prompt "$ ".
start_shell() {
    t new-session -d -s main -x "$1" -y "$2" \
        "env -i PATH=\"$PATH\" HOME=\"${HOME:-/tmp}\" LC_ALL=C.UTF-8 TERM=tmux-256color PS1='$ ' bash --norc --noprofile"
    wait_for_text '^\$' || fail "no shell prompt"
}

pane() { t capture-pane -p -t main; }
flag() { t display-message -p -t main "#{$1}"; }

# wait_until COMMAND...: polls until the command succeeds, at most TIMEOUT_S.
wait_until() {
    local deadline=$((SECONDS + TIMEOUT_S))
    while ! "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}
has_text() { pane | grep -qE -- "$1"; }
wait_for_text() { wait_until has_text "$1"; }
flag_is() { [ "$(flag "$1")" = "$2" ]; }
wait_for_flag() { wait_until flag_is "$1" "$2"; }

# Row ROW (1-based) of the pane, columns FROM..TO (characters, not bytes).
row_text() {
    local line
    line="$(pane | sed -n "${1}p")"
    printf '%s' "${line:$(($2 - 1)):$(($3 - $2 + 1))}"
}
# Whether row ROW shows TEXT from column COL.
row_is() { [ "$(row_text "$1" "$2" $(($2 + ${#3} - 1)))" = "$3" ]; }
# Whether row ROW shows TEXT in the highlight's colours (light grey on black).
is_highlighted() {
    local line
    line="$(t capture-pane -p -e -t main -S $(($1 - 1)) -E $(($1 - 1)))"
    [[ "$line" == *"40m$2"* ]]
}

# type_line TEXT: types a shell command and Enter.
type_line() { t send-keys -t main -l "$1"; t send-keys -t main Enter; }

# The terminal as the program found it: termios, main screen, cursor shown,
# mouse reporting off, autowrap on.
expect_restored() {
    wait_for_flag alternate_on 0 || fail "still on the alternate screen ($1)"
    for f in mouse_any_flag mouse_button_flag mouse_standard_flag mouse_sgr_flag; do
        flag_is "$f" 0 || fail "$f still on ($1)"
    done
    flag_is cursor_flag 1 || fail "cursor still hidden ($1)"
    flag_is wrap_flag 1 || fail "autowrap still off ($1)"
}

# expect_taken_over: alternate screen, mouse reporting, autowrap off, no cursor.
expect_taken_over() {
    wait_for_flag alternate_on 1 || fail "program did not take the terminal ($1)"
    wait_for_flag mouse_sgr_flag 1 || fail "no SGR mouse reporting ($1)"
    flag_is mouse_any_flag 1 || fail "no motion reporting ($1)"
    flag_is wrap_flag 0 || fail "autowrap still on ($1)"
    flag_is cursor_flag 0 || fail "cursor shown ($1)"
}

# run_marked COMMAND: runs it from the shell after saving the terminal
# settings; when it ends the shell prints "status=N same-stty|changed-stty".
run_marked() {
    type_line "echo before-run; s=\$(stty -g); $1; r=\$?; [ \"\$s\" = \"\$(stty -g)\" ] && m=same-stty || m=changed-stty; echo status=\$r \$m"
}

# The title screen and the main menu at their places, first item highlighted
# unless ITEM_ROW says otherwise.
expect_title_screen() {
    wait_until row_is 3 29 "Orbitry for VGA Planets v3.0" || fail "title line not at row 3, column 29"
    [ "$(row_text 2 13 13)" = "┌" ] && [ "$(row_text 5 71 71)" = "┘" ] || fail "title window frame not at rows 2-5, columns 13-71"
    [ "$(row_text 11 22 22)" = "╒" ] && [ "$(row_text 20 51 51)" = "╛" ] || fail "menu frame not at rows 11-20, columns 22-51"
    [ "$(row_text 14 23 46)" = "Starship Builder Utility" ] || fail "first item not at row 14, column 23"
    [ "$(row_text 19 23 26)" = "Exit" ] || fail "Exit not at row 19"
}

# Sends one key by tmux key name and waits until row ROW is highlighted with TEXT.
key_until_highlighted() {
    t send-keys -t main "$1"
    wait_until is_highlighted "$2" "$3" || fail "after $1, row $2 does not highlight $3"
}

# start_on_title_screen: the program started from a plain 80 x 25 shell,
# the terminal taken over and the title screen and menu shown.
start_on_title_screen() {
    start_shell 80 25
    run_marked "$ORBITRY"
    expect_taken_over "start"
    expect_title_screen
}

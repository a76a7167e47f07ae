# Helpers for the end-to-end tests: a private tmux server per test run, a
# plain shell in an 80 x 25 (or any) window, and bounded waits that poll the
# pane instead of sleeping.
# Usage: source this file with ORBITRY set to the program's path.

SOCKET="orbitry-e2e-$$-$RANDOM"
TIMEOUT_S="${TIMEOUT_S:-10}"
SOURCE_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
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
        "env -i PATH=\"$PATH\" HOME=\"${HOME:-/tmp}\" TERM=tmux-256color PS1='$ ' bash --norc --noprofile"
    wait_for_text '^\$ ' || fail "no shell prompt"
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

# Row ROW (1-based) of the pane, columns FROM..TO.
row_text() { pane | sed -n "${1}p" | cut -c"$2-$3"; }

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

# Whether the main menu has landed (until then MAINMENU waits for one key).
menu_present() { ! grep -q "^// Placeholder" "$SOURCE_DIR/shell/mainmenu.cpp"; }

# run_marked COMMAND: runs it from the shell after saving the terminal
# settings; when it ends the shell prints "status=N same-stty|changed-stty".
run_marked() {
    type_line "echo before-run; s=\$(stty -g); $1; r=\$?; [ \"\$s\" = \"\$(stty -g)\" ] && m=same-stty || m=changed-stty; echo status=\$r \$m"
}

# Helpers for the Windows edition's end-to-end tests in a tmux pane: the
# terminal edition's tmux helpers (a private server, bounded waits, rows read
# back), plus running a program under wine and reading the highlight as
# wine's console draws it.
# Usage: set ORBITRY to orbitry.exe, then source this file.

TIMEOUT_S="${TIMEOUT_S:-20}"
# shellcheck source=../../e2e/lib/tmux.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib/tmux.bash"
# shellcheck source=wine.bash
source "$(dirname "${BASH_SOURCE[0]}")/wine.bash"
CONSOLE_PROBE="$(dirname "$ORBITRY")/console_probe.exe"

# A wine of our own unless the caller (run.sh) made one.
if [ -z "${WINEPREFIX:-}" ]; then
    start_wine
    trap 'cleanup; stop_wine' EXIT
fi

EDITION_PROBE="$(dirname "$ORBITRY")/edition_probe.exe"

# run_probed [PROGRAM [ARG]]: starts PROGRAM (orbitry.exe by default) from
# the pane's shell under the console probe, which prints "status=N
# same-console" (or what changed) when it ends. Wine writes the pane in the
# locale's character set, so the locale is UTF-8. Wine's console in a tmux
# pane keeps the program's last screen when the program's screen buffer
# goes (the standard output handle follows the active buffer), and the
# probe's line comes on the line the program opened below it.
run_probed() {
    type_line "clear; env LC_ALL=C.UTF-8 WINEPREFIX='$WINEPREFIX' WINEDEBUG=-all '$WINE' '$CONSOLE_PROBE' '${1:-$ORBITRY}' ${2:-}"
}

# Whether row ROW shows TEXT on a black background, as the highlight is
# (wine's console writes light grey on black as the default colours).
wine_highlighted() {
    local line before
    line="$(t capture-pane -p -e -t main -S $(($1 - 1)) -E $(($1 - 1)))"
    [[ "$line" == *"$2"* ]] || return 1
    before="${line%%"$2"*}"
    [[ "$(grep -o $'\e''\[4[0-9]m' <<<"$before" | tail -n 1)" =~ 4[09]m ]]
}

# key_to ROW TEXT KEY...: sends the keys and waits until ROW highlights TEXT.
key_to() {
    local row=$1 text=$2
    shift 2
    t send-keys -t main "$@"
    wait_until wine_highlighted "$row" "$text" || fail "after $*, row $row does not highlight \"$text\""
}

# at ROW COL TEXT: waits until TEXT stands at ROW, COL.
at() { wait_until row_is "$1" "$2" "$3" || fail "\"$3\" not at row $1, column $2; there: \"$(row_text "$1" "$2" $(($2 + ${#3} - 1)))\""; }

# answer TEXT: the characters of an answer, then Enter.
answer() { t send-keys -t main -l "$1"; t send-keys -t main Enter; }

# below_the_screen TEXT: whether the last row that matches TEXT (an extended
# regular expression) stands below every row showing a window's frame: what
# the shell printed after the program is below the program's last screen
# (which wine's console leaves on the terminal), not written over it.
below_the_screen() {
    local text_row frame_row
    text_row="$(pane | grep -nE -- "$1" | tail -n 1 | cut -d: -f1)"
    frame_row="$(pane | grep -n '[─│┌┐└┘╒╕╘╛═]' | tail -n 1 | cut -d: -f1)"
    [ -n "$text_row" ] && [ "${frame_row:-0}" -lt "$text_row" ]
}

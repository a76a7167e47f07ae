#!/usr/bin/env bash
# A window smaller than 80 x 25 shows one centred notice naming the size
# needed and the size it has, and the program waits; once the window is large
# enough the whole screen comes back, at the top left of a larger window with
# nothing elsewhere, and no cell of the notice is left over.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/tmux.bash"

notice() { echo "Orbitry needs a terminal of 80 x 25, this one is $1 x $2"; }
expect_notice() {
    local text row col
    text="$(notice "$1" "$2")"
    row=$((($2 + 1) / 2))
    col=$((($1 - ${#text}) / 2 + 1))
    wait_until row_is "$row" "$col" "$text" ||
        fail "no centred notice for $1 x $2"
    [ "$(pane | grep -cv '^ *$')" -eq 1 ] || fail "more than the notice on the screen at $1 x $2"
}

start_shell 70 20
run_marked "$ORBITRY"
expect_notice 70 20

t resize-window -t main -x 80 -y 25
expect_title_screen
has_text "needs a terminal" && fail "notice left over at 80 x 25"

t resize-window -t main -x 100 -y 30
wait_until flag_is window_width 100
expect_title_screen
while IFS= read -r line; do
    [[ "${line:80}" == *[^\ ]* ]] && fail "cells drawn right of column 80"
done < <(pane)
[ "$(pane | sed -n '26,30p' | grep -c '[^ ]')" -eq 0 ] || fail "cells drawn below row 25"

t resize-window -t main -x 60 -y 15
expect_notice 60 15
t send-keys -t main Down   # dropped while the program waits for room

t resize-window -t main -x 80 -y 25
expect_title_screen
is_highlighted 14 "Starship Builder Utility" || fail "screen not as it was after growing again"
t send-keys -t main Down
wait_until is_highlighted 15 "Planetary Tax Utility" || fail "keys not read after growing again"
t send-keys -t main Down Down Down Down Enter
wait_for_text "^status=0 same-stty$" || fail "Exit after resizes: status not 0"
expect_restored "Exit after resizes"
echo "resize: ok"

#!/usr/bin/env bash
# The mouse through a real terminal: SGR and X10 reports (as a terminal sends
# them) move the main menu's highlight to the item clicked, and a click on the
# highlighted "Exit" ends the program.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/tmux.bash"

x10_click() {  # x10_click ROW COL: a left press in the X10 form
    t send-keys -t main -l $'\e[M '"$(printf "\\x$(printf %x $((32 + $2)))\\x$(printf %x $((32 + $1)))")"
}

start_shell 80 25
run_marked "$ORBITRY"
expect_title_screen
t send-keys -t main -l $'\e[<35;30;17M'                   # motion only
t send-keys -t main -l $'\e[<0;30;17M\e[<0;30;17m'        # press and release
wait_until is_highlighted 17 "XY Distance Calculator" || fail "SGR click did not move the highlight"
x10_click 16 30
wait_until is_highlighted 16 "Planetary Defense Utility" || fail "X10 click did not move the highlight"
t send-keys -t main -l $'\e[<0;24;19M\e[<0;24;19m'
wait_until is_highlighted 19 "Exit" || fail "click on Exit did not move the highlight"
t send-keys -t main -l $'\e[<0;24;19M\e[<0;24;19m'
wait_for_text "^status=0 same-stty$" || fail "click on the highlighted Exit did not end the program"
expect_restored "mouse Exit"
echo "mouse: ok"

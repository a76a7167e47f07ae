#!/usr/bin/env bash
# orbitry in an 80 x 25 tmux window: the terminal is taken over, the title
# screen and the main menu stand at their places, Down moves the highlight,
# About and back, and "Exit" ends with status 0 and the shell's screen and
# settings restored.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/tmux.bash"

start_shell 80 25
run_marked "$ORBITRY"
expect_taken_over "start"
expect_title_screen
is_highlighted 14 "Starship Builder Utility" || fail "first item not highlighted at start"

key_until_highlighted Down 15 "Planetary Tax Utility"
is_highlighted 14 "Starship Builder Utility" && fail "old highlight left behind"
key_until_highlighted Down 16 "Planetary Defense Utility"
key_until_highlighted Down 17 "XY Distance Calculator"
key_until_highlighted Down 18 "About Orbitry"

t send-keys -t main Enter
wait_until row_is 17 20 "Press any key to continue..." || fail "About screen not shown"
[ "$(row_text 8 20 64)" = "Orbitry is a collection of utilities designed" ] || fail "About text not at row 8"
t send-keys -t main x
expect_title_screen
wait_until is_highlighted 18 "About Orbitry" || fail "menu did not reopen on About Orbitry"

key_until_highlighted Down 19 "Exit"
t send-keys -t main Enter
wait_for_text "^status=0 same-stty$" || fail "Exit did not end with status 0 and the settings restored"
expect_restored "Exit"
has_text "^before-run$" || fail "the shell's screen did not come back"
has_text "Orbitry for VGA" && fail "program screen left on the shell's screen"
echo "start_and_exit: ok"

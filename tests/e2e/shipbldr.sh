#!/usr/bin/env bash
# The Starship Builder through the real terminal in an 80 x 25 tmux window:
# from the main menu, build the Nocturne scout with tech 2 throughout and ten
# torpedoes, read its cost, its minerals and its torpedo line where the
# result window shows them, answer No, and leave by Exit with the terminal
# restored.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/tmux.bash"

# step ROW COL TEXT KEY...: wait until TEXT stands at ROW, COL, then send the keys.
step() {
    local row=$1 col=$2 text=$3
    shift 3
    wait_until row_is "$row" "$col" "$text" || fail "\"$text\" never stood at row $row, column $col"
    t send-keys -t main "$@"
}

start_shell 80 25
run_marked "$ORBITRY"
expect_taken_over "start"
expect_title_screen
t send-keys -t main Enter

step 5 12 "Solar Federation" Enter          # the race list at "2:12"
step 5 23 "Nocturne Class Scout" Down       # the hull list at "1:23"
wait_until is_highlighted 5 "Nocturne Class Scout" || fail "Down did not reach the Nocturne"
t send-keys -t main Enter
step 3 23 "Select Engine Tech" Enter        # each tech list opens on level 2
step 3 23 "Select Beam Weapons Tech" Enter
step 3 23 "Select Torpedos Tech" Enter

# The two prompts with their question marks: typing starts in columns 73 and 39.
step 8 11 "Would like to build Torps. for your Torpedo Launcher (y/n) =? " y
wait_until row_is 8 73 "y" || fail "the answer is not typed in column 73"
t send-keys -t main Enter
step 9 11 "number of Torps. to build=? " 1 0
wait_until row_is 9 39 "10" || fail "the count is not typed in column 39"
t send-keys -t main Enter

wait_until row_is 18 5 "Press any key to continue..." || fail "no result screen"
row_is 2 27 "[The Ship]" || fail "result window title not at row 2"
row_is 3 5 "Cost of Ship is             = 100 MC." || fail "wrong cost line"
row_is 4 5 "Amount of Tritanium Needed  = 65 " || fail "wrong Tritanium line"
row_is 5 5 "Amount of Duranium Needed   = 31 " || fail "wrong Duranium line"
row_is 6 5 "Amount of Molybodium Needed = 8 " || fail "wrong Molybdenum line"
row_is 7 5 "Ship Name : Nocturne Class Scout" || fail "wrong hull name line"
row_is 15 5 "Torpedo tubes : 2  Proton Torp" || fail "wrong tubes line"
row_is 17 5 " 10 torpedo(s) were built at a cost of  20  MC." || fail "wrong torpedo line"
row_is 8 73 "y" || fail "the torpedo window's answer is gone from column 73"

t send-keys -t main Space
step 8 48 "Check Another Ship ?" Enter      # "No" is highlighted at first
expect_title_screen
wait_until is_highlighted 14 "Starship Builder Utility" || fail "menu did not reopen on the builder"

key_until_highlighted Up 19 "Exit"
t send-keys -t main Enter
wait_for_text "^status=0 same-stty$" || fail "Exit did not end with status 0 and the settings restored"
expect_restored "Exit"
echo "shipbldr: ok, the Nocturne Class Scout costs 100 MC"

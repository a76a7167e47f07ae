#!/usr/bin/env bash
# orbitry in an 80 x 25 tmux window, through the real terminal: one planet
# for the Planetary Tax Utility, one for the Planetary Defense Utility and one
# trip for the XY Distance Calculator, each chosen from the main menu, typed
# at its prompts and read back row by row; the menu reopens on the utility
# left, and "Exit" ends with status 0 and the terminal restored.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/tmux.bash"

keys() { t send-keys -t main "$@"; }
# typed TEXT: the characters of an answer, then Enter.
typed() { t send-keys -t main -l "$1"; t send-keys -t main Enter; }
# prompt ROW COL TEXT: waits until the prompt stands there.
prompt() { wait_until row_is "$1" "$2" "$3" || fail "prompt \"$3\" not at row $1, column $2"; }
# expect_row ROW COL TEXT: the row shows TEXT from COL.
expect_row() { row_is "$1" "$2" "$3" || fail "row $1 should show \"$3\" from column $2, not \"$(row_text "$1" "$2" $(($2 + ${#3} - 1)))\""; }
# results LAST_ROW: waits for the results window's last line.
results() { wait_until row_is "$1" 5 "Press any key to continue..." || fail "no results ending on row $1"; }
# leave QUESTION: any key, then "No" (highlighted first) in the question box.
leave() {
    keys Space
    wait_for_text "$1" || fail "question \"$1\" not shown"
    keys Enter
    expect_title_screen
}

start_shell 80 25
run_marked "$ORBITRY"
expect_taken_over "start"
expect_title_screen

# --- Planetary Tax Utility --------------------------------------------------------
key_until_highlighted Down 15 "Planetary Tax Utility"
keys Enter
prompt 5 20 "Tax Rate Imposed = "
typed 10
prompt 6 20 "Native Population on Planet = "
typed 1000000
prompt 7 20 "Colonists On The Planet = "
typed 10000
# The government list at 2:12 (items from row 5), the race list at 7:25
# (items from row 10), opening on the government's number.
wait_until is_highlighted 5 "Anarchy" || fail "government list not open on Anarchy"
for item in "Pre-Tribal:6" "Early Tribal:7" "Tribal:8" "Fuedal:9" "Monarchy:10"; do
    key_until_highlighted Down "${item##*:}" "${item%:*}"
done
keys Enter
wait_until is_highlighted 15 "Insectoid" || fail "race list not open on item 6"
for item in "Amorphous:14" "Avian:13" "Reptilian:12" "Bovinoid:11" "Humanoid:10"; do
    key_until_highlighted Up "${item##*:}" "${item%:*}"
done
keys Enter
results 18
expect_row 6 27 "[Planet Results]"
expect_row 8 5 "  1,000,000 Humanoid Natives."
expect_row 9 5 "     10,000 Colonists."
expect_row 10 5 "The Goverment is Monarchy"
expect_row 11 5 "Max amount of tax collected @ % 10 is =  120 "
expect_row 12 5 "Amount collected now is = 100 due to the Number of Colonists"
expect_row 13 20 "You Need    2,000 more Colonists."
expect_row 14 5 "Max Tax Collected at %5  is= 60 "
expect_row 15 5 "Max Tax Collected at %7  is= 84 "
expect_row 16 5 "Max Tax Collected at %10 is= 120 "
leave "Check Another Planet ?"
wait_until is_highlighted 15 "Planetary Tax Utility" || fail "menu did not reopen on the tax utility"

# --- Planetary Defense Utility -------------------------------------------------------
key_until_highlighted Down 16 "Planetary Defense Utility"
keys Enter
prompt 5 20 "Defensive Outposts on Planet = "
typed 18
prompt 6 20 "Starbase Defenses ( 0 for no Star Base) = "
typed 50
prompt 7 20 "Beam Tech Level On Star Base = "
typed 5
prompt 8 20 "Fighters on Star Base = "
typed 20
results 19
expect_row 13 27 "[Planet Defenses]"
expect_row 14 5 "Total Beam Tech Level is = 5 "
expect_row 15 5 "Total Number of Defensive Beams = 5 "
expect_row 16 5 "Total Number of Fighters = 24  of Which  4  are Regenerated."
expect_row 17 5 "The planet has shield equal to that of a 168 KT ship"
leave "Check Another Planet ?"
wait_until is_highlighted 16 "Planetary Defense Utility" || fail "menu did not reopen on the defence utility"

# --- XY Distance Calculator -------------------------------------------------------------
key_until_highlighted Down 17 "XY Distance Calculator"
keys Enter
prompt 5 20 "Starting Planet X Cord. ="
typed 0
prompt 6 20 "Starting Planet Y Cord. ="
typed 0
prompt 7 20 "Ending Planet X Cord. ="
typed 100
prompt 8 20 "Ending Planet Y Cord. ="
typed 0
prompt 9 20 "Warp Speed Desired ="
typed 9
prompt 10 20 "Do you have Gravitonic Accelerators? (y/n) "
typed n
results 20
expect_row 5 25 "[Distances & Times]"
expect_row 6 5 "Time Needed (in Theory)= 1.234568 "
expect_row 7 5 "Time Needed (Actually)= 2 "
expect_row 8 5 "Distance Travelled = 100 "
expect_row 10 5 "At Warp 1 , The Time Needed is = 100 "
expect_row 18 5 "At Warp 9 , The Time Needed is = 2 "
leave "Check Another Distance ?"
wait_until is_highlighted 17 "XY Distance Calculator" || fail "menu did not reopen on the distance calculator"

# --- Exit -------------------------------------------------------------------------------
key_until_highlighted Down 18 "About Orbitry"
key_until_highlighted Down 19 "Exit"
keys Enter
wait_for_text "^status=0 same-stty$" || fail "Exit did not end with status 0 and the settings restored"
expect_restored "Exit"
echo "calcs: ok"

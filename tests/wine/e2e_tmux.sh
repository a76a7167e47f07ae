#!/usr/bin/env bash
# orbitry.exe under wine without a console (one line, status 1), then in an
# 80 x 25 tmux pane, driven by keys: the title screen and the menu, Esc, one
# case of each calculator typed (with Home and End in the line editor) and
# read back to the character, F1 and F12 leaving the About screen, "Exit"
# with status 0 and Ctrl+C with status 130, and (through the terminal
# edition's probe) "Illegal function call" and another error with status 1
# and their message after the console is back; each run with the console
# given back as it was.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/console.bash"

# prompts ROW:PROMPT:ANSWER...: each prompt of a calculator's input window
# (from column 20) in turn, answered as it shows.
prompts() {
    local p row text value
    for p in "$@"; do
        IFS=: read -r row text value <<<"$p"
        at "$row" 20 "$text"
        answer "$value"
    done
}

# leave QUESTION: any key ends the results, then "No" (highlighted first)
# answers the closing question and the title screen comes back.
leave() {
    t send-keys -t main Space
    wait_for_text "$1" || fail "no closing question \"$1\""
    t send-keys -t main Enter
    expect_title_screen
}

# Without a console (input and output redirected): one line, status 1.
out="$(mktemp)"
"$WINE" "$ORBITRY" </dev/null >"$out" 2>"$out.err"
[ $? -eq 1 ] || fail "no console: status not 1"
[ ! -s "$out" ] && [ "$(wc -l <"$out.err")" -eq 1 ] || fail "no console: not one line on standard error alone"
rm -f "$out" "$out.err"

start_shell 80 25
t0=$(date +%s%N)
run_probed
expect_title_screen
echo "figure: start-up to the first frame under wine: $((($(date +%s%N) - t0) / 1000000)) ms"
wait_until wine_highlighted 14 "Starship Builder Utility" || fail "first item not highlighted"

# Esc cancels the menu, which opens again on the first item.
key_to 16 "Planetary Defense Utility" Down Down
key_to 14 "Starship Builder Utility" Escape

# --- Starship Builder ----------------------------------------------------------
t send-keys -t main Enter
at 5 12 "Solar Federation"
t send-keys -t main Enter
at 5 23 "Nocturne Class Scout"
key_to 5 "Nocturne Class Scout" Down
t send-keys -t main Enter
for list in "Select Engine Tech" "Select Beam Weapons Tech" "Select Torpedos Tech"; do
    at 3 23 "$list"
    t send-keys -t main Enter
done
at 8 11 "Would like to build Torps. for your Torpedo Launcher (y/n) =? "
answer y
at 9 11 "number of Torps. to build=? "
answer 10
at 18 5 "Press any key to continue..."
at 3 5 "Cost of Ship is             = 100 MC."
at 4 5 "Amount of Tritanium Needed  = 65 "
at 5 5 "Amount of Duranium Needed   = 31 "
at 6 5 "Amount of Molybodium Needed = 8 "
at 7 5 "Ship Name : Nocturne Class Scout"
at 15 5 "Torpedo tubes : 2  Proton Torp"
at 17 5 " 10 torpedo(s) were built at a cost of  20  MC."
t send-keys -t main Space
at 8 48 "Check Another Ship ?"
t send-keys -t main Enter
expect_title_screen
wait_until wine_highlighted 14 "Starship Builder Utility" || fail "menu did not reopen on the builder"

# --- Planetary Tax Utility --------------------------------------------------------
key_to 15 "Planetary Tax Utility" Down
t send-keys -t main Enter
# Home and End in the line editor, sent as a terminal in its normal cursor
# mode sends them (wine decodes ESC [ H and ESC [ F, not tmux's ESC [ 1 ~ and
# ESC [ 4 ~): "1", Home, End, "0" is 10; "000000", Home, "1" is 1000000.
home=$'\e[H' end=$'\e[F'
at 5 20 "Tax Rate Imposed = "
t send-keys -t main -l "1$home$end"
t send-keys -t main -l 0
at 5 39 "10"
t send-keys -t main Enter
at 6 20 "Native Population on Planet = "
t send-keys -t main -l "000000$home"
t send-keys -t main -l 1
at 6 50 "1000000"
t send-keys -t main Enter
prompts "7:Colonists On The Planet = :10000"
wait_until wine_highlighted 5 "Anarchy" || fail "government list not open on Anarchy"
key_to 10 "Monarchy" Down Down Down Down Down
t send-keys -t main Enter
wait_until wine_highlighted 15 "Insectoid" || fail "race list not open on item 6"
key_to 10 "Humanoid" Up Up Up Up Up
t send-keys -t main Enter
at 18 5 "Press any key to continue..."
at 8 5 "  1,000,000 Humanoid Natives."
at 10 5 "The Goverment is Monarchy"
at 11 5 "Max amount of tax collected @ % 10 is =  120 "
at 12 5 "Amount collected now is = 100 due to the Number of Colonists"
at 13 20 "You Need    2,000 more Colonists."
at 16 5 "Max Tax Collected at %10 is= 120 "
leave "Check Another Planet \?"

# --- Planetary Defense Utility ---------------------------------------------------------
key_to 16 "Planetary Defense Utility" Down
t send-keys -t main Enter
prompts "5:Defensive Outposts on Planet = :18" "6:Starbase Defenses ( 0 for no Star Base) = :50" \
        "7:Beam Tech Level On Star Base = :5" "8:Fighters on Star Base = :20"
at 19 5 "Press any key to continue..."
at 14 5 "Total Beam Tech Level is = 5 "
at 15 5 "Total Number of Defensive Beams = 5 "
at 16 5 "Total Number of Fighters = 24  of Which  4  are Regenerated."
at 17 5 "The planet has shield equal to that of a 168 KT ship"
leave "Check Another Planet \?"

# --- XY Distance Calculator ----------------------------------------------------------------
key_to 17 "XY Distance Calculator" Down
t send-keys -t main Enter
prompts "5:Starting Planet X Cord. =:0" "6:Starting Planet Y Cord. =:0" "7:Ending Planet X Cord. =:100" \
        "8:Ending Planet Y Cord. =:0" "9:Warp Speed Desired =:9" "10:Do you have Gravitonic Accelerators? (y/n) :n"
at 20 5 "Press any key to continue..."
at 6 5 "Time Needed (in Theory)= 1.234568 "
at 7 5 "Time Needed (Actually)= 2 "
at 8 5 "Distance Travelled = 100 "
at 10 5 "At Warp 1 , The Time Needed is = 100 "
at 18 5 "At Warp 9 , The Time Needed is = 2 "
leave "Check Another Distance \?"

# --- About, left by F1 and then by F12 --------------------------------------------------------
for fkey in F1 F12; do
    key_to 18 "About Orbitry" Down
    t send-keys -t main Enter
    at 17 20 "Press any key to continue..."
    t send-keys -t main "$fkey"
    expect_title_screen
    wait_until wine_highlighted 18 "About Orbitry" || fail "$fkey did not end the About screen"
    key_to 17 "XY Distance Calculator" Up
done

# --- Exit, then a run ended by Ctrl+C ------------------------------------------------------------
key_to 19 "Exit" Down Down
t send-keys -t main Enter
wait_for_text "^status=0 same-console$" || fail "Exit: wanted status 0 with the console as it was"
below_the_screen "^status=0 same-console$" || fail "Exit: the shell's next output not below the program's last screen"

run_probed
expect_title_screen
t send-keys -t main C-c
wait_for_text "^status=130 same-console$" || fail "Ctrl+C: wanted status 130 with the console as it was"
below_the_screen "^status=130 same-console$" || fail "Ctrl+C: the shell's next output not below the program's last screen"

# --- Errors: the message after the console is given back, status 1 ----------------------------
for case in "illegal:Illegal function call" "throw:orbitry: probe failure"; do
    run_probed "$EDITION_PROBE" "${case%%:*}"
    wait_for_text "probe ready" || fail "${case%%:*}: the probe did not start"
    t send-keys -t main x
    wait_for_text "^status=1 same-console$" || fail "${case%%:*}: wanted status 1 with the console as it was"
    has_text "^${case#*:}\$" || fail "${case%%:*}: no message \"${case#*:}\" after the run"
done
echo "e2e_tmux: ok"

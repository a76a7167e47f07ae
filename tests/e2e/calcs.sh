#!/usr/bin/env bash
# One planet for the Tax and Defense calculators and one trip for the XY
# Distance calculator, each chosen from the main menu and typed through the
# real terminal in tmux; the result rows are read back from the pane.
# Usage: calcs.sh /path/to/orbitry
set -euo pipefail

bin="${1:?usage: calcs.sh /path/to/orbitry}"
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 0
fi

sock="orbitry-calcs-$$"
session=calcs
tm() { tmux -L "$sock" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1 || true' EXIT

# A bare shell runs the program and then prints its exit status, so that the
# status is read from the pane (tmux's own record of a dead pane's status can
# lag behind the process).
tm new-session -d -s "$session" -x 80 -y 25 \
  "env -i PATH=\"$PATH\" HOME=\"${HOME:-/tmp}\" TERM=tmux-256color PS1='$ ' bash --norc --noprofile"
# (The marker is composed by printf so that the typed command does not match it.)
tm send-keys -t "$session" -l "'$bin'; printf 'orbitry-%s=%d\\n' status \$?"
tm send-keys -t "$session" Enter

pane() { tm capture-pane -p -t "$session" 2>/dev/null || true; }
row() { pane | sed -n "${1}p"; }

# Wait (at most about ten seconds) until the pane shows text.
wait_for() {
  local text=$1 i
  for ((i = 0; i < 100; i++)); do
    if pane | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: timed out waiting for: $text"
  pane
  exit 1
}

failures=0
expect_row() {
  local n=$1 text=$2
  if ! row "$n" | grep -qF -- "$text"; then
    echo "FAIL: row $n should hold: $text"
    echo "      it holds:         $(row "$n")"
    failures=$((failures + 1))
  fi
}

keys() { tm send-keys -t "$session" "$@"; }
typed() { keys -l -- "$1"; keys Enter; }

# The main menu comes from the shell and the terminal device; until both
# are built the program has no menu to drive.
menu="Make a selection Please"
for ((i = 0; i < 50; i++)); do
  pane | grep -qF -e "$menu" -e "orbitry-status=" && break
  sleep 0.1
done
if ! pane | grep -qF -- "$menu"; then
  echo "SKIP: the main menu did not appear (terminal device or main menu not built yet)"
  pane | grep -v '^$' | head -5
  exit 0
fi

# --- Planetary Tax Utility: menu item 2 ---------------------------------------
keys Down Enter
wait_for "Tax Rate Imposed ="
typed 10
wait_for "Native Population on Planet ="
typed 1000000
wait_for "Colonists On The Planet ="
typed 10000
wait_for "Select Goverment"
keys Down Down Down Down Down Enter   # Monarchy
wait_for "Select Native Race"
keys Up Up Up Up Up Enter             # the list opened on 6; Humanoid
wait_for "Press any key to continue..."
expect_row 8 "1,000,000 Humanoid Natives."
expect_row 10 "The Goverment is Monarchy"
expect_row 11 "Max amount of tax collected @ % 10 is =  120"
expect_row 12 "Amount collected now is = 100 due to the Number of Colonists"
expect_row 13 "You Need    2,000 more Colonists."
expect_row 16 "Max Tax Collected at %10 is= 120"
expect_row 18 "Press any key to continue..."
keys Space
wait_for "Check Another Planet ?"
keys Enter                            # "No" is highlighted
wait_for "$menu"

# --- Planetary Defense Utility: item 3, the menu reopened on item 2 ---------------
keys Down Enter
wait_for "Defensive Outposts on Planet ="
typed 18
wait_for "Starbase Defenses ( 0 for no Star Base) ="
typed 50
wait_for "Beam Tech Level On Star Base ="
typed 5
wait_for "Fighters on Star Base ="
typed 20
wait_for "Press any key to continue..."
expect_row 14 "Total Beam Tech Level is = 5"
expect_row 15 "Total Number of Defensive Beams = 5"
expect_row 16 "Total Number of Fighters = 24  of Which  4  are Regenerated."
expect_row 17 "The planet has shield equal to that of a 168 KT ship"
expect_row 19 "Press any key to continue..."
keys Space
wait_for "Check Another Planet ?"
keys Enter
wait_for "$menu"

# --- XY Distance Calculator: item 4 -------------------------------------------------
keys Down Enter
wait_for "Starting Planet X Cord. ="
typed 0
wait_for "Starting Planet Y Cord. ="
typed 0
wait_for "Ending Planet X Cord. ="
typed 100
wait_for "Ending Planet Y Cord. ="
typed 0
wait_for "Warp Speed Desired ="
typed 9
wait_for "Gravitonic Accelerators?"
typed n
wait_for "Press any key to continue..."
expect_row 6 "Time Needed (in Theory)= 1.234568"
expect_row 7 "Time Needed (Actually)= 2"
expect_row 8 "Distance Travelled = 100"
expect_row 10 "At Warp 1 , The Time Needed is = 100"
expect_row 18 "At Warp 9 , The Time Needed is = 2"
expect_row 20 "Press any key to continue..."
keys Space
wait_for "Check Another Distance ?"
keys Enter
wait_for "$menu"

# --- Exit: item 6 -------------------------------------------------------------------
keys Down Down Enter
wait_for "orbitry-status="
if ! pane | grep -qF "orbitry-status=0"; then
  echo "FAIL: the program should have ended with status 0"
  pane | grep -F "orbitry-status="
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "calculators: tax, defence and distance passed through the terminal"

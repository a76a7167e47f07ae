#!/usr/bin/env bash
# End to end through the real terminal in tmux: from the main menu, build the
# Nocturne scout (tech 2 throughout, ten torpedoes), read its cost and its
# torpedo line, answer No to the closing question and leave by Exit.
set -euo pipefail

bin=${1:?usage: shipbldr.sh /path/to/orbitry}
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }

sock="orbitry-ship-$$"
t() { tmux -L "$sock" -f /dev/null "$@"; }
trap 't kill-server >/dev/null 2>&1 || true' EXIT

t new-session -d -x 80 -y 25 -s e2e \
  "\"$bin\"; echo \"exit status \$?\"; sleep 600"

screen() { t capture-pane -p -t e2e; }

# Wait until the screen shows text (at most about 10 seconds).
wait_for() {
  local i
  for i in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

fail() {
  echo "FAIL: $1"
  echo "---- screen ----"
  screen
  exit 1
}

step() {  # step TEXT KEYS...: wait for TEXT, then send the keys
  local text=$1
  shift
  wait_for "$text" || fail "never showed: $text"
  t send-keys -t e2e "$@"
}

# Until the terminal front end is built the program says so and ends; that
# alone is skipped. Anything else that keeps the menu away is a failure.
if ! wait_for "Starship Builder Utility"; then
  if screen | grep -qF "terminal front end is not built yet"; then
    echo "SKIP: the program has no terminal front end yet"
    exit 0
  fi
  fail "the main menu never showed"
fi

step "Starship Builder Utility" Enter
step "Select Race ..." Enter
step "Nocturne Class Scout" Down Enter
step "Select Engine Tech" Enter
step "Select Beam Weapons Tech" Enter
step "Select Torpedos Tech" Enter
step "Torpedo Launcher (y/n) =?" y Enter
step "number of Torps. to build=?" 1 0 Enter

wait_for "Press any key to continue..." || fail "no result screen"
result=$(screen)
for want in \
  "Cost of Ship is             = 100 MC." \
  "Amount of Tritanium Needed  = 65" \
  "Amount of Duranium Needed   = 31" \
  "Amount of Molybodium Needed = 8" \
  "Ship Name : Nocturne Class Scout" \
  "Torpedo tubes : 2  Proton Torp" \
  " 10 torpedo(s) were built at a cost of  20  MC."; do
  grep -qF -- "$want" <<<"$result" || fail "result screen lacks: $want"
done

t send-keys -t e2e Space
step "Check Another Ship ?" Enter
step "Make a selection Please" E Enter
wait_for "exit status 0" || fail "Exit did not end the program with status 0"
echo "PASS: built the Nocturne Class Scout for 100 MC"

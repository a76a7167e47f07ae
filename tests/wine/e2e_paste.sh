#!/usr/bin/env bash
# orbitry.exe under wine in an 80 x 25 tmux pane: a paste of 400 letters
# into the main menu, each of which leads nowhere and sounds the error
# tones. While the program waits out the tones it reads on and keeps at
# most 15 keys, so a Down is taken within 5 s (a Down every quarter of a
# second until one is); then Ctrl+C ends the run with status 130 and the
# console as it was, the shell's next output below the program's last
# screen. PASTE_LETTERS and DOWN_WITHIN_S change the paste and the bound,
# for figures.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/console.bash"
letters="${PASTE_LETTERS:-400}"
within_s="${DOWN_WITHIN_S:-5}"

start_shell 80 25
run_probed
expect_title_screen
wait_until wine_highlighted 14 "Starship Builder Utility" || fail "first item not highlighted"

ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }
t send-keys -t main -l "$(printf 'z%.0s' $(seq 1 "$letters"))"
t0=$(date +%s%N)
last_down=0
# A Down every quarter of a second, the highlight looked at in between.
down_taken() {
    wine_highlighted 14 "Starship Builder Utility" || return 0
    if [ "$(ms_since "$last_down")" -ge 250 ]; then
        t send-keys -t main Down
        last_down=$(date +%s%N)
    fi
    return 1
}
TIMEOUT_S=$((within_s + 1)) wait_until down_taken
taken_ms=$(ms_since "$t0")
echo "figure: a Down taken $taken_ms ms after a paste of $letters letters into the menu under wine"
[ "$taken_ms" -le $((within_s * 1000)) ] || fail "no Down taken within $within_s s of a paste of $letters letters"

t send-keys -t main C-c
wait_for_text "^status=130 same-console$" || fail "Ctrl+C after the paste: wanted status 130 with the console as it was"
below_the_screen "^status=130 same-console$" || fail "Ctrl+C after the paste: the shell's next output not below the program's last screen"
echo "e2e_paste: ok"

#!/usr/bin/env bash
# Keys typed while the program sounds the error tones: a paste of 100 letters
# that lead nowhere in the main menu leaves at most 15 of them to work off
# (each sounds its tones, about 3.3 s in all; keys beyond the 15 are dropped
# meanwhile, as a PC keyboard buffer drops them), so Down answers within
# seconds instead of after all hundred (22 s); a paste into a prompt, where
# the program reads all the time, arrives whole.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/tmux.bash"

start_on_title_screen

t send-keys -t main -l "$(printf 'z%.0s' {1..100})"
# Down every half second until one is taken.
down_taken() {
    is_highlighted 14 "Starship Builder Utility" || return 0
    t send-keys -t main Down
    sleep 0.5
    return 1
}
wait_until down_taken || fail "no Down taken within ${TIMEOUT_S} s of a paste of 100 letters"
t send-keys -t main Home
wait_until is_highlighted 14 "Starship Builder Utility" || fail "Home not taken"
key_until_highlighted Down 15 "Planetary Tax Utility"

t send-keys -t main Enter
wait_until row_is 5 20 "Tax Rate Imposed = " || fail "no tax prompt"
t send-keys -t main -l "1234567890123456789012345678901234567890"
wait_until row_is 5 39 "1234567890123456789012345678901234567890" || fail "the paste into the prompt lost characters"
echo "keys behind tones: ok"

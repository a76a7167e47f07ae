#!/usr/bin/env bash
# orbitry in an 80 x 25 tmux window, on its pseudo-terminal: while the main
# menu, a pick list or the question box waits, the hidden cursor stands on
# the first cell of the highlighted item or answer, where a screen reader's
# cursor tracking or a braille display looks; at a prompt the cursor is the
# visible typing cursor.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/tmux.bash"

keys() { t send-keys -t main "$@"; }
# cursor_at ROW COL SHOWN: the cursor stands at row ROW, column COL (1-based),
# shown (1) or hidden (0).
cursor_at() {
    [ "$(flag cursor_y)" = "$(($1 - 1))" ] && [ "$(flag cursor_x)" = "$(($2 - 1))" ] && flag_is cursor_flag "$3"
}
expect_cursor() {
    wait_until cursor_at "$1" "$2" "$3" ||
        fail "$4: cursor at row $(($(flag cursor_y) + 1)), column $(($(flag cursor_x) + 1)), shown $(flag cursor_flag); wanted row $1, column $2, shown $3"
}

start_on_title_screen
expect_cursor 14 23 0 "menu at start"
key_until_highlighted Down 15 "Planetary Tax Utility"
expect_cursor 15 23 0 "menu after Down"

# A prompt: the typing cursor, shown, after the prompt's text.
keys Enter
wait_until row_is 5 20 "Tax Rate Imposed = " || fail "no tax rate prompt"
expect_cursor 5 39 1 "tax rate prompt"
for answer in 10 1000 0; do
    t send-keys -t main -l "$answer"
    keys Enter
done

# The government list: the hidden cursor on its first item, then the second.
wait_until is_highlighted 5 "Anarchy" || fail "government list not shown"
expect_cursor 5 12 0 "government list"
key_until_highlighted Down 6 "Pre-Tribal"
expect_cursor 6 12 0 "government list after Down"
keys Enter
wait_until is_highlighted 11 "Bovinoid" || fail "race list not open on item 2"
expect_cursor 11 25 0 "race list"
keys Enter
wait_for_text "Press any key to continue" || fail "no tax results"

# The question box: on "No", then on "Yes" after Right.
keys Space
wait_for_text "Check Another Planet" || fail "question not shown"
expect_cursor 10 48 0 "question on No"
keys Right
expect_cursor 10 64 0 "question on Yes"
keys Left
expect_cursor 10 48 0 "question back on No"
keys Enter
expect_title_screen
expect_cursor 15 23 0 "menu again on the tax utility"
echo "focus_cursor: ok"

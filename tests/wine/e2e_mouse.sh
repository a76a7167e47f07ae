#!/usr/bin/env bash
# orbitry.exe in a real console window (wineconsole) on an Xvfb display,
# driven by xdotool: a menu item picked by two clicks, a trip typed, the
# closing question answered by a click on "No", the window made too small
# (the size notice) and large again, "Exit" picked by a double click with
# status 0, and a second run ended by Ctrl+C with status 130.
# The window's cells are read back through the console probe. Xvfb is
# stopped by its process id at the end.
set -u
ORBITRY="$1"
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "e2e_mouse: skipped, $tool is missing"; exit 0; }
done
source "$(dirname "$0")/lib/display.bash"
# A display of our own unless the caller (run.sh) made one before wine.
if [ -z "${DISPLAY:-}" ]; then
    [ -n "${WINEPREFIX:-}" ] && { echo "e2e_mouse: DISPLAY must be set before the wine prefix is made" >&2; exit 1; }
    start_display || exit 1
fi
source "$(dirname "$0")/lib/console.bash"
work="$(mktemp -d)"
trap 'stop_display; rm -rf "$work"; cleanup; stop_wine' EXIT

# run_window: orbitry.exe in a console window of its own; its exit status
# lands in $work/status.
run_window() {
    rm -f "$work/status"
    ( "$WINE" wineconsole "$ORBITRY" >/dev/null 2>&1; echo $? >"$work/status" ) &
    wait_until window_found || fail "no console window titled Orbitry"
    read -r left top width height < <(xwininfo -id "$WINDOW" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width/ {w=$NF} /Height/ {h=$NF}
             END {print x, y, w, h}')
    cell_w=$((width / 80))
    cell_h=$((height / 25))
}
window_found() {
    WINDOW="$(xdotool search --name '^Orbitry$' 2>/dev/null | head -n 1)"
    [ -n "$WINDOW" ]
}
exit_status_is() { [ "$(cat "$work/status" 2>/dev/null)" = "$1" ]; }

# The cells of the window, read through the probe into $work/screen.
screen() { "$WINE" "$CONSOLE_PROBE" --show >"$work/screen" 2>/dev/null; }
window_row_is() {
    screen || return 1
    local line
    line="$(sed -n "${1}p" "$work/screen")"
    [ "${line:$(($2 - 1)):${#3}}" = "$3" ]
}
on_window() { wait_until window_row_is "$1" "$2" "$3" || fail "\"$3\" not at row $1, column $2 of the window"; }

# click ROW COL [COUNT]: the pointer to the middle of the cell, then the
# left button (COUNT presses in quick succession: a double click for 2).
click() {
    xdotool mousemove $((left + ($2 - 1) * cell_w + cell_w / 2)) $((top + ($1 - 1) * cell_h + cell_h / 2))
    xdotool click --repeat "${3:-1}" --delay 80 1
}
typed() {
    xdotool type --delay 20 "$1" 2>/dev/null
    xdotool key Return 2>/dev/null
}

run_window
echo "window: ${width} x ${height} pixels, cells of ${cell_w} x ${cell_h}"
on_window 3 29 "Orbitry for VGA Planets v3.0"
on_window 17 23 "XY Distance Calculator"
# The first click moves the highlight, the second takes the item.
click 17 30
sleep 0.3
window_row_is 5 20 "Starting" && fail "one click took the item"
click 17 30
on_window 5 20 "Starting Planet X Cord. ="
for value in 0 0 100 0 9 n; do typed "$value"; done
on_window 20 5 "Press any key to continue..."
on_window 6 5 "Time Needed (in Theory)= 1.234568 "
xdotool key space 2>/dev/null
on_window 8 48 "Check Another Distance ?"
on_window 10 48 "   No   "
click 10 51
on_window 3 29 "Orbitry for VGA Planets v3.0"
# A window made too small shows the terminal edition's notice and holds;
# made large again, it shows the screen as it was.
xdotool windowsize "$WINDOW" $((cell_w * 50)) $((cell_h * 20))
on_window 10 13 "Need 80 x 25, have 50 x 20"
xdotool windowsize "$WINDOW" $((cell_w * 80)) $((cell_h * 25))
on_window 3 29 "Orbitry for VGA Planets v3.0"
on_window 19 23 "Exit"
# "Exit" by a double click: the second press comes as a double-click record.
click 19 24 2
wait_until exit_status_is 0 || fail "a double click on Exit did not end the program with status 0"

run_window
on_window 3 29 "Orbitry for VGA Planets v3.0"
xdotool key ctrl+c 2>/dev/null
wait_until exit_status_is 130 || fail "Ctrl+C in the console window: status $(cat "$work/status" 2>/dev/null) instead of 130"
echo "e2e_mouse: ok"

#!/usr/bin/env bash
# orbitry in real terminals on a virtual display with a window manager:
# xterm, rxvt-unicode and st, none of which sets COLORTERM, show the title
# screen's blue as the VGA palette's 0,0,170 (each found out at start:
# xterm by its version, urxvt by its answer, st by its name), and in xterm,
# whose own blink never shows, the row-25 suns of the Starship Builder show
# and hide. Skipped (status 77) where a tool is missing: Debian's xvfb,
# twm, xterm, rxvt-unicode, stterm, xdotool and imagemagick.
set -u
ORBITRY="$1"
SKIP=77
for tool in Xvfb twm xterm urxvt st xdotool import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "x11_terminals: skipped, no $tool"; exit "$SKIP"; }
done
TIMEOUT_S="${TIMEOUT_S:-15}"
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display of its own (Xvfb picks a free number and tells it), and a
# window manager that places windows without asking.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
printf 'RandomPlacement\nNoTitle\n' >"$work/twmrc"
twm -f "$work/twmrc" >/dev/null 2>&1 &
pids+=($!)

wait_until() {
    local deadline=$((SECONDS + TIMEOUT_S))
    while ! "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}
# pixel WINDOW X Y: the colour there now, as "srgb(r,g,b)".
pixel() { import -window "$1" "$work/shot.png" 2>/dev/null && convert "$work/shot.png" -format "%[pixel:p{$2,$3}]" info:; }
window_size() { xdotool getwindowgeometry "$1" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }'; }

# The blue right of the menu, halfway down: the title screen's background.
blue_at() {
    local w h
    read -r w h < <(window_size "$1")
    [ "$(pixel "$1" $((w - 20)) $((h / 2)))" = "srgb(0,0,170)" ]
}

# start NAME TITLE COMMAND...: a terminal of 80 x 25 running orbitry
# without COLORTERM; its window in NAME_window.
start() {
    local name=$1 title=$2 window
    shift 2
    env -u COLORTERM "$@" >"$work/$title.log" 2>&1 &
    pids+=($!)
    window=$(timeout "$TIMEOUT_S" xdotool search --sync --name "^$title\$" | head -n 1)
    [ -n "$window" ] || fail "$title: no window"
    printf -v "${name}_window" '%s' "$window"
}

start xterm orbitry-xterm xterm -b 0 -geometry 80x25+0+0 -title orbitry-xterm -e "$ORBITRY"
start urxvt orbitry-urxvt urxvt -b 0 -geometry 80x25+0+400 -title orbitry-urxvt -e "$ORBITRY"
start st orbitry-st st -g 80x25+640+0 -t orbitry-st -e "$ORBITRY"
for t in xterm urxvt st; do
    window_var="${t}_window"
    wait_until blue_at "${!window_var}" || fail "$t: the title screen's blue is $(pixel "${!window_var}" 40 100), not 0,0,170"
done
echo "blue 0,0,170 in xterm, urxvt and st"

# xterm: Enter opens the Starship Builder, whose row-25 title is framed by
# blinking suns. The cells of columns 16 to 20 of row 25 hold the first one:
# over two seconds they must show it (two colours) and hide it (one).
xdotool mousemove --window "$xterm_window" 100 100
xdotool key --window "$xterm_window" Return
read -r w h < <(window_size "$xterm_window")
cw=$((w / 80)) ch=$((h / 25))
sun_states() {
    local i states=""
    for i in $(seq 16); do
        import -window "$xterm_window" "$work/sun.png" 2>/dev/null
        states+="$(convert "$work/sun.png" -crop "$((5 * cw))x${ch}+$((15 * cw))+$((24 * ch))" +repage -format '%k' info:) "
        sleep 0.12
    done
    echo "$states"
}
seen=$(sun_states)
[[ " $seen" == *" 1 "* && " $seen" == *" 2 "* ]] || fail "xterm: the row-25 sun does not show and hide (colours seen: $seen)"
echo "xterm: the row-25 sun shows and hides ($seen)"
echo "x11_terminals: ok"

#!/usr/bin/env bash
# A sheet too large for one core, answered by orbitry alone and under GNU
# parallel (Debian: parallel), which hands each job a block of the sheet's
# rows with its header and gives the answers back in the sheet's order.
# Checks that both outputs are the same bytes, then prints the wall-clock
# times, best of RUNS (3), and the speed-up.
#   bash bench/cli/parallel.sh build/orbitry [ROWS (10000000)] [JOBS (the cores)]
set -euo pipefail
ORBITRY="$(realpath "$1")"
rows="${2:-10000000}"
jobs="${3:-$(nproc)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
command -v parallel >/dev/null || { echo "needs GNU parallel (Debian: parallel)" >&2; exit 1; }
mawk -v n="$rows" 'BEGIN { srand(19); print "rate,natives,colonists,government,race"
    for (i = 0; i < n; i++) printf "%d,%d,%d,%d,%d\n", int(rand() * 102), int(rand() * 10000000),
        int(rand() * 100000), 1 + int(rand() * 9), 1 + int(rand() * 9) }' >"$work/sheet.csv"

alone() { "$ORBITRY" tax --input "$work/sheet.csv"; }
# The header once, then every block's rows without the header its job writes.
shared() {
    head -n 1 "$work/sheet.csv" | "$ORBITRY" tax --input -
    parallel --pipe --header : --keep-order --block 16M -j "$jobs" \
        "$ORBITRY tax --input - | tail -n +2" <"$work/sheet.csv"
}
alone >"$work/alone.csv"
shared >"$work/shared.csv"
cmp "$work/alone.csv" "$work/shared.csv" || { echo "the outputs differ" >&2; exit 1; }

# best FUNCTION: its best wall-clock time in seconds, output to /dev/null.
best() {
    local best=999999 t
    TIMEFORMAT=%R
    for ((i = 0; i < ${RUNS:-3}; i++)); do
        t=$( { time "$1" >/dev/null; } 2>&1 | tail -n 1)
        best=$(echo "$t $best" | mawk '{ print ($1 < $2 ? $1 : $2) }')
    done
    echo "$best"
}
t1=$(best alone)
tn=$(best shared)
echo "| rows | orbitry alone | under parallel, $jobs jobs | speed-up |"
echo "|---:|---:|---:|---:|"
echo "$rows $t1 $tn" | mawk '{ printf "| %d | %.2f s | %.2f s | %.1f x |\n", $1, $2, $3, $2 / $3 }'

#!/usr/bin/env bash
# A sheet too large for one core, answered by orbitry alone and under GNU
# parallel (Debian: parallel), which hands each job a block of the sheet's
# rows with its header and gives the answers back in the sheet's order:
# --pipe through a pipe (the sheet read by parallel itself), --pipe-part
# from the file (each job reads its own part).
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
piped() {
    head -n 1 "$work/sheet.csv" | "$ORBITRY" tax --input -
    parallel --pipe --header : --keep-order --block 16M -j "$jobs" \
        "$ORBITRY tax --input - | tail -n +2" <"$work/sheet.csv"
}
parts() {
    head -n 1 "$work/sheet.csv" | "$ORBITRY" tax --input -
    parallel --pipe-part -a "$work/sheet.csv" --header : --keep-order --block -4 -j "$jobs" \
        "$ORBITRY tax --input - | tail -n +2"
}
alone >"$work/alone.csv"
for way in piped parts; do
    "$way" >"$work/$way.csv"
    cmp "$work/alone.csv" "$work/$way.csv" || { echo "$way: the outputs differ" >&2; exit 1; }
done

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
tp=$(best piped)
tf=$(best parts)
echo "| rows | orbitry alone | parallel --pipe, $jobs jobs | speed-up | parallel --pipe-part, $jobs jobs | speed-up |"
echo "|---:|---:|---:|---:|---:|---:|"
echo "$rows $t1 $tp $tf" | mawk '{
    printf "| %d | %.2f s | %.2f s | %.1f x | %.2f s | %.1f x |\n", $1, $2, $3, $2 / $3, $4, $2 / $4 }'

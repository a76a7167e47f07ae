#!/usr/bin/env bash
# Instructions a row, counted by callgrind (repeatable from run to run, where
# times on a shared machine are not): 20 thousand random tax and distance
# rows (the sheets run.sh makes) answered by orbitry, by BEFORE=another/orbitry
# if given, and by the awk scripts, each into /dev/null.
#   bash bench/cli/instructions.sh build/orbitry
set -euo pipefail
ORBITRY="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
AWK="${AWK:-awk}"
BEFORE="${BEFORE:-}"
command -v valgrind >/dev/null || { echo "needs valgrind (Debian: valgrind)" >&2; exit 1; }
ROWS=20000

# count COMMAND...: the instructions of one run, a row's share.
count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        "$AWK" -v rows="$ROWS" '/refs:/ { gsub(",", "", $NF); printf "%.2f k", $NF / rows / 1000 }'
}

echo "| calculator | orbitry |${BEFORE:+ before |} $AWK |"
echo "|---|---:|${BEFORE:+---:|}---:|"
for kind in tax distance; do
    file="$work/$kind.csv"
    # The same sheets as run.sh's, of ROWS rows.
    sed -n '/^sheet() {/,/^}/p' "$here/run.sh" >"$work/sheet.sh"
    AWK="$AWK" bash -c "source '$work/sheet.sh'; sheet $kind $ROWS '$file'"
    if [ "$kind" = tax ]; then script=(-F, -f "$here/tax.awk"); else script=(-f "$here/distance.awk"); fi
    line="| $kind | $(count "$ORBITRY" "$kind" --input "$file") |"
    [ -n "$BEFORE" ] && line="$line $(count "$BEFORE" "$kind" --input "$file") |"
    echo "$line $(count "$AWK" "${script[@]}" "$file") |"
done

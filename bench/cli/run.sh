#!/usr/bin/env bash
# Sheets of 100 thousand, 1 million and 10 million random rows for the tax
# and distance calculators, each answered by orbitry and, in the same run,
# by an awk script computing the same figures (tax.awk, distance.awk: the
# tool a player would otherwise reach for). Both write the same CSV columns
# to /dev/null. Prints a table of rows a second of one core's time (user +
# system, both tools run on one thread) and peak resident memory (from
# /usr/bin/time), each the best of RUNS runs (3; RUNS_LARGE, 1, for 10
# million), the two tools taking turns so that both see the same machine.
# With BEFORE=another/orbitry, that build is measured in the same turns and
# its rows a second are a column of their own.
#   bash bench/cli/run.sh build/orbitry [work folder, default a new one in /tmp]
set -euo pipefail
ORBITRY="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="${2:-$(mktemp -d)}"
mkdir -p "$work"
AWK="${AWK:-awk}"
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian: time)" >&2; exit 1; }

# sheet KIND ROWS FILE: ROWS random cases, the same for the same arguments.
sheet() {
    case "$1" in
    tax) "$AWK" -v n="$2" 'BEGIN { srand(19); print "rate,natives,colonists,government,race"
             for (i = 0; i < n; i++) printf "%d,%d,%d,%d,%d\n", int(rand() * 102), int(rand() * 10000000),
                 int(rand() * 100000), 1 + int(rand() * 9), 1 + int(rand() * 9) }' ;;
    distance) "$AWK" -v n="$2" 'BEGIN { srand(19); print "from,to,warp,accelerators"
             for (i = 0; i < n; i++) printf "\"%d,%d\",\"%d,%d\",%d,%s\n", int(rand() * 3000), int(rand() * 3000),
                 int(rand() * 3000), int(rand() * 3000), 1 + int(rand() * 9), rand() < 0.5 ? "y" : "n" }' ;;
    esac >"$3"
}

# measure COMMAND...: "seconds KiB", the CPU time (user + system) and the
# peak resident memory of one run, output to /dev/null.
measure() {
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$@" >/dev/null
    "$AWK" '{ print $1 + $2, $3 }' "$work/time"
}

BEFORE="${BEFORE:-}"
echo "| calculator | rows | orbitry rows/s | orbitry peak RSS | $AWK rows/s | $AWK peak RSS | orbitry / $AWK |${BEFORE:+ before rows/s |}"
echo "|---|---:|---:|---:|---:|---:|---:|${BEFORE:+---:|}"
for kind in tax distance; do
    for rows in 100000 1000000 10000000; do
        file="$work/$kind-$rows.csv"
        [ -s "$file" ] || sheet "$kind" "$rows" "$file"
        cat "$file" >/dev/null  # into the page cache, for both alike
        if [ "$rows" -eq 100000 ]; then
            # Both answer every case: as many lines out as in.
            "$ORBITRY" "$kind" --input "$file" >"$work/orbitry.out"
            if [ "$kind" = tax ]; then "$AWK" -F, -f "$here/tax.awk" "$file"; else "$AWK" -f "$here/distance.awk" "$file"; fi >"$work/awk.out"
            [ "$(wc -l <"$work/orbitry.out")" -eq "$(wc -l <"$work/awk.out")" ] || { echo "$kind: the two outputs differ in rows" >&2; exit 1; }
        fi
        runs=${RUNS:-3}
        [ "$rows" -ge 10000000 ] && runs=${RUNS_LARGE:-1}
        best_o=999999 best_a=999999 best_b=999999 rss_o=0 rss_a=0
        for ((i = 0; i < runs; i++)); do
            read -r t m < <(measure "$ORBITRY" "$kind" --input "$file")
            best_o=$(echo "$t $best_o" | "$AWK" '{ print ($1 < $2 ? $1 : $2) }'); [ "$m" -gt "$rss_o" ] && rss_o=$m
            if [ "$kind" = tax ]; then
                read -r t m < <(measure "$AWK" -F, -f "$here/tax.awk" "$file")
            else
                read -r t m < <(measure "$AWK" -f "$here/distance.awk" "$file")
            fi
            best_a=$(echo "$t $best_a" | "$AWK" '{ print ($1 < $2 ? $1 : $2) }'); [ "$m" -gt "$rss_a" ] && rss_a=$m
            if [ -n "$BEFORE" ]; then
                read -r t m < <(measure "$BEFORE" "$kind" --input "$file")
                best_b=$(echo "$t $best_b" | "$AWK" '{ print ($1 < $2 ? $1 : $2) }')
            fi
        done
        echo "$kind $rows $best_o $rss_o $best_a $rss_a $best_b ${BEFORE:+1}" | "$AWK" '{
            o = $3 > 0 ? $2 / $3 : 0; a = $5 > 0 ? $2 / $5 : 0; b = $7 > 0 ? $2 / $7 : 0
            printf "| %s | %d | %.2f M | %.1f MB | %.2f M | %.1f MB | %.1f x |", $1, $2, o / 1e6, $4 / 1024, a / 1e6, $6 / 1024, ($5 > 0 && $3 > 0) ? $5 / $3 : 0
            if ($8 == 1) printf " %.2f M |", b / 1e6
            printf "\n" }'
    done
done
[ -z "${2:-}" ] && rm -rf "$work"
exit 0

#!/usr/bin/env bash
# The calculators from the command line as a shell user runs them, with no
# terminal: one case of each calculator, a sheet through a pipe and from a
# file, JSON that a standard parser reads, a full device, a missing file, a
# directory given as the file, and the statuses of each.
set -u
ORBITRY="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# runs STATUS ARGS...: orbitry ARGS, standard input from $work/in, ends with
# STATUS; standard output in $work/out, standard error in $work/err.
runs() {
    local status="$1"
    shift
    "$ORBITRY" "$@" <"$work/in" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "orbitry $*: status $got, not $status ($(cat "$work/err"))"
    if grep -q $'\e' "$work/out" "$work/err"; then fail "orbitry $*: escape sequence written"; fi
    return 0
}
: >"$work/in"

# One case of each calculator: its result rows, nothing on standard error.
runs 0 distance --from 1000,1000 --to 1500,1500 --warp 9
[ "$(head -n 1 "$work/out")" = "Time Needed (in Theory)= 8.729713" ] || fail "distance: $(head -n 1 "$work/out")"
[ "$(wc -l <"$work/out")" -eq 12 ] && [ ! -s "$work/err" ] || fail "distance: not 12 rows alone"
runs 0 tax --rate 10 --natives 1000000 --colonists 10000 --government Monarchy --race Humanoid
grep -qx "               You Need    2,000 more Colonists." "$work/out" || fail "tax: no colonists row"
runs 0 defense --outposts 18 --base-defenses 50 --base-beam-tech 5 --base-fighters 20
grep -qx "Total Number of Fighters = 24  of Which  4  are Regenerated." "$work/out" || fail "defense"
runs 0 ship --race 1 --hull "Nocturne Class Scout" --engine-tech 2 --beam-tech 2 --torpedo-tech 2 --torpedoes 10
grep -qx " 10 torpedo(s) were built at a cost of  20  MC." "$work/out" || fail "ship: no torpedo row"
runs 0 list hulls "Evil Empire"
[ "$(tail -n 1 "$work/out")" = "17 Merlin Class Alchemy Ship" ] || fail "list hulls"

# --help for each, and the program's own --help naming them.
for sub in distance tax defense ship list; do
    runs 0 "$sub" --help
    grep -q "^usage: orbitry $sub" "$work/out" || fail "$sub --help: no usage"
done
runs 0 --help
for sub in distance tax defense ship list; do grep -q "orbitry $sub" "$work/out" || fail "--help lacks $sub"; done

# Refusals: one line on standard error, nothing on standard output, status 2.
runs 2 tax --rate 102 --natives 1 --colonists 1 --government 1 --race 1
[ "$(cat "$work/err")" = 'orbitry tax: --rate: "102" is out of range (0 to 101)' ] || fail "rate 102: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "rate 102: something on standard output"
runs 2 distance --from 0,0 --to 1,1 --warp 9 --bogus
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "unknown option: not one line"

# A sheet through a pipe, CSV by default, and the same as JSON parsed by a
# standard parser (one object a line).
sheet='planet,rate,natives,colonists,government,race
"Alpha, the 2nd",10,1000000,10000,Monarchy,Humanoid
Beta,5,250000,500,6,Bovinoid'
printf '%s\n' "$sheet" | "$ORBITRY" tax --input - >"$work/out" 2>"$work/err" || fail "sheet through a pipe failed"
[ "$(wc -l <"$work/out")" -eq 3 ] || fail "sheet: not a header and two rows"
grep -q '^"Alpha, the 2nd",1000000,"1,000,000",Humanoid,' "$work/out" || fail "sheet: a quoted name lost"
printf '%s\n' "$sheet" | "$ORBITRY" tax --input - --format json >"$work/json" || fail "json sheet failed"
if command -v python3 >/dev/null 2>&1; then
    python3 -m json.tool --json-lines "$work/json" >/dev/null || fail "JSON lines not read by json.tool"
    python3 -c 'import json,sys; r=[json.loads(l) for l in open(sys.argv[1])]; assert r[0]["planet"]=="Alpha, the 2nd" and r[0]["maximum_tax"]==120 and r[1]["supplies"]==5, r' "$work/json" \
        || fail "JSON values wrong"
    "$ORBITRY" distance --from 0,0 --to 100,0 --warp 9 --format json | python3 -m json.tool >/dev/null \
        || fail "one case's JSON not read by json.tool"
elif command -v node >/dev/null 2>&1; then
    node -e 'require("fs").readFileSync(process.argv[1],"utf8").trim().split("\n").forEach(l=>JSON.parse(l))' "$work/json" \
        || fail "JSON lines not parsed by node"
fi

# From a file, a bad row with and without --keep-going.
printf 'outposts,base-defenses\n0,0\n-1,0\n200,0\n' >"$work/planets.csv"
runs 2 defense --input "$work/planets.csv"
[ "$(wc -l <"$work/out")" -eq 2 ] || fail "bad row: not the header and the row before it"
[ "$(cat "$work/err")" = "orbitry defense: $work/planets.csv line 3, column 1 (outposts): \"-1\" is out of range (0 or more)" ] \
    || fail "bad row: $(cat "$work/err")"
runs 1 defense --input "$work/planets.csv" --keep-going
[ "$(wc -l <"$work/out")" -eq 3 ] && [ "$(wc -l <"$work/err")" -eq 1 ] || fail "--keep-going: rows or report wrong"

# A missing file, a directory, a full device.
runs 2 defense --input "$work/none.csv"
[ "$(cat "$work/err")" = "orbitry defense: cannot open $work/none.csv: No such file or directory" ] || fail "missing: $(cat "$work/err")"
runs 2 defense --input "$work"
[ "$(cat "$work/err")" = "orbitry defense: cannot read $work: Is a directory" ] || fail "directory: $(cat "$work/err")"
if [ -w /dev/full ]; then
    "$ORBITRY" distance --from 0,0 --to 1,1 --warp 1 >/dev/full 2>"$work/err"
    [ $? -eq 1 ] || fail "one case into /dev/full: not status 1"
    [ "$(cat "$work/err")" = "orbitry distance: cannot write to standard output: No space left on device" ] \
        || fail "/dev/full: $(cat "$work/err")"
    "$ORBITRY" defense --input "$work/planets.csv" --keep-going >/dev/full 2>"$work/err"
    [ $? -eq 1 ] || fail "sheet into /dev/full: not status 1"
    "$ORBITRY" list races >/dev/full 2>/dev/null && fail "list into /dev/full reported success"
fi

# A reader that stops early ends the writer quietly, as for any filter.
seq 1 200000 | sed 's/$/,0/;1i outposts,base-defenses' | "$ORBITRY" defense --input - 2>"$work/err" | head -n 2 >"$work/out"
[ "$(wc -l <"$work/out")" -eq 2 ] && [ ! -s "$work/err" ] || fail "into head: $(cat "$work/err")"
echo "cli: ok"

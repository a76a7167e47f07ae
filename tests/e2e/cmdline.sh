#!/usr/bin/env bash
# The real binary with standard input and output not a terminal: --version
# and --help print on standard output and end with 0, a wrong argument prints
# one line of usage on standard error and ends with 2, and none of them writes
# an escape sequence. A --version that cannot be written fails.
set -u
ORBITRY="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# answers STATUS OUT_LINES ERR_LINES ARGS...: the program given ARGS, without a
# terminal, ends with STATUS and writes that many lines to each stream ("+"
# for standard output: more than one).
answers() {
    local status="$1" out_lines="$2" err_lines="$3"
    shift 3
    "$ORBITRY" "$@" </dev/null >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "orbitry $*: status $got, not $status"
    if [ "$out_lines" = + ]; then
        [ "$(wc -l <"$work/out")" -gt 1 ] || fail "orbitry $*: less than two lines on standard output"
    else
        [ "$(wc -l <"$work/out")" -eq "$out_lines" ] || fail "orbitry $*: not $out_lines lines on standard output"
    fi
    [ "$(wc -l <"$work/err")" -eq "$err_lines" ] || fail "orbitry $*: not $err_lines lines on standard error"
    grep -q $'\e' "$work/out" "$work/err" && fail "orbitry $*: escape sequence written"
    return 0
}

answers 0 2 0 --version
[ "$(head -n 1 "$work/out")" = "orbitry 3.0" ] || fail "--version: first line not \"orbitry 3.0\""
grep -q "MIT licence" "$work/out" || fail "--version: no licence line"

answers 0 + 0 --help
grep -q "man 6 orbitry" "$work/out" || fail "--help: does not say where the manual is"

for wrong in -x --helpp "" --version\ --help; do
    answers 2 0 2 "$wrong"
    [ "$(cat "$work/err")" = "orbitry: \"$wrong\" is not an option or a command (orbitry --help)
usage: orbitry [--help | --version]" ] || fail "orbitry '$wrong': usage lines wrong"
done
answers 2 0 2 --help --version

if [ -w /dev/full ]; then
    "$ORBITRY" --version >/dev/full 2>"$work/err" && fail "--version into a full device reported success"
    [ "$(cat "$work/err")" = "orbitry: cannot write to standard output" ] || fail "--version into a full device: no message"
fi
echo "cmdline: ok"

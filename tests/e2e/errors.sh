#!/usr/bin/env bash
# The ways out other than Exit: no terminal at all (one line, status 1, no
# escape sequence), "Illegal function call" and other errors (message after
# the restore, status 1), and crashes (SIGABRT, SIGSEGV) with the terminal
# restored as far as the signal allows.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/tmux.bash"
work="$(mktemp -d)"
trap 'cleanup; rm -rf "$work"' EXIT

# Neither standard input nor standard output a terminal.
"$ORBITRY" </dev/null >"$work/out" 2>"$work/err"
[ $? -eq 1 ] || fail "no terminal: status not 1"
[ ! -s "$work/out" ] || fail "no terminal: something written to standard output"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "no terminal: not one line on standard error"
grep -q $'\e' "$work/err" && fail "no terminal: escape sequence on standard error"

[ -x "$PROBE" ] || fail "test probe $PROBE not built"
start_shell 80 25

# Standard input a terminal, standard output not.
type_line "$ORBITRY >$work/out2; echo status=\$?"
wait_for_text "^status=1$" || fail "output not a terminal: status not 1"
[ ! -s "$work/out2" ] || fail "output not a terminal: escape sequences written"

# probe_ends MODE STATUS [MESSAGE]: the probe, ended by MODE, leaves with
# STATUS and the terminal restored, and MESSAGE (if any) on the shell's screen
# after the restore.
probe_ends() {
    local mode=$1 status=$2 message=${3:-}
    type_line clear
    run_marked "$PROBE $mode"
    expect_taken_over "$mode"
    wait_for_text "probe ready" || fail "$mode: probe did not start"
    t send-keys -t main x
    wait_for_text "^status=$status same-stty$" || fail "$mode: wanted status $status with the settings restored"
    expect_restored "$mode"
    if [ -n "$message" ]; then
        has_text "^$message\$" || fail "$mode: message not shown after the restore"
    fi
}

probe_ends illegal 1 "Illegal function call"
probe_ends throw 1 "orbitry: probe failure"
# Crashes restore as far as the signal allows, then take their default action.
probe_ends abort 134
probe_ends segv 139
echo "errors: ok"

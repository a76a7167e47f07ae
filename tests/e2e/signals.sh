#!/usr/bin/env bash
# Signals end the program with the terminal restored and status 128 + signal
# (SIGTERM, SIGHUP, and Ctrl+C for SIGINT); Ctrl+Z gives the terminal back
# and stops, and fg takes it again and repaints everything.
set -u
ORBITRY="$1"
source "$(dirname "$0")/lib/tmux.bash"

program_pid() { pgrep -P "$(flag pane_pid)" -x "$(basename "$ORBITRY")"; }

start_shell 80 25
for case in TERM:143 HUP:129 INT:130; do
    sig="${case%%:*}"
    status="${case##*:}"
    type_line clear
    # Apart from the check, so that a shell which drops the rest of a command
    # line after a program ended by SIGINT still runs it.
    type_line "echo before-run; s=\$(stty -g)"
    type_line "$ORBITRY"
    expect_taken_over "SIG$sig"
    expect_title_screen
    if [ "$sig" = INT ]; then
        t send-keys -t main C-c
    else
        pid="$(program_pid)" || fail "no program process"
        kill -"$sig" "$pid"
    fi
    expect_restored "SIG$sig"
    type_line "r=\$?; [ \"\$s\" = \"\$(stty -g)\" ] && m=same-stty || m=changed-stty; echo status=\$r \$m"
    wait_for_text "^status=$status same-stty$" || fail "SIG$sig: wanted status $status with the settings restored"
    has_text "^before-run$" || fail "SIG$sig: the shell's screen did not come back"
done

# Ctrl+Z and fg. The program runs alone on the command line so that the
# shell does not go on with a list while it is stopped.
type_line clear
type_line "$ORBITRY"
expect_taken_over "before Ctrl+Z"
expect_title_screen
t send-keys -t main Down
wait_until is_highlighted 15 "Planetary Tax Utility" || fail "Down not taken"
t send-keys -t main C-z
wait_for_text "Stopped" || fail "Ctrl+Z did not stop the program"
expect_restored "Ctrl+Z"
type_line "clear; fg"
expect_taken_over "fg"
expect_title_screen
wait_until is_highlighted 15 "Planetary Tax Utility" || fail "fg did not repaint the screen as it was"
t send-keys -t main Down Down Down Down Enter
wait_for_flag alternate_on 0 || fail "Exit after fg did not end the program"
type_line 'echo status=$?'
wait_for_text "^status=0$" || fail "Exit after fg: status not 0"
expect_restored "Exit after fg"
echo "signals: ok"

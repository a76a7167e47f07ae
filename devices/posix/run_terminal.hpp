// Running a program on the real terminal: the checks before, the restore
// after, and the messages and exit status of every way it can end.
#pragma once

#include <functional>

#include "console.hpp"

namespace orbitry::devices::posix {

using namespace kit;

// Runs program on a Console over the terminal of standard input and output
// and returns the exit status for main:
// - standard input or output not a terminal, or TERM unset, empty or
//   "dumb": one line on standard error, 1, and not one escape sequence
//   written;
// - program returns: its status, after the terminal is restored;
// - the terminal went away (RunEnded, a hang-up): restored as far as it
//   can be, then SIGHUP's default action (status 129 where SIGHUP was
//   ignored at start);
// - IllegalFunctionCall: the terminal restored, then "Illegal function call"
//   on standard error, 1;
// - any other exception: the terminal restored, then its message, 1.
int run_on_terminal(const std::function<int(Console&)>& program);

}  // namespace orbitry::devices::posix

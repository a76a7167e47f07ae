// The calculators from the command line: `orbitry distance|tax|defense|ship
// OPTIONS` answers one case, `--input FILE` a whole sheet of them, and
// `orbitry list ...` shows the choices of the screens' lists. Nothing here
// needs a terminal.
#pragma once

#include <string_view>

#include "streams.hpp"

namespace orbitry::cli {

// Standard input, output and error as the subcommands use them.
struct Streams {
    ByteSource& in;
    ByteSink& out;
    ByteSink& err;
};

// Whether argv[1] names a subcommand.
bool is_subcommand(int argc, const char* const* argv);

// Runs the subcommand that argv[1] names, with the arguments after it.
// Returns the exit status: 0; 2 for a usage error, a refused answer or an
// input that cannot be read; 1 when the output cannot be written, or when a
// sheet went on past bad rows (--keep-going).
int run(int argc, const char* const* argv, Streams streams);

// run on the process's standard input, output and error.
int run_process(int argc, const char* const* argv);

}  // namespace orbitry::cli

// The program's command line: --help and --version, the conventions of any
// installed program, answered before a device is touched, so they work with
// or without a terminal and in every edition.
#pragma once

#include <string>

#include "edition.hpp"

namespace orbitry::shell {

// What the arguments ask for. When start is true the program runs as usual
// and the texts are empty; otherwise out goes to standard output, err to
// standard error, and the process ends with status.
struct CommandLine {
    bool start = true;
    std::string out;
    std::string err;
    int status = 0;
    // The argument refused, named on standard error ahead of err
    // ("orbitry: "WORD" is not an option or a command (orbitry --help)").
    const char* refused = nullptr;
};

// Reads argv[1] to argv[argc - 1]:
// - none: start the program;
// - "--version" alone: the version and the licence line on standard output, 0;
// - "--help" (or "-h", or "help") alone: a short usage on standard output,
//   0, with the edition's own lines from `help`;
// - anything else: the word refused (refused) and one line of usage on
//   standard error, 2.
CommandLine read_command_line(int argc, const char* const* argv, const kit::EditionHelp& help);

}  // namespace orbitry::shell

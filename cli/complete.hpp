// Completion for the shell: what may come at the end of a command line
// being typed, from the same fields and options the command line reads.
#pragma once

#include <span>
#include <string_view>

#include "streams.hpp"

namespace orbitry::cli {

// The hidden subcommand the bash completion runs:
// `orbitry __complete LINE`, LINE the command line up to the cursor.
inline constexpr std::string_view kCompleteCommand = "__complete";

// Writes to out "words" or "files" on the first line (files: the shell
// completes a file's name), then each word that may complete the last word
// of args[0], one a line. False when args is not one line.
bool complete(std::span<const std::string_view> args, ByteSink& out);

}  // namespace orbitry::cli

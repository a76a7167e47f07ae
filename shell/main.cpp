// The program's entry: a calculator's subcommand answered from the command
// line, --help and --version at once, otherwise the main menu on this
// edition's device.
#include <cstdio>

#if ORBITRY_CLI
#include "cli.hpp"
#endif

#include "edition.hpp"
#include "cmdline.hpp"
#include "mainmenu.hpp"

int main(int argc, char** argv) {
#if ORBITRY_CLI
    if (orbitry::cli::is_subcommand(argc, argv)) return orbitry::cli::run_process(argc, argv);
#endif
    const orbitry::shell::CommandLine asked = orbitry::shell::read_command_line(argc, argv, orbitry::kit::edition_help());
    if (asked.start) return orbitry::kit::run_edition(orbitry::shell::MAINMENU);
    std::fputs(asked.out.c_str(), stdout);
    if (asked.refused != nullptr) {
        std::fputs("orbitry: \"", stderr);
        std::fputs(asked.refused, stderr);
        std::fputs("\" is not an option or a command (orbitry --help)\n", stderr);
    }
    std::fputs(asked.err.c_str(), stderr);
    // A text that could not be written (a full disk, a closed pipe) is a failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs("orbitry: cannot write to standard output\n", stderr);
        return 1;
    }
    return asked.status;
}

// The program's entry: --help and --version answered at once, otherwise the
// main menu on this edition's device.
#include <cstdio>

#include "edition.hpp"
#include "cmdline.hpp"
#include "mainmenu.hpp"

int main(int argc, char** argv) {
    const orbitry::shell::CommandLine asked = orbitry::shell::read_command_line(argc, argv, orbitry::kit::edition_help());
    if (asked.start) return orbitry::kit::run_edition(orbitry::shell::MAINMENU);
    std::fputs(asked.out.c_str(), stdout);
    std::fputs(asked.err.c_str(), stderr);
    // A text that could not be written (a full disk, a closed pipe) is a failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs("orbitry: cannot write to standard output\n", stderr);
        return 1;
    }
    return asked.status;
}

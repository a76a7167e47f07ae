// The program's run on the terminal, with the terminal restored before any
// message reaches standard error.
#include "kit/terminal/run_terminal.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "kit/terminal/posix_terminal.hpp"
#include "kit/terminal/terminal_kind.hpp"
#include "kit/edition.hpp"

namespace orbitry::kit {

// Runs the program on a console over standard input and output and turns each way it can end into
// an exit status. If either stream is not a terminal it stops before taking anything over.
// Otherwise the device is set up, the program runs, and the terminal is given back before the
// status or a message leaves.
int run_on_terminal(const std::function<int(Console&)>& program) {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        std::fputs("orbitry: standard input and output must be a terminal\n", stderr);
        return 1;
    }
    // Declared outside the try so that fail can reach it from the catch clauses. It stays empty
    // when the constructor throws, and then fail only prints.
    std::optional<PosixTerminal> terminal;
    auto fail = [&terminal](const char* message) {
        if (terminal) terminal->restore();
        std::fprintf(stderr, "%s\n", message);
        return 1;
    };
    try {
        terminal.emplace(STDIN_FILENO, STDOUT_FILENO, detect_terminal([](const char* name) { return std::getenv(name); }));
        Console con(*terminal);
        const int status = program(con);
        terminal->restore();
        return status;
    } catch (const IllegalFunctionCall&) {
        return fail("Illegal function call");
    } catch (const std::exception& e) {
        return fail((std::string("orbitry: ") + e.what()).c_str());
    } catch (...) {
        return fail("orbitry: unexpected error");
    }
}

int run_edition(const std::function<int(Console&)>& program) { return run_on_terminal(program); }

}  // namespace orbitry::kit

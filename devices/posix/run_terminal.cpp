// The program's run on the terminal, with the terminal restored before any
// message reaches standard error.
#include "run_terminal.hpp"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "edition.hpp"
#include "terminal_device.hpp"
#include "real_tty.hpp"
#include "terminal_kind.hpp"

namespace orbitry::kit {

namespace {

// The character set of the user's locale. The program itself keeps the
// "C" locale, so nothing else it does changes with the user's settings. A
// locale the system lacks (often one a remote login brought along) is
// still read for the set its name gives.
Charset locale_charset() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) {
        return charset_of_locale_name([](const char* name) -> const char* { return std::getenv(name); });
    }
    const Charset set = charset_named(nl_langinfo(CODESET));
    std::setlocale(LC_CTYPE, "C");
    return set;
}

}  // namespace

int run_on_terminal(const std::function<int(Console&)>& program) {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        std::fputs("orbitry: standard input and output must be a terminal\n", stderr);
        return 1;
    }
    auto env = [](const char* name) -> const char* { return std::getenv(name); };
    if (const std::string refusal = terminal_refusal(env); !refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return 1;
    }
    TerminalKind kind = detect_terminal(env);
    kind.charset = locale_charset();
    RealTty tty(STDIN_FILENO, STDOUT_FILENO);
    std::optional<TerminalDevice> terminal;
    const RunEnd end = run_program([&]() -> Device& { return terminal.emplace(tty, kind); },
                                   [&terminal] { if (terminal) terminal->restore(); }, program);
    if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
    return end.status;
}

int run_edition(const std::function<int(Console&)>& program) { return run_on_terminal(program); }

}  // namespace orbitry::kit

// The program's run on the terminal, with the terminal restored before any
// message reaches standard error.
#include "run_terminal.hpp"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "edition.hpp"
#include "terminal_device.hpp"
#include "real_tty.hpp"
#include "tty_guard.hpp"
#include "terminal_kind.hpp"

namespace orbitry::devices::posix {

using namespace kit;
using namespace common;
using namespace terminal;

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

// A regular file's contents, when no larger than any terminfo entry gets.
// Read with read(2): the streams library would cost the program more
// memory than the rest of its start.
std::optional<std::string> read_small_file(const std::string& path) {
    constexpr off_t kLimit = 1 << 16;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLimit) {
        std::string read_so_far(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t done = 0;
        while (done < read_so_far.size()) {
            const ssize_t n = ::read(fd, read_so_far.data() + done, read_so_far.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        read_so_far.resize(done);
        bytes = std::move(read_so_far);
    }
    ::close(fd);
    return bytes;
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
    TerminalKind kind = detect_terminal(env, read_small_file);
    kind.charset = locale_charset();
    RealTty tty(STDIN_FILENO, STDOUT_FILENO);
    std::optional<TerminalDevice> terminal;
    const RunEnd end = run_program([&]() -> Device& { return terminal.emplace(tty, kind); },
                                   [&terminal] { if (terminal) terminal->restore(); }, program);
    if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
    if (end.ended_by == RunEnded::Cause::hang_up) tty::raise_hang_up();
    return end.status;
}

}  // namespace orbitry::devices::posix

namespace orbitry::kit {

int run_edition(const std::function<int(Console&)>& program) { return devices::posix::run_on_terminal(program); }

}  // namespace orbitry::kit

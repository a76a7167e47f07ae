// The terminal device on a real pseudo-terminal, run in a child process:
// what every signal that ends the program leaves behind, a terminal that
// stopped reading, terminals refused, and the bytes sent in each locale.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console.hpp"
#include "run_terminal.hpp"
#include "tty_guard.hpp"

namespace orbitry::kit {
namespace {

// Every wait below is bounded by this much: a guard against a hang, not a
// measure of speed.
constexpr int kGuardMs = 10000;

std::int64_t clock_ms() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A program on the slave side of a pseudo-terminal of 80 x 25, in a child
// process with exactly the environment given.
class Child {
public:
    Child(const std::vector<std::string>& env, const std::function<int(Console&)>& program) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) throw std::runtime_error("no pty");
        const std::string slave = ::ptsname(master_);
        winsize ws{};
        ws.ws_row = 25;
        ws.ws_col = 80;
        ::ioctl(master_, TIOCSWINSZ, &ws);
        ::tcgetattr(master_, &settings_before_);
        int err[2];
        if (::pipe(err) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            const int fd = ::open(slave.c_str(), O_RDWR);  // becomes the controlling terminal
            ::dup2(fd, 0);
            ::dup2(fd, 1);
            ::dup2(err[1], 2);
            ::close(fd);
            ::close(err[0]);
            ::close(err[1]);
            ::close(master_);
            rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            ::clearenv();
            for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
            ::_exit(run_on_terminal(program));
        }
        ::close(err[1]);
        err_ = err[0];
    }
    ~Child() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(master_);
        ::close(err_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }

    // Reads the terminal's output until it holds text; false if it never does.
    bool read_until(const std::string& text) {
        const std::int64_t end = clock_ms() + kGuardMs;
        while (output_.find(text) == std::string::npos) {
            if (!read_some(static_cast<int>(end - clock_ms()))) return false;
        }
        return true;
    }

    // Types bytes on the terminal's keyboard.
    void type(const std::string& bytes) { [[maybe_unused]] auto n = ::write(master_, bytes.data(), bytes.size()); }

    // Waits for the child to end, reading its output meanwhile when asked.
    // Returns its wait status, or -1 if it did not end within the guard.
    int wait_end(bool reading = true) {
        const std::int64_t end = clock_ms() + kGuardMs;
        while (clock_ms() < end) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                while (read_some(0)) {
                }
                return status;
            }
            if (reading) {
                read_some(5);
            } else {
                pollfd none{-1, 0, 0};
                ::poll(&none, 1, 5);
            }
        }
        return -1;
    }

    // Whether the child sleeps in the kernel (it draws without pausing, so
    // a sleep is a write that the terminal does not take).
    bool asleep() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t close = line.rfind(')');
        return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'S';
    }

    const std::string& output() const { return output_; }
    std::string error_text() {
        std::string s;
        char buf[512];
        ssize_t n;
        while ((n = ::read(err_, buf, sizeof buf)) > 0) s.append(buf, static_cast<std::size_t>(n));
        return s;
    }
    // Whether the terminal's settings are those it had before the program.
    bool settings_restored() const {
        termios now{};
        ::tcgetattr(master_, &now);
        return now.c_iflag == settings_before_.c_iflag && now.c_oflag == settings_before_.c_oflag &&
               now.c_lflag == settings_before_.c_lflag && now.c_cflag == settings_before_.c_cflag;
    }

private:
    bool read_some(int timeout_ms) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, std::max(timeout_ms, 0)) <= 0) return false;
        char buf[4096];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0) return false;  // EIO: the slave side is closed
        output_.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    int err_ = -1;
    bool ended_ = false;
    termios settings_before_{};
    std::string output_;
};

const std::vector<std::string> kXtermEnv = {"TERM=xterm-256color", "LC_ALL=C.UTF-8"};

int ready_then_key(Console& con) {
    con.set_colours(15, 1);
    con.cls();
    con.print("ready", true);
    con.key_wait();
    return 0;
}

// What the leave sequence switches off last: the mouse, then the alternate
// screen.
bool restored_screen(const std::string& out) {
    const std::size_t ready = out.find("ready");
    const std::size_t motion_off = out.find("\x1b[?1003l", ready);
    const std::size_t screen_off = out.find("\x1b[?1049l", ready);
    return ready != std::string::npos && motion_off != std::string::npos && screen_off != std::string::npos &&
           motion_off < screen_off && out.find("\x1b[?25h", ready) != std::string::npos;
}

// Whether a wait status is the end by signal sig: killed by it, or exited
// with the status a shell reports for it.
bool ended_by(int status, int sig) {
    return (WIFSIGNALED(status) && WTERMSIG(status) == sig) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig);
}

// Every signal whose default action ends the process: the terminal is
// restored, then the signal's own action ends the program (status 128 + n
// in a shell).
TEST(TerminalProcess, EverySignalThatEndsTheProgramRestoresTheTerminalFirst) {
    ASSERT_TRUE(std::ranges::find(tty::ending_signals(), SIGUSR1) != tty::ending_signals().end());
    const int signals[] = {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGSYS, SIGTRAP,
                           SIGPIPE, SIGTERM, SIGHUP,  SIGINT,  SIGQUIT,   SIGABRT, SIGIO,   SIGRTMIN, SIGRTMAX};
    for (int sig : signals) {
        Child child(kXtermEnv, ready_then_key);
        ASSERT_TRUE(child.read_until("ready")) << strsignal(sig);
        ::kill(child.pid(), sig);
        const int status = child.wait_end();
        ASSERT_NE(status, -1) << strsignal(sig) << ": still running";
        EXPECT_TRUE(ended_by(status, sig)) << strsignal(sig) << ": status " << status;
        EXPECT_TRUE(restored_screen(child.output())) << strsignal(sig);
        EXPECT_TRUE(child.settings_restored()) << strsignal(sig);
    }
}

// A terminal that stopped reading while a frame is being written: an
// ending signal still ends the program, and the settings come back.
TEST(TerminalProcess, EndingSignalEndsTheProgramWhenTheTerminalStoppedReading) {
    Child child(kXtermEnv, [](Console& con) {
        ready_then_key(con);
        std::int16_t status = 0;
        for (int frame = 0;; ++frame) {
            for (int row = 1; row <= kRows; ++row) {
                std::string line(kCols, static_cast<char>('A' + (frame + row) % 26));
                con.write_direct(line, row, 1, (frame + row) % 128, status);
            }
            con.present();
        }
        return 0;
    });
    ASSERT_TRUE(child.read_until("ready"));
    child.type("x");
    ASSERT_TRUE(child.read_until(std::string(40, 'C'))) << "no frame after the key";
    // From here nothing reads the terminal: the program blocks in a write.
    const std::int64_t end = clock_ms() + kGuardMs;
    while (!child.asleep() && clock_ms() < end) {
        pollfd none{-1, 0, 0};
        ::poll(&none, 1, 1);
    }
    ASSERT_TRUE(child.asleep()) << "the program never blocked";
    ::kill(child.pid(), SIGTERM);
    const int status = child.wait_end(false);
    ASSERT_NE(status, -1) << "a blocked write held the program";
    EXPECT_TRUE(ended_by(status, SIGTERM)) << status;
    EXPECT_TRUE(child.settings_restored());
}

// TERM unset or "dumb": one line on standard error, status 1, and nothing
// at all sent to the terminal.
TEST(TerminalProcess, TerminalWithoutCursorMotionIsRefused) {
    const std::vector<std::vector<std::string>> envs = {{"TERM=dumb", "LC_ALL=C.UTF-8"}, {"LC_ALL=C.UTF-8"},
                                                        {"TERM=", "LC_ALL=C.UTF-8"}};
    for (const auto& env : envs) {
        Child child(env, ready_then_key);
        const int status = child.wait_end();
        ASSERT_NE(status, -1) << env[0];
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << env[0];
        EXPECT_EQ(child.output(), "") << env[0];
        const std::string err = child.error_text();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.find('\x1b'), std::string::npos);
    }
}

// Every character code on screen, then a key.
int every_code(Console& con) {
    con.set_colours(15, 1);
    con.cls();
    std::int16_t status = 0;
    for (int ch = 0; ch < 256; ++ch) con.write_direct(std::string(1, static_cast<char>(ch)), 2 + ch / 64, 1 + ch % 64, 0x1F, status);
    con.write_direct("ready", 1, 1, 0x1F, status);
    con.key_wait();
    return 0;
}

std::size_t high_bytes(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0x80) != 0; }));
}

TEST(TerminalProcess, PlainAsciiLocaleGetsNoByteAbove127) {
    for (const char* locale : {"LC_ALL=C", "LC_ALL=POSIX", "LANG=C"}) {
        Child child({"TERM=xterm-256color", locale}, every_code);
        ASSERT_TRUE(child.read_until("ready")) << locale;
        child.type("\xC3\xA9x");  // a UTF-8 letter the locale cannot type, then x
        const int status = child.wait_end();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << locale;
        EXPECT_EQ(high_bytes(child.output()), 0u) << locale;
        // The frames in the line-drawing set.
        EXPECT_NE(child.output().find("\x1b)0"), std::string::npos);
    }
    Child utf8(kXtermEnv, every_code);
    ASSERT_TRUE(utf8.read_until("ready"));
    utf8.type("x");
    utf8.wait_end();
    EXPECT_NE(utf8.output().find("\u2550"), std::string::npos);
}

// A UTF-8 locale the system has no data for (a remote login's LANG, say) is
// still UTF-8: the frames in their own glyphs, not the line-drawing set.
TEST(TerminalProcess, MissingUtf8LocaleStillGetsUtf8) {
    for (const char* locale : {"LANG=xx_XX.UTF-8", "LC_CTYPE=xx_XX.utf8"}) {
        Child child({"TERM=xterm-256color", locale}, every_code);
        ASSERT_TRUE(child.read_until("ready")) << locale;
        child.type("x");
        child.wait_end();
        EXPECT_NE(child.output().find("\u2550"), std::string::npos) << locale;
        EXPECT_EQ(child.output().find("\x1b)0"), std::string::npos) << locale;
    }
}

// COLORTERM=truecolor: the blue of the screen is sent as 0000AA; without
// it as the terminal's own blue.
TEST(TerminalProcess, TruecolorTerminalGetsThePaletteItself) {
    for (const bool exact : {true, false}) {
        std::vector<std::string> env = kXtermEnv;
        if (exact) env.push_back("COLORTERM=truecolor");
        Child child(env, ready_then_key);
        ASSERT_TRUE(child.read_until("ready"));
        child.type("x");
        child.wait_end();
        EXPECT_EQ(child.output().find("48;2;0;0;170") != std::string::npos, exact);
        EXPECT_EQ(child.output().find(";44m") != std::string::npos, !exact);
    }
}

// An ISO-8859-1 locale (made for the test, as few systems carry one): the
// letters Latin-1 has are sent as its bytes, and typed ones read back.
TEST(TerminalProcess, Latin1LocaleGetsLatin1Bytes) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("orbitry-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string made = "localedef -i en_US -f ISO-8859-1 " + (dir / "en_US.ISO-8859-1").string() + " >/dev/null 2>&1";
    if (std::system(made.c_str()) != 0 || !std::filesystem::exists(dir / "en_US.ISO-8859-1")) {
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "localedef or the en_US locale source (Debian: locales) is missing";
    }
    const std::string locpath = "LOCPATH=" + dir.string();
    Child child({"TERM=xterm-256color", "LC_ALL=en_US.ISO-8859-1", locpath}, [](Console& con) {
        con.set_colours(15, 1);
        con.cls();
        std::int16_t status = 0;
        for (int ch = 0; ch < 256; ++ch)
            con.write_direct(std::string(1, static_cast<char>(ch)), 2 + ch / 64, 1 + ch % 64, 0x1F, status);
        con.write_direct("ready", 1, 1, 0x1F, status);
        // Typed keys shown back as their codes, until x.
        for (std::string k; (k = con.next_key()) != "x";) con.print_integer(static_cast<unsigned char>(k[0]));
        return 0;
    });
    ASSERT_TRUE(child.read_until("ready"));
    const std::string& out = child.output();
    EXPECT_NE(out.find('\xE9'), std::string::npos);  // code 130, e acute
    EXPECT_EQ(out.find("\xE2\x95"), std::string::npos);  // no UTF-8 box drawing
    EXPECT_NE(out.find("\x1b)0"), std::string::npos);
    for (char c : out) {
        const auto b = static_cast<unsigned char>(c);
        EXPECT_FALSE(b >= 0x80 && b < 0xA0) << "a C1 control byte " << int(b);
    }
    child.type("\xE9");
    EXPECT_TRUE(child.read_until(" 130 ")) << "the typed e acute not read as code 130";
    child.type("x");
    child.wait_end();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace orbitry::kit

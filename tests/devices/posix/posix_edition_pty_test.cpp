// The terminal device on a real pseudo-terminal, run in a child process:
// what every signal that ends the program leaves behind, a terminal that
// stopped reading, terminals refused, the bytes sent in each locale, what
// the start-up questions decide, the terminal's answers scripted, and where
// the hidden cursor stands in the menu.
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
#include <iostream>
#include <sstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "console.hpp"
#include "mainmenu.hpp"
#include "run_terminal.hpp"
#include "tty_guard.hpp"

#if ORBITRY_HAVE_VTERM
#include <vterm.h>

#include "vterm_emulator.hpp"
#endif

namespace orbitry::devices::posix {

using namespace kit;

namespace {

// Every wait below is bounded by this much: a guard against a hang, not a
// measure of speed.
constexpr int kGuardMs = 10000;

std::int64_t clock_ms() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// How the child is started: by itself in a session of its own (whose
// process group is orphaned, so the system drops the stops sent to it), or
// as a shell starts a job: in a process group of its own, in the
// foreground, under a session leader that waits for it, so it can stop.
// `launcher` runs in the child just before the program, as a launcher
// would set it up (a signal ignored, say).
struct Launch {
    bool as_job = false;
    std::function<void()> launcher;
};

// A program on the slave side of a pseudo-terminal of 80 x 25, in a child
// process with exactly the environment given.
class Child {
public:
    Child(const std::vector<std::string>& env, const std::function<int(Console&)>& program, const Launch& launch = {}) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) throw std::runtime_error("no pty");
        slave_ = ::ptsname(master_);
        const std::string& slave = slave_;
        winsize ws{};
        ws.ws_row = 25;
        ws.ws_col = 80;
        ::ioctl(master_, TIOCSWINSZ, &ws);
        ::tcgetattr(master_, &settings_before_);
        int err[2], job[2];
        if (::pipe(err) != 0 || ::pipe(job) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            const int fd = ::open(slave.c_str(), O_RDWR);  // becomes the controlling terminal
            ::close(job[0]);
            ::close(master_);
            if (launch.as_job) start_job(fd, job[1]);
            ::dup2(fd, 0);
            ::dup2(fd, 1);
            ::dup2(err[1], 2);
            ::close(fd);
            ::close(err[0]);
            ::close(err[1]);
            ::close(job[1]);
            rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            ::clearenv();
            for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
            if (launch.launcher) launch.launcher();
            ::_exit(run_on_terminal(program));
        }
        ::close(err[1]);
        ::close(job[1]);
        err_ = err[0];
        job_ = job[0];
        program_ = pid_;
        if (launch.as_job && ::read(job_, &program_, sizeof program_) != sizeof program_) throw std::runtime_error("no job");
    }
    ~Child() {
        if (pid_ > 0 && !ended_) {
            if (program_ != pid_) ::kill(program_, SIGKILL);
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
        ::close(err_);
        ::close(job_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The process that runs the program.
    pid_t pid() const { return program_; }

    // Once the output holds `asked`, the terminal answers `answer`, as a
    // terminal answers the program's queries (each answer once).
    void answer(std::string asked, std::string answer) { answers_.emplace_back(std::move(asked), std::move(answer)); }

    // Closes the terminal's side of the pseudo-terminal: a hang-up.
    void hang_up() {
        ::close(master_);
        master_ = -1;
    }

    // Reads the terminal's output until it holds text (from byte `from`
    // on); false if it never does.
    bool read_until(const std::string& text, std::size_t from = 0) {
        const std::int64_t end = clock_ms() + kGuardMs;
        while (output_.find(text, from) == std::string::npos) {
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
                // A job's status comes from the leader that waited for it.
                if (program_ != pid_ && ::read(job_, &status, sizeof status) != sizeof status) return -1;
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

    // The program's process state: 'S' asleep in the kernel (for a program
    // that draws without pausing, a write the terminal does not take), 'T'
    // stopped, 'R' running.
    char state() const {
        std::ifstream stat("/proc/" + std::to_string(program_) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t close = line.rfind(')');
        return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : '?';
    }
    bool asleep() const { return state() == 'S'; }
    // Waits until the program stays asleep (a program that draws without
    // pausing: in a write the terminal does not take); false if it never does.
    bool blocked() const {
        const std::int64_t end = clock_ms() + kGuardMs;
        for (int asleep_for = 0; asleep_for < 5; asleep_for = asleep() ? asleep_for + 1 : 0) {
            if (clock_ms() >= end) return false;
            pollfd none{-1, 0, 0};
            ::poll(&none, 1, 10);
        }
        return true;
    }

    // Waits until the program's state is `want`, reading the terminal's
    // output meanwhile when asked; false if it never is.
    bool wait_state(char want, bool reading = false) {
        const std::int64_t end = clock_ms() + kGuardMs;
        while (state() != want) {
            if (clock_ms() >= end) return false;
            if (reading) {
                read_some(1);
            } else {
                pollfd none{-1, 0, 0};
                ::poll(&none, 1, 1);
            }
        }
        return true;
    }

    // Writes text on the terminal as another program on it does (the shell
    // its prompt).
    void others_write(const std::string& text) const {
        const int fd = ::open(slave_.c_str(), O_WRONLY | O_NOCTTY);
        if (fd < 0) return;
        [[maybe_unused]] auto n = ::write(fd, text.data(), text.size());
        ::close(fd);
    }

    // From /proc/<pid>/status: a field in KiB, such as VmHWM.
    long status_kib(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(program_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
        }
        return -1;
    }
    // The processor time the program has had, user and system, in ms.
    long cpu_ms() const {
        std::ifstream stat("/proc/" + std::to_string(program_) + "/stat");
        std::string line;
        std::getline(stat, line);
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string f;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> f; ++i) {
            if (i == 14) utime = std::stol(f);
            if (i == 15) stime = std::stol(f);
        }
        return (utime + stime) * 1000 / ::sysconf(_SC_CLK_TCK);
    }

    const std::string& output() const { return output_; }
    // Reads what the terminal has been sent so far, without waiting.
    void take_output() {
        while (read_some(0)) {
        }
    }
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

    // Types bytes on the terminal's keyboard, all of them, as fast as the
    // program reads them; false if it stopped reading for the guard's time.
    bool type_all(const std::string& bytes) {
        const int flags = ::fcntl(master_, F_GETFL);
        ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            pollfd p{master_, POLLOUT, 0};
            if (n < 0 && errno != EAGAIN && errno != EINTR) break;
            if (::poll(&p, 1, kGuardMs) == 0) break;
        }
        ::fcntl(master_, F_SETFL, flags);
        return done == bytes.size();
    }

private:
    // Makes the child the leader of a session with one job: forks the
    // program's process into a process group of its own, in the foreground,
    // and returns in it. The leader waits for it to end, reports its status
    // on the pipe and ends.
    static void start_job(int tty, int report) {
        int go[2];
        if (::pipe(go) != 0) ::_exit(127);
        const pid_t program = ::fork();
        if (program == 0) {
            ::setpgid(0, 0);
            ::close(go[1]);
            char c;
            [[maybe_unused]] auto r = ::read(go[0], &c, 1);  // the leader has put the group in the foreground
            ::close(go[0]);
            return;
        }
        ::setpgid(program, program);
        ::tcsetpgrp(tty, program);
        ::close(go[0]);
        [[maybe_unused]] auto w = ::write(go[1], "g", 1);
        [[maybe_unused]] auto w2 = ::write(report, &program, sizeof program);
        int status = 0;
        while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {
        }
        [[maybe_unused]] auto w3 = ::write(report, &status, sizeof status);
        ::_exit(0);
    }

    bool read_some(int timeout_ms) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, std::max(timeout_ms, 0)) <= 0) return false;
        char buf[4096];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0) return false;  // EIO: the slave side is closed
        output_.append(buf, static_cast<std::size_t>(n));
        for (auto it = answers_.begin(); it != answers_.end();) {
            if (output_.find(it->first) == std::string::npos) {
                ++it;
                continue;
            }
            type(it->second);
            it = answers_.erase(it);
        }
        return true;
    }

    pid_t pid_ = -1;      // the child, the session's leader
    pid_t program_ = -1;  // the program's process: the child, or its job
    int master_ = -1;
    std::string slave_;
    int err_ = -1;
    int job_ = -1;        // a job's process id and status come on this pipe
    bool ended_ = false;
    termios settings_before_{};
    std::string output_;
    std::vector<std::pair<std::string, std::string>> answers_;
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

// What a terminal shows after reading bytes, as far as the program's modes
// go: the DEC private modes set and reset, and whether the last colours
// set are the defaults.
struct Shown {
    std::map<int, char> modes;  // mode number -> 'h' or 'l'
    bool default_colours = true;

    explicit Shown(const std::string& bytes) {
        static const std::regex sequence(R"(\x1b\[\?([0-9]+)([hl])|\x1b\[([0-9;]*)m)");
        for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), sequence); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            if (m[1].matched) modes[std::stoi(m[1])] = m[2].str()[0];
            if (m[3].matched) default_colours = m[3].str().empty() || m[3].str() == "0";
        }
    }
    // The main screen, the cursor shown, autowrap on, no mouse reporting,
    // the default colours.
    bool as_before() const {
        const auto is = [this](int mode, char v) { return modes.count(mode) != 0 && modes.at(mode) == v; };
        return is(1049, 'l') && is(25, 'h') && is(7, 'h') && is(1000, 'l') && is(1002, 'l') && is(1003, 'l') &&
               is(1006, 'l') && default_colours;
    }
};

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

// After "ready" and a key, draws without end: whole screens, or frames of
// one cell; every frame differs from the one before.
std::function<int(Console&)> drawing_forever(bool whole_screens) {
    return [whole_screens](Console& con) {
        ready_then_key(con);
        std::int16_t status = 0;
        for (int frame = 0;; ++frame) {
            for (int row = 1; row <= (whole_screens ? kRows : 1); ++row) {
                std::string line(whole_screens ? kCols : 1, static_cast<char>('A' + (frame + row) % 26));
                con.write_direct(line, row, 1, (frame + row) % 128, status);
            }
            con.present();
        }
        return 0;
    };
}

// A terminal that stopped reading while the program draws, in whole
// screens (a frame being written when the signal comes) or in frames of
// one cell (the terminal's buffer full to the last byte): an ending signal
// still ends the program and the settings come back; when the terminal
// reads again, the frames it had not taken are gone and the restore
// follows what it had.
TEST(TerminalProcess, EndingSignalRestoresATerminalThatStoppedReading) {
    for (const bool whole_screens : {true, false}) {
        Child child(kXtermEnv, drawing_forever(whole_screens));
        const char* what = whole_screens ? "whole screens" : "one cell";
        ASSERT_TRUE(child.read_until("ready")) << what;
        const std::size_t before_key = child.output().size();
        child.type("x");
        ASSERT_TRUE(child.read_until("\x1b[", before_key)) << what << ": no frame after the key";
        // From here nothing reads the terminal: the program blocks in a write.
        ASSERT_TRUE(child.blocked()) << what << ": the program never blocked";
        ::kill(child.pid(), SIGTERM);
        const int status = child.wait_end(false);
        ASSERT_NE(status, -1) << what << ": a blocked write held the program";
        EXPECT_TRUE(ended_by(status, SIGTERM)) << what << ": status " << status;
        EXPECT_TRUE(child.settings_restored()) << what;
        EXPECT_TRUE(Shown(child.output()).as_before()) << what;
    }
}

// "Exit" with frames the terminal has not read yet (it reads only once the
// program has ended): they reach it, the last one whole, and the restore
// after them.
TEST(TerminalProcess, ExitLeavesFramesForATerminalThatReadsLate) {
    // Every cell changes from one frame to the next, so each frame is sent
    // whole; row 1 is a run of letters no other row or frame has.
    auto row_text = [](int frame, int row) {
        std::string line(kCols, static_cast<char>('0' + frame));
        if (row == 1) {
            for (int col = 0; col < kCols; ++col) line[static_cast<std::size_t>(col)] = static_cast<char>('a' + (frame * 5 + col) % 26);
        }
        return line;
    };
    Child child(kXtermEnv, [&row_text](Console& con) {
        ready_then_key(con);
        std::int16_t status = 0;
        for (int frame = 0; frame < 4; ++frame) {
            for (int row = 1; row <= kRows; ++row) con.write_direct(row_text(frame, row), row, 1, 0x1F, status);
            con.present();
        }
        return 0;
    });
    ASSERT_TRUE(child.read_until("ready"));
    child.type("x");  // from here nothing reads the terminal until the program has ended
    const int status = child.wait_end(false);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::size_t last = child.output().find(row_text(3, 1));
    ASSERT_NE(last, std::string::npos) << "the last frame never reached the terminal";
    EXPECT_NE(child.output().find(row_text(3, kRows), last), std::string::npos) << "the last frame was cut short";
    EXPECT_NE(child.output().find("\x1b[?1049l", last), std::string::npos) << "no restore after the last frame";
    EXPECT_TRUE(Shown(child.output()).as_before());
    EXPECT_TRUE(child.settings_restored());
}

#if ORBITRY_HAVE_VTERM
// The cells of an 80 x 25 libvterm terminal after bytes, with or without an
// alternate screen, that are not blank on blue (the program's own blue or
// the terminal's).
int cells_not_blank_blue(const std::string& bytes, bool alternate_screen) {
    VTerm* vt = vterm_new(kRows, kCols);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_enable_altscreen(screen, alternate_screen ? 1 : 0);
    vterm_screen_reset(screen, 1);
    vterm_input_write(vt, bytes.data(), bytes.size());
    int wrong = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            VTermScreenCell c{};
            vterm_screen_get_cell(screen, VTermPos{row, col}, &c);
            const bool blank = c.chars[0] == 0 || c.chars[0] == U' ';
            const bool blue = (VTERM_COLOR_IS_INDEXED(&c.bg) && c.bg.indexed.idx == 4) ||
                              (VTERM_COLOR_IS_RGB(&c.bg) && c.bg.rgb.red == 0 && c.bg.rgb.green == 0 &&
                               c.bg.rgb.blue == 170);
            if (!blank || !blue) ++wrong;
        }
    }
    vterm_free(vt);
    return wrong;
}

// "Exit" from the main menu: the terminal reads the blue clear before the
// restore, so the alternate screen is left blank and blue; a terminal that
// refuses the alternate screen is left so on its main screen.
TEST(TerminalProcess, ExitFromTheMenuLeavesTheScreenBlankAndBlue) {
    Child child(kXtermEnv, shell::MAINMENU);
    ASSERT_TRUE(child.read_until("Make a selection Please"));
    std::string down_to_exit;
    for (int i = 0; i < 5; ++i) down_to_exit += "\x1b[B";
    child.type(down_to_exit + "\r");
    const int status = child.wait_end();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string& out = child.output();
    // The restore begins with CAN; what came before it is the screen as
    // the program left it.
    const std::size_t restore = out.rfind('\x18');
    ASSERT_NE(restore, std::string::npos);
    EXPECT_EQ(cells_not_blank_blue(out.substr(0, restore), true), 0) << "the alternate screen as the program left it";
    EXPECT_EQ(cells_not_blank_blue(out, false), 0) << "the main screen, the alternate one refused";
    EXPECT_TRUE(Shown(out).as_before());
}

// Down in the main menu on a real pseudo-terminal: the hidden cursor stands
// on the first cell of the new highlight, where a screen reader's cursor
// tracking and a braille display look.
TEST(TerminalProcess, TheHiddenCursorFollowsTheHighlightAfterDown) {
    Child child(kXtermEnv, shell::MAINMENU);
    ASSERT_TRUE(child.read_until("Make a selection Please"));
    const std::size_t before_down = child.output().size();
    child.type("\x1b[B");
    ASSERT_TRUE(child.read_until("Planetary Tax Utility", before_down));
    child.take_output();  // the rest of the frame, written in one piece
    test::Emulator terminal(kRows, kCols);
    terminal.feed(child.output());
    EXPECT_EQ(terminal.cursor().row + 1, 15);
    EXPECT_EQ(terminal.cursor().col + 1, 23);
    EXPECT_FALSE(terminal.cursor_visible());
    child.type("\x1b[B\x1b[B\x1b[B\x1b[B\r");  // to "Exit"
    EXPECT_NE(child.wait_end(), -1);
}
#endif

// A stop while the program is in the middle of a frame (blocked in its
// write, the terminal not reading), by Ctrl+Z or by SIGTTOU sent with
// kill: the terminal is given back and the program stops; the shell's
// prompt comes next, and when the program is continued nothing of the frame
// follows the prompt: the program takes the terminal again first, then
// draws.
TEST(TerminalProcess, StopInTheMiddleOfAFrameLeavesNothingOfItAfterThePrompt) {
    for (const bool by_key : {true, false}) {
        const char* how = by_key ? "Ctrl+Z" : "SIGTTOU";
        Child child(kXtermEnv, drawing_forever(true), {true, {}});
        ASSERT_TRUE(child.read_until("ready")) << how;
        const std::size_t before_key = child.output().size();
        child.type("x");
        ASSERT_TRUE(child.read_until("\x1b[", before_key)) << how << ": no frame after the key";
        ASSERT_TRUE(child.blocked()) << how << ": the program never blocked";
        if (by_key) {
            child.type("\x1a");
        } else {
            ::kill(child.pid(), SIGTTOU);
        }
        ASSERT_TRUE(child.wait_state('T', true)) << how << ": not stopped";
        child.take_output();
        const std::size_t prompt_at = child.output().size();
        EXPECT_NE(child.output().rfind("\x1b[?1049l"), std::string::npos) << how << ": the terminal not given back";
        EXPECT_TRUE(child.settings_restored()) << how;
        child.others_write("$ ");
        ASSERT_TRUE(child.read_until("$ ", prompt_at)) << how;
        ::kill(child.pid(), SIGCONT);
        ASSERT_TRUE(child.read_until("\x1b[?1049h", prompt_at)) << how << ": not taken again";
        const std::string after = child.output().substr(prompt_at);
        EXPECT_EQ(after.substr(0, after.find("\x1b[?1049h")), "$ ") << how << ": written after the prompt";
        ::kill(child.pid(), SIGTERM);
        EXPECT_TRUE(ended_by(child.wait_end(), SIGTERM)) << how;
    }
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

// The queries as the program sends them, and terminals' answers.
const std::string kAskColour = "\x1bP$qm\x1b\\";
const std::string kAskUpdates = "\x1b[?2026$p";
const std::string kAskAttributes = "\x1b[c";
const std::string kExactColour = "\x1bP1$r0;38:2::1:2:3m\x1b\\";
const std::string kPaletteColour = "\x1bP1$r0;38:5:16m\x1b\\";
const std::string kAttributes = "\x1b[?64;1;2;6;22c";
const std::string kUpdatesReported = "\x1b[?2026;2$y";
const std::string kUpdatesUnknown = "\x1b[?2026;0$y";

bool exact_blue(const std::string& out) { return out.find("48;2;0;0;170") != std::string::npos; }
bool terminal_blue(const std::string& out) { return out.find(";44m") != std::string::npos; }

// A terminfo entry compiled by tic into a folder of its own, for TERMINFO.
class TerminfoFolder {
public:
    TerminfoFolder() : dir_(std::filesystem::temp_directory_path() / ("orbitry-ti-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "src") << "orbitry-rgb|a terminal that says it draws 24-bit colour,\n\tcols#80, RGB,\n";
        const std::string command = "tic -x -o " + dir_.string() + " " + (dir_ / "src").string() + " >/dev/null 2>&1";
        made_ = std::system(command.c_str()) == 0;
    }
    ~TerminfoFolder() { std::filesystem::remove_all(dir_); }
    bool made() const { return made_; }
    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
    bool made_ = false;
};

// Each way the colours are decided: COLORTERM, a TERM name, xterm's
// version, a terminfo entry, the terminal's answer to the colour query (or
// rxvt-unicode's mode report), and a terminal that answers nothing or keeps
// only palette colours, which gets its own 16 colours.
TEST(TerminalProcess, ExactPaletteWhereTheTerminalDrawsIt) {
    TerminfoFolder terminfo;
    struct Row {
        const char* how;
        std::vector<std::string> env;
        std::vector<std::pair<std::string, std::string>> answers;
        bool exact;
    };
    const Row rows[] = {
        {"COLORTERM", {"TERM=xterm-256color", "COLORTERM=truecolor"}, {}, true},
        {"COLORTERM 24bit", {"TERM=xterm-256color", "COLORTERM=24bit"}, {}, true},
        {"a -direct TERM", {"TERM=xterm-direct"}, {}, true},
        {"st", {"TERM=st-256color"}, {}, true},
        {"xterm 379", {"TERM=xterm-256color", "XTERM_VERSION=XTerm(379)"}, {}, true},
        {"terminfo RGB", {"TERM=orbitry-rgb", "TERMINFO=" + terminfo.path()}, {}, true},
        {"answered", {"TERM=xterm-256color"}, {{kAskColour, kExactColour}, {kAskAttributes, kAttributes}}, true},
        {"rxvt-unicode's report",
         {"TERM=rxvt-unicode-256color", "COLORTERM=rxvt-xpm"},
         {{kAskUpdates, kUpdatesUnknown}, {kAskAttributes, "\x1b[?1;2c"}},
         true},
        {"a palette colour kept", {"TERM=xterm-256color"}, {{kAskColour, kPaletteColour}, {kAskAttributes, kAttributes}}, false},
        {"only attributes", {"TERM=xterm-256color"}, {{kAskAttributes, kAttributes}}, false},
        {"silent", {"TERM=xterm-256color"}, {}, false},
        {"silent rxvt-unicode", {"TERM=rxvt-unicode-256color"}, {}, false},
        {"GNU screen", {"TERM=screen", "STY=1.pts-0.host"}, {}, false},
    };
    for (const Row& r : rows) {
        if (std::string_view(r.how) == "terminfo RGB" && !terminfo.made()) {
            ADD_FAILURE() << "tic (Debian: ncurses-bin) could not compile a terminfo entry";
            continue;
        }
        std::vector<std::string> env = r.env;
        env.emplace_back("LC_ALL=C.UTF-8");
        Child child(env, ready_then_key);
        for (const auto& [asked, answer] : r.answers) child.answer(asked, answer);
        ASSERT_TRUE(child.read_until("ready")) << r.how;
        child.type("x");
        const int status = child.wait_end();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << r.how;
        EXPECT_EQ(exact_blue(child.output()), r.exact) << r.how;
        EXPECT_EQ(terminal_blue(child.output()), !r.exact) << r.how;
    }
}

// Answers that come after the first frame (a slow link, a terminal that
// answers late) are never read as keys: only the key typed after them is.
TEST(TerminalProcess, LateAnswersAreNeverReadAsKeys) {
    Child child(kXtermEnv, [](Console& con) {
        con.set_colours(15, 1);
        con.cls();
        con.print("ready", true);
        for (std::string k; (k = con.key_read()) != "x";)
            if (!k.empty()) {
                std::string echo(1, '<');
                echo.append(std::to_string(static_cast<unsigned char>(k[0]))).push_back('>');
                con.print(echo);
            }
        con.print("done", true);
        con.key_wait();
        return 0;
    });
    ASSERT_TRUE(child.read_until("ready"));
    child.type(kExactColour + "\x1bP>|XTerm(379)\x1b\\" + kUpdatesReported + kAttributes +
               "\x1bP1+r524742=74727565\x1b\\" + "q");
    ASSERT_TRUE(child.read_until("<113>"));
    child.type("x");
    ASSERT_TRUE(child.read_until("done"));
    child.type("x");
    child.wait_end();
    const std::string& out = child.output();
    const std::string typed = out.substr(out.find("ready"), out.find("done") - out.find("ready"));
    std::vector<std::string> echoed;
    const std::regex code(R"(<([0-9]+)>)");
    for (auto it = std::sregex_iterator(typed.begin(), typed.end(), code); it != std::sregex_iterator(); ++it)
        echoed.push_back((*it)[1]);
    EXPECT_EQ(echoed, std::vector<std::string>{"113"});
    EXPECT_FALSE(exact_blue(out)) << "a late answer changed the colours";
}

// A program that draws a second, different screen after the first key.
int two_screens(Console& con) {
    ready_then_key(con);
    con.set_colours(14, 4);
    con.cls();
    con.print("second", true);
    con.key_wait();
    return 0;
}

// Synchronized updates only after the terminal reported them (the report
// may come at any time when nothing waits for it); their end never sent
// without an update open, the restore included.
TEST(TerminalProcess, SynchronizedUpdatesOnlyWhereTheTerminalReportsThem) {
    for (const std::string& report : {kUpdatesReported, kUpdatesUnknown, std::string()}) {
        Child child({"TERM=xterm-256color", "COLORTERM=truecolor", "LC_ALL=C.UTF-8"}, two_screens);
        if (!report.empty()) child.answer(kAskUpdates, report);
        ASSERT_TRUE(child.read_until("ready"));
        child.type("x");
        ASSERT_TRUE(child.read_until("second"));
        child.type("x");
        child.wait_end();
        const std::string& out = child.output();
        EXPECT_NE(out.find(kAskUpdates), std::string::npos);
        const std::size_t ready = out.find("ready"), second = out.find("second");
        int opened = 0;
        bool open = false, stray_end = false, opened_for_second = false;
        const std::regex half(R"(\x1b\[\?2026([hl]))");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), half); it != std::sregex_iterator(); ++it) {
            if ((*it)[1] == "h") {
                ++opened, open = true;
                const auto at = static_cast<std::size_t>(it->position());
                opened_for_second |= at > ready && at < second;
            } else {
                stray_end |= !open;
                open = false;
            }
        }
        const std::string what = report.empty() ? "no report" : ::testing::PrintToString(report);
        EXPECT_EQ(opened > 0, report == kUpdatesReported) << what;
        EXPECT_EQ(opened_for_second, report == kUpdatesReported) << what;
        EXPECT_FALSE(stray_end) << what;
        EXPECT_FALSE(open) << what;
    }
}

// The Linux console is asked nothing, and left with its screen cleared in
// the default colours and the cursor at the bottom left for the prompt.
TEST(TerminalProcess, LinuxConsoleIsAskedNothingAndLeftCleared) {
    Child child({"TERM=linux", "LC_ALL=C.UTF-8"}, ready_then_key);
    ASSERT_TRUE(child.read_until("ready"));
    child.type("x");
    const int status = child.wait_end();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string& out = child.output();
    EXPECT_EQ(out.find("$p"), std::string::npos);
    EXPECT_EQ(out.find("\x1bP"), std::string::npos);
    EXPECT_EQ(out.find(kAskAttributes), std::string::npos);
    EXPECT_TRUE(out.ends_with("\x1b[0m\x1b[10]\x1b[11]\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[?25h\x1b[?7h"
                              "\x1b[?1049l\x1b[2J\x1b[999;1H"))
        << ::testing::PrintToString(out.substr(out.size() - std::min<std::size_t>(out.size(), 120)));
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

// Counts the keys and presses delivered after a pause of two seconds
// until "!", then shows the counts.
// A build under AddressSanitizer reads a flood several times slower: it
// gets a smaller flood and a longer pause, so the whole flood still lands
// inside the pause.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
constexpr int kFloodPauseTicks = kSanitized ? 182 : 37;
constexpr std::size_t kFloodBytes = (kSanitized ? 1u : 5u) * 1024 * 1024;

int count_after_pause(Console& con) {
    con.set_colours(15, 1);
    con.cls();
    con.print("ready", true);
    con.key_wait();
    con.print("pausing", true);
    con.tone(1000, kFloodPauseTicks);
    con.tone(1000, 1);  // waits out the first tone: the pause
    con.print("resumed", true);
    std::int64_t keys = 0, presses = 0;
    for (InputEvent e = con.wait_event(); e.kind != InputEvent::Kind::key || e.key != "!"; e = con.wait_event()) {
        if (e.kind == InputEvent::Kind::key) ++keys;
        if (e.kind == InputEvent::Kind::mouse && e.mouse.pressed != MouseButton::none) ++presses;
    }
    con.print("keys " + std::to_string(keys) + " presses " + std::to_string(presses) + " counted", true);
    con.key_wait();
    return 0;
}

// 16 letters and 5 MB of mouse presses (1 MB under AddressSanitizer) while
// the program pauses: 15 letters are left to work off and no press, so
// memory stays flat and the next key is answered at once. The memory, the
// processor time and the time to the next key are shown as figures, not
// asserted.
TEST(TerminalProcess, FloodOfPressesWhilePausedLeavesFifteenKeys) {
    Child child(kXtermEnv, count_after_pause);
    ASSERT_TRUE(child.read_until("ready"));
    child.type("x");
    ASSERT_TRUE(child.read_until("pausing"));
    const long rss_before = child.status_kib("VmRSS");
    std::string flood(16, 'z');
    const std::string press = "\x1b[<0;2;2M";
    while (flood.size() < kFloodBytes) flood += press;
    ASSERT_TRUE(child.type_all(flood));
    child.take_output();
    ASSERT_EQ(child.output().find("resumed"), std::string::npos) << "the flood outlasted the pause";
    ASSERT_TRUE(child.read_until("resumed"));
    const std::int64_t t0 = clock_ms();
    child.type("!");
    ASSERT_TRUE(child.read_until(" counted"));
    const std::int64_t answered_ms = clock_ms() - t0;
    const std::string& out = child.output();
    EXPECT_NE(out.find("keys 15 presses 0 counted"), std::string::npos) << out.substr(out.rfind("keys"), 40);
    std::cout << "figure: 16 letters and " << flood.size() / (1024 * 1024) << " MB of presses while paused: resident "
              << rss_before << " KiB before, " << child.status_kib("VmRSS") << " KiB after, peak "
              << child.status_kib("VmHWM") << " KiB; " << child.cpu_ms() << " ms of processor time in all; next key "
              << answered_ms << " ms\n";
    child.type("x");
    EXPECT_NE(child.wait_end(), -1);
}

// ---------------------------------------------------------------------------
// Signal conventions
// ---------------------------------------------------------------------------

// SIGTSTP, SIGTTIN and SIGTTOU sent to a job: each gives the terminal back
// before the program stops, and SIGCONT takes it again and repaints.
TEST(TerminalProcess, EveryStopSignalGivesTheTerminalBackFirst) {
    for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU}) {
        Child child(kXtermEnv, ready_then_key, {true, {}});
        ASSERT_TRUE(child.read_until("ready")) << strsignal(sig);
        ::kill(child.pid(), sig);
        ASSERT_TRUE(child.wait_state('T')) << strsignal(sig) << ": not stopped";
        EXPECT_TRUE(child.read_until("\x1b[?1049l")) << strsignal(sig) << ": stopped without giving the terminal back";
        EXPECT_TRUE(restored_screen(child.output())) << strsignal(sig);
        EXPECT_TRUE(child.settings_restored()) << strsignal(sig);
        const std::size_t stopped = child.output().size();
        ::kill(child.pid(), SIGCONT);
        EXPECT_TRUE(child.read_until("\x1b[?1049h", stopped)) << strsignal(sig) << ": not taken again";
        EXPECT_TRUE(child.read_until("ready", stopped)) << strsignal(sig) << ": not repainted";
        child.type("x");
        const int status = child.wait_end();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << strsignal(sig) << ": status " << status;
    }
}

// Started with SIGTSTP ignored, as a launcher may: Ctrl+Z does nothing, the
// program neither stops nor gives the terminal back.
TEST(TerminalProcess, CtrlZDoesNothingWhenStopsWereIgnoredAtStart) {
    Child child(kXtermEnv, [](Console& con) {
        ready_then_key(con);
        con.print("going on", true);
        con.key_wait();
        return 0;
    }, {true, [] { std::signal(SIGTSTP, SIG_IGN); }});
    ASSERT_TRUE(child.read_until("ready"));
    child.type("\x1a");
    child.type("x");
    ASSERT_TRUE(child.read_until("going on")) << "stopped";
    EXPECT_EQ(child.output().find("\x1b[?1049l"), std::string::npos) << "the terminal was given back";
    child.type("y");
    const int status = child.wait_end();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A hang-up ends the program as SIGHUP does; started with SIGHUP ignored
// (nohup), with status 129 instead, not by the signal.
TEST(TerminalProcess, HangUpEndsByTheSignalUnlessItWasIgnoredAtStart) {
    for (const bool ignored : {false, true}) {
        Launch launch;
        if (ignored) launch.launcher = [] { std::signal(SIGHUP, SIG_IGN); };
        Child child(kXtermEnv, ready_then_key, launch);
        ASSERT_TRUE(child.read_until("ready"));
        child.hang_up();
        const int status = child.wait_end();
        ASSERT_NE(status, -1) << "ignored " << ignored << ": still running";
        if (ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGHUP) << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
        }
    }
}

}  // namespace
}  // namespace orbitry::devices::posix

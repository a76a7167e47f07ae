// The terminal guard: raw mode, the signal handlers and the restore that
// every way out of the program goes through.
#include "kit/terminal/tty_guard.hpp"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace orbitry::kit::tty {

namespace {

// Everything a signal handler touches is plain data set up before the
// handlers are installed.
termios g_saved{};
int g_in = -1;
int g_out = -1;
volatile std::sig_atomic_t g_active = 0;
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_resumed = 0;
int g_wake[2] = {-1, -1};
char g_leave[512];
std::size_t g_leave_len = 0;
std::string g_enter;
bool g_installed = false;
// A stack of its own for the crash handlers, so a stack overflow can still
// restore the terminal.
alignas(16) char g_crash_stack[64 * 1024];

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void write_raw(int fd, const char* p, std::size_t n) noexcept {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w > 0) {
            p += w;
            n -= static_cast<std::size_t>(w);
        } else if (w < 0 && errno == EINTR) {
            continue;
        } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Someone made the terminal non-blocking: wait until it takes more.
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 1000) <= 0) return;
        } else {
            return;  // the terminal is gone: nothing more can be shown
        }
    }
}

void wake() noexcept {
    const int saved = errno;
    const char c = 1;
    [[maybe_unused]] ssize_t w = ::write(g_wake[1], &c, 1);
    errno = saved;
}

void set_raw_mode() {
    termios raw = g_saved;
    // No break, parity, stripping, CR/NL translation or XON/XOFF: every key
    // reaches the program as its bytes (Ctrl+S and Ctrl+Q included).
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    // No output processing: a line feed moves down and nothing else.
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    // No echo, no line editing, no literal-next. ISIG stays: Ctrl+C ends the
    // program and Ctrl+Z stops it, through the handlers below.
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    // A read returns what has arrived; the program waits in poll().
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(g_in, TCSAFLUSH, &raw) != 0) throw std::runtime_error("cannot set the terminal to raw mode");
}

void on_end(int sig) {
    give_back();
    ::_exit(128 + sig);
}

void on_crash(int sig) {
    give_back();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void on_stop(int) {
    const int saved = errno;
    give_back();
    // Stop for real, with the default action, then come back here on SIGCONT.
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(SIGTSTP);
    // Back from the stop (or never stopped, in an orphaned process group):
    // either way the program takes the terminal again.
    g_resumed = 1;
    wake();
    struct sigaction sa {};
    sa.sa_handler = on_stop;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTSTP, &sa, nullptr);
    errno = saved;
}

void on_resize(int) {
    g_resized = 1;
    wake();
}

void on_continue(int) {
    g_resumed = 1;
    wake();
}

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}

void install_handlers() {
    if (g_installed) return;
    g_installed = true;
    if (::pipe(g_wake) != 0) throw std::runtime_error("cannot create the wakeup pipe");
    for (int fd : g_wake) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    stack_t stack{};
    stack.ss_sp = g_crash_stack;
    stack.ss_size = sizeof g_crash_stack;
    ::sigaltstack(&stack, nullptr);

    for (int sig : kEndSignals) install(sig, on_end, 0);
    for (int sig : kCrashSignals) install(sig, on_crash, SA_ONSTACK | SA_RESETHAND);
    install(SIGTSTP, on_stop, 0);
    install(SIGWINCH, on_resize, SA_RESTART);
    install(SIGCONT, on_continue, SA_RESTART);
    std::atexit([] { give_back(); });
}

sigset_t held_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kEndSignals) sigaddset(&set, sig);
    sigaddset(&set, SIGTSTP);
    sigaddset(&set, SIGWINCH);
    sigaddset(&set, SIGCONT);
    return set;
}

}  // namespace

void take_over(int in_fd, int out_fd, std::string enter, std::string leave) {
    if (leave.size() > sizeof g_leave) throw std::runtime_error("terminal restore sequence too long");
    if (::tcgetattr(in_fd, &g_saved) != 0) throw std::runtime_error("cannot read the terminal settings");
    g_in = in_fd;
    g_out = out_fd;
    std::memcpy(g_leave, leave.data(), leave.size());
    g_leave_len = leave.size();
    g_enter = std::move(enter);
    install_handlers();
    take_back();
}

void take_back() {
    const sigset_t set = held_signals();
    sigset_t old;
    sigprocmask(SIG_BLOCK, &set, &old);
    try {
        set_raw_mode();
    } catch (...) {
        sigprocmask(SIG_SETMASK, &old, nullptr);
        throw;
    }
    g_active = 1;
    write_raw(g_out, g_enter.data(), g_enter.size());
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void give_back() noexcept {
    if (!g_active) return;
    g_active = 0;
    const int saved = errno;
    write_raw(g_out, g_leave, g_leave_len);
    // TCSAFLUSH waits for the output and drops unread input, so no mouse
    // report still in flight reaches the shell.
    ::tcsetattr(g_in, TCSAFLUSH, &g_saved);
    errno = saved;
}

bool active() noexcept { return g_active != 0; }

void write_all(const std::string& bytes) {
    if (bytes.empty() || !g_active) return;
    const sigset_t set = held_signals();
    sigset_t old;
    sigprocmask(SIG_BLOCK, &set, &old);
    write_raw(g_out, bytes.data(), bytes.size());
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

bool take_resized() noexcept {
    const bool r = g_resized != 0;
    g_resized = 0;
    return r;
}

bool take_resumed() noexcept {
    const bool r = g_resumed != 0;
    g_resumed = 0;
    return r;
}

int wakeup_fd() noexcept { return g_wake[0]; }

void drain_wakeups() noexcept {
    char buf[64];
    while (::read(g_wake[0], buf, sizeof buf) > 0) {
    }
}

}  // namespace orbitry::kit::tty

// The terminal guard: raw mode, the signal handlers and the restore that
// every way out of the program goes through.
#include "tty_guard.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "clock.hpp"
#include "device.hpp"
#include "terminal_modes.hpp"

namespace orbitry::devices::posix::tty {

using namespace kit;
using namespace common;
using namespace terminal;

namespace {

// Everything a signal handler touches is plain data set up before the
// handlers are installed.
termios g_saved{};
int g_in = -1;
int g_out = -1;
volatile std::sig_atomic_t g_active = 0;
volatile std::sig_atomic_t g_update_open = 0;  // a frame's synchronized update is not ended yet
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_resumed = 0;
volatile std::sig_atomic_t g_writing = 0;       // write_some is at its write
volatile std::sig_atomic_t g_stop_pending = 0;  // a stop that came meanwhile, taken once it is through
int g_wake[2] = {-1, -1};
// CAN, then the leave sequence: output dropped before the restore (see
// drop_untaken_output) may have cut a sequence short, and CAN ends it.
char g_leave[512];
std::size_t g_leave_len = 0;
std::string g_enter;
bool g_installed = false;
bool g_hangup_ignored = false;  // SIGHUP was ignored when the program started
struct sigaction g_stop_action {};
// A stack of its own for the handlers, so a stack overflow can still
// restore the terminal.
alignas(16) char g_signal_stack[64 * 1024];

// Default action: end the process (some with a core dump); the real-time
// signals too, added by end_signals().
constexpr int kEndSignals[] = {
    SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2,
    SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

// Default action: stop the process. Each gives the terminal back first.
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

const std::vector<int>& end_signals() {
    static const std::vector<int> list = [] {
        std::vector<int> v(std::begin(kEndSignals), std::end(kEndSignals));
#if defined(SIGRTMIN) && defined(SIGRTMAX)
        for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) v.push_back(sig);
#endif
        return v;
    }();
    return list;
}

// Writes all of p, waiting for the terminal; with a deadline (>= 0) it gives
// up once the deadline has passed. Returns whether everything was written.
bool write_until(int fd, const char* p, std::size_t n, std::int64_t deadline) noexcept {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w > 0) {
            p += w;
            n -= static_cast<std::size_t>(w);
        } else if (w < 0 && errno == EINTR) {
            continue;
        } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int wait = -1;
            if (deadline >= 0) {
                const std::int64_t left = deadline - monotonic_ms();
                if (left <= 0) return false;
                wait = static_cast<int>(left);
            }
            pollfd pfd{fd, POLLOUT, 0};
            if (::poll(&pfd, 1, wait) < 0 && errno != EINTR) return false;
        } else {
            return false;  // the terminal is gone: nothing more can be shown
        }
    }
    return true;
}

// Output the terminal has not taken yet is of no use once it is given
// back: dropping it lets the restore through at once, even to a terminal
// that stopped reading (whose buffer is full of frames).
void drop_untaken_output() noexcept { ::tcflush(g_out, TCOFLUSH); }

// Waits until the terminal has taken everything written to it (a serial
// line has sent it), or the deadline has passed; whether it has. A
// pseudo-terminal takes what it accepts at once.
bool await_taken(std::int64_t deadline) noexcept {
#ifdef TIOCOUTQ
    int queued = 0;
    while (::ioctl(g_out, TIOCOUTQ, &queued) == 0 && queued > 0) {
        if (monotonic_ms() >= deadline) return false;
        const timespec ms{0, 1000000};
        ::nanosleep(&ms, nullptr);
    }
#else
    (void)deadline;
#endif
    return true;
}

// The restore's bytes: the end of an update a frame left open (the
// terminal may have taken its beginning, and would then hold the restore
// back too), then CAN and `leave`. By the deadline (-1: however long it
// takes); whether all of it went out.
bool send_restore(std::int64_t deadline) noexcept {
    if (g_update_open) {
        if (!write_until(g_out, kEndUpdate.data(), kEndUpdate.size(), deadline)) return false;
        g_update_open = 0;
    }
    return write_until(g_out, g_leave, g_leave_len, deadline);
}

void set_settings(const termios& settings, int when) noexcept {
    while (::tcsetattr(g_in, when, &settings) != 0 && errno == EINTR) {
    }
}

bool ignored_at_start(int sig) {
    struct sigaction old {};
    return sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN;
}

void wake() noexcept {
    const int saved = errno;
    const char c = 1;
    [[maybe_unused]] ssize_t w = ::write(g_wake[1], &c, 1);
    errno = saved;
}

// False when the terminal is gone (a hang-up: the system answers EIO).
bool set_raw_mode() {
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
    while (::tcsetattr(g_in, TCSAFLUSH, &raw) != 0) {
        if (errno == EINTR) continue;  // a stop came and went meanwhile
        // A terminal hung up meanwhile (its hang-up also continues the
        // program, which then takes the terminal again).
        if (errno == EIO) return false;
        throw std::runtime_error("cannot set the terminal to raw mode");
    }
    return true;
}

// The restore from a handler: never waits longer than kEndRestoreMs, even
// for a terminal that stopped reading. What the terminal has not taken is
// dropped, then the leave sequence goes out through a non-blocking write.
void give_back_bounded() noexcept {
    if (!g_active) return;
    g_active = 0;
    const int saved = errno;
    const std::int64_t deadline = monotonic_ms() + kEndRestoreMs;
    const int flags = ::fcntl(g_out, F_GETFL);
    if (flags >= 0) ::fcntl(g_out, F_SETFL, flags | O_NONBLOCK);
    drop_untaken_output();
    const bool sent = send_restore(deadline);
    g_update_open = 0;
    if (flags >= 0) ::fcntl(g_out, F_SETFL, flags);
    // Let the terminal take the restore before the settings change back.
    if (sent) await_taken(deadline);
    ::tcflush(g_in, TCIFLUSH);
    ::tcsetattr(g_in, TCSANOW, &g_saved);
    errno = saved;
}

// Takes sig's default action: the signal set back to SIG_DFL, unblocked
// and raised again.
void raise_by_default(int sig) {
    std::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(sig);
}

void on_end(int sig) {
    give_back_bounded();
    // The default action now: the parent sees the program ended by sig.
    raise_by_default(sig);
    ::_exit(128 + sig);
}

// The terminal given back, then the process stopped by sig.
void stop_now(int sig) {
    const int saved = errno;
    give_back();
    // Stop for real, with the default action, then come back here on SIGCONT.
    raise_by_default(sig);
    // Back from the stop (or never stopped, in an orphaned process group):
    // either way the program takes the terminal again.
    g_resumed = 1;
    wake();
    sigaction(sig, &g_stop_action, nullptr);
    errno = saved;
}

// Ctrl+Z (SIGTSTP), and SIGTTIN or SIGTTOU however they came: the terminal
// is given back, then the process stops. One that comes while write_some
// is at its write waits for the write to end (the signal cuts a blocked one
// short), so no write starts once the terminal is given back.
void on_stop(int sig) {
    if (g_writing) {
        g_stop_pending = sig;
        return;
    }
    stop_now(sig);
}

void on_resize(int) {
    g_resized = 1;
    wake();
}

void on_continue(int) {
    g_resumed = 1;
    wake();
}

struct sigaction action(void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    // A second ending signal waits for the first one's restore.
    for (int s : end_signals()) sigaddset(&sa.sa_mask, s);
    return sa;
}

void install(int sig, void (*handler)(int), int flags) {
    const struct sigaction sa = action(handler, flags);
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
    stack.ss_sp = g_signal_stack;
    stack.ss_size = sizeof g_signal_stack;
    ::sigaltstack(&stack, nullptr);

    // A signal ignored when the program started (nohup's SIGHUP, a
    // background job's SIGINT, a launcher's SIGTSTP) stays ignored.
    g_hangup_ignored = ignored_at_start(SIGHUP);
    for (int sig : end_signals()) {
        if (!ignored_at_start(sig)) install(sig, on_end, SA_ONSTACK);
    }
    // A stop waits for another stop's restore. Calls it cuts short are not
    // restarted: a frame's write cut short must not go on once the
    // terminal is given back; every other call goes on by itself (EINTR).
    g_stop_action = action(on_stop, 0);
    for (int sig : kStopSignals) sigaddset(&g_stop_action.sa_mask, sig);
    for (int sig : kStopSignals) {
        if (!ignored_at_start(sig)) sigaction(sig, &g_stop_action, nullptr);
    }
    install(SIGWINCH, on_resize, SA_RESTART);
    install(SIGCONT, on_continue, SA_RESTART);
    std::atexit([] { give_back(); });
}

}  // namespace

std::span<const int> ending_signals() noexcept { return end_signals(); }

void take_over(int in_fd, int out_fd, std::string enter, std::string leave) {
    if (leave.size() + 1 > sizeof g_leave) throw std::runtime_error("terminal restore sequence too long");
    if (::tcgetattr(in_fd, &g_saved) != 0) throw std::runtime_error("cannot read the terminal settings");
    g_in = in_fd;
    g_out = out_fd;
    g_leave[0] = '\x18';
    std::memcpy(g_leave + 1, leave.data(), leave.size());
    g_leave_len = leave.size() + 1;
    g_enter = std::move(enter);
    install_handlers();
    if (!take_back()) throw RunEnded(RunEnded::Cause::hang_up);
}

bool take_back() {
    sigset_t set, old;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_BLOCK, &set, &old);
    bool taken = false;
    try {
        taken = set_raw_mode();
    } catch (...) {
        sigprocmask(SIG_SETMASK, &old, nullptr);
        throw;
    }
    if (taken) {
        g_active = 1;
        write_until(g_out, g_enter.data(), g_enter.size(), -1);
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    return taken;
}

void give_back() noexcept {
    if (!g_active) return;
    const int saved = errno;
    // Still active while the restore is written: an ending signal meanwhile
    // restores in its bounded way. A terminal that reads gets the last
    // frames, then the restore; one that has not taken them (or the
    // restore) within kTakenMs has what it has not taken dropped, and then
    // gets the restore however long it takes.
    const std::int64_t deadline = monotonic_ms() + kTakenMs;
    bool sent = false;
    const int flags = ::fcntl(g_out, F_GETFL);
    if (flags >= 0 && ::fcntl(g_out, F_SETFL, flags | O_NONBLOCK) == 0) {
        sent = await_taken(deadline) && send_restore(deadline);
        ::fcntl(g_out, F_SETFL, flags);
    }
    if (!sent) {
        drop_untaken_output();
        send_restore(-1);
    }
    g_update_open = 0;
    g_active = 0;
    // TCSAFLUSH waits for the output and drops unread input, so no mouse
    // report still in flight reaches the shell.
    set_settings(g_saved, TCSAFLUSH);
    errno = saved;
}

bool active() noexcept { return g_active != 0; }

void raise_hang_up() noexcept {
    if (g_hangup_ignored) return;
    std::signal(SIGHUP, SIG_DFL);
    std::raise(SIGHUP);
}

ssize_t write_some(const char* bytes, std::size_t n) noexcept {
    g_writing = 1;
    ssize_t w = -1;
    int err = ECANCELED;  // given back by a stop: nothing more until take_back()
    if (g_active) {
        w = ::write(g_out, bytes, n);
        err = errno;
    }
    g_writing = 0;
    if (const int sig = g_stop_pending) {
        g_stop_pending = 0;
        // As in a handler, no other stop meanwhile.
        sigset_t set, old;
        sigemptyset(&set);
        for (int s : kStopSignals) sigaddset(&set, s);
        sigprocmask(SIG_BLOCK, &set, &old);
        stop_now(sig);
        sigprocmask(SIG_SETMASK, &old, nullptr);
        if (w < 0) err = ECANCELED;  // cut short before a byte went: the frame waits for take_back()
    }
    errno = err;
    return w;
}

void set_update_open(bool open) noexcept { g_update_open = open ? 1 : 0; }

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

}  // namespace orbitry::devices::posix::tty

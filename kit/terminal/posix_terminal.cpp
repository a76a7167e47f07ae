// The POSIX terminal device: drawing, reading, waiting, bells and resizes.
#include "kit/terminal/posix_terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>

#include "kit/terminal/size_notice.hpp"
#include "kit/terminal/tty_guard.hpp"

namespace orbitry::kit {

namespace {

// Alternate screen, autowrap off (so the last cell of row 25 never scrolls),
// cursor hidden, mouse reporting on: presses, drags and plain motion (1000,
// 1002, 1003), in the SGR form (1006) where the terminal has it.
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
// Everything kEnter changed, undone; colours reset first.
constexpr char kLeave[] =
    "\x1b[?2026l\x1b[0m\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[?7h\x1b[?1049l\x1b[?25h";

// Software blink: each phase lasts this long (on and off: about 2 Hz).
constexpr std::int64_t kBlinkPhaseMs = 250;

struct Size {
    int width = 0;
    int height = 0;
};

Size terminal_size(int fd) {
    winsize ws{};
    if (::ioctl(fd, TIOCGWINSZ, &ws) != 0) return {};
    return {ws.ws_col, ws.ws_row};
}

}  // namespace

PosixTerminal::PosixTerminal(int in_fd, int out_fd, TerminalKind kind)
    : in_(in_fd), out_(out_fd), kind_(kind), writer_(kind.software_blink), bell_(kind.linux_console) {
    tty::take_over(in_fd, out_fd, kEnter, kLeave + bell_.reset());
}

PosixTerminal::~PosixTerminal() { restore(); }

void PosixTerminal::restore() { tty::give_back(); }

std::int64_t PosixTerminal::now_ms() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

bool PosixTerminal::blink_phase() { return (now_ms() / kBlinkPhaseMs) % 2 == 0; }

void PosixTerminal::draw() {
    drawn_phase_ = blink_phase();
    tty::write_all(writer_.frame(last_, drawn_phase_));
}

bool PosixTerminal::service() {
    bool again = !size_checked_;
    if (tty::take_resumed()) {
        tty::take_back();
        again = true;
    }
    if (tty::take_resized()) again = true;
    if (!again) return false;
    size_checked_ = true;
    hold_while_too_small();
    writer_.invalidate();
    if (have_last_) draw();
    return true;
}

void PosixTerminal::hold_while_too_small() {
    while (true) {
        const Size size = terminal_size(out_);
        if (size_fits(size.width, size.height)) return;
        tty::write_all(size_notice(size.width, size.height));
        // Nothing goes on until the size changes; keys typed meanwhile are
        // dropped, Ctrl+C still ends the program.
        bool changed = false;
        while (!changed) {
            pollfd fds[2] = {{in_, POLLIN, 0}, {tty::wakeup_fd(), POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
            if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                char buf[256];
                const ssize_t n = ::read(in_, buf, sizeof buf);
                if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) hang_up();
            }
            if ((fds[1].revents & POLLIN) != 0) tty::drain_wakeups();
            if (tty::take_resumed()) {
                tty::take_back();
                changed = true;
            }
            if (tty::take_resized()) changed = true;
        }
    }
}

void PosixTerminal::hang_up() {
    // The terminal is gone (end of input): end as a hangup would.
    tty::give_back();
    ::_exit(128 + SIGHUP);
}

void PosixTerminal::present(const Screen& screen) {
    last_ = screen;
    have_last_ = true;
    last_blinks_ = FrameWriter::has_blink(screen);
    if (!service()) draw();
}

bool PosixTerminal::read_input() {
    char buf[256];
    const ssize_t n = ::read(in_, buf, sizeof buf);
    if (n > 0) {
        decoder_.add(std::string_view(buf, static_cast<std::size_t>(n)));
        last_byte_ms_ = now_ms();
        return true;
    }
    if (n == 0 || (errno != EINTR && errno != EAGAIN)) hang_up();
    return false;
}

std::optional<InputEvent> PosixTerminal::poll(int timeout_ms) {
    const std::int64_t deadline = now_ms() + std::max(timeout_ms, 0);
    while (true) {
        if (service()) return InputEvent::of_resize();
        if (auto event = decoder_.take()) return event;
        const std::int64_t now = now_ms();
        if (decoder_.pending() && now - last_byte_ms_ >= KeyDecoder::kEscTimeoutMs) {
            decoder_.timeout(static_cast<int>(now - last_byte_ms_));
            continue;
        }
        if (now >= deadline) return std::nullopt;
        std::int64_t wait = deadline - now;
        if (decoder_.pending()) wait = std::min(wait, last_byte_ms_ + KeyDecoder::kEscTimeoutMs - now);
        const bool blinking = kind_.software_blink && have_last_ && last_blinks_;
        if (blinking) wait = std::min(wait, kBlinkPhaseMs - now % kBlinkPhaseMs);

        pollfd fds[2] = {{in_, POLLIN, 0}, {tty::wakeup_fd(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, static_cast<int>(std::max<std::int64_t>(wait, 1)));
        if (ready > 0) {
            if ((fds[1].revents & POLLIN) != 0) tty::drain_wakeups();
            if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) read_input();
        }
        if (blinking && blink_phase() != drawn_phase_) draw();
    }
}

void PosixTerminal::pause(int ms) {
    const std::int64_t deadline = now_ms() + std::max(ms, 0);
    while (true) {
        service();
        const std::int64_t now = now_ms();
        if (now >= deadline) return;
        // Keys stay in the terminal's buffer; only the handlers' wakeups
        // cut the wait short.
        pollfd fd{tty::wakeup_fd(), POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(deadline - now)) > 0) tty::drain_wakeups();
    }
}

void PosixTerminal::tone(int hz, int duration_ms) { tty::write_all(bell_.tone(hz, duration_ms, now_ms())); }

}  // namespace orbitry::kit

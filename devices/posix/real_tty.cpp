// The real terminal behind the seam.
#include "real_tty.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "clock.hpp"
#include "tty_guard.hpp"

namespace orbitry::devices::posix {

using namespace common;
using namespace terminal;

namespace {

// What an errno after a failed read or write means for the terminal.
TtyIo failure(int err) {
    switch (err) {
        case EINTR:
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        case EWOULDBLOCK:
#endif
            return {TtyIo::Status::would_block, 0};
        case EIO:
        case ENXIO:
        case EPIPE:
        case EBADF:
            return {TtyIo::Status::closed, 0};
        default:
            return {TtyIo::Status::failed, 0};
    }
}

}  // namespace

void RealTty::start(const std::string& enter, const std::string& leave) { tty::take_over(in_, out_, enter, leave); }

void RealTty::stop() { tty::give_back(); }

bool RealTty::restart() { return tty::take_back(); }

TtyIo RealTty::read(char* buf, std::size_t n) {
    const ssize_t r = ::read(in_, buf, n);
    if (r > 0) return {TtyIo::Status::ok, static_cast<std::size_t>(r)};
    if (r == 0) return {TtyIo::Status::closed, 0};
    return failure(errno);
}

TtyIo RealTty::write(const char* bytes, std::size_t n) {
    const ssize_t w = tty::write_some(bytes, n);
    if (w >= 0) return {TtyIo::Status::ok, static_cast<std::size_t>(w)};
    return failure(errno);
}

void RealTty::set_update_open(bool open) { tty::set_update_open(open); }

TtyReady RealTty::wait(bool for_input, bool for_output, int timeout_ms) {
    pollfd fds[3];
    nfds_t n = 0;
    fds[n++] = {tty::wakeup_fd(), POLLIN, 0};
    const nfds_t in_at = for_input ? n++ : 0;
    if (for_input) fds[in_at] = {in_, POLLIN, 0};
    const nfds_t out_at = for_output ? n++ : 0;
    if (for_output) fds[out_at] = {out_, POLLOUT, 0};
    TtyReady ready;
    if (::poll(fds, n, timeout_ms < 0 ? -1 : timeout_ms) <= 0) {
        // A handler ran (EINTR) or the time is up; a handler also wrote to
        // the wakeup pipe, which the next wait sees at once.
        return ready;
    }
    if ((fds[0].revents & POLLIN) != 0) {
        tty::drain_wakeups();
        ready.notice = true;
    }
    // A hangup or an error counts as ready: the read or write then says so.
    if (for_input) ready.input = (fds[in_at].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
    if (for_output) ready.output = (fds[out_at].revents & (POLLOUT | POLLHUP | POLLERR | POLLNVAL)) != 0;
    return ready;
}

TtySize RealTty::size() {
    winsize ws{};
    if (::ioctl(out_, TIOCGWINSZ, &ws) != 0) return {};
    return {ws.ws_col, ws.ws_row};
}

std::int64_t RealTty::now_ms() { return monotonic_ms(); }

bool RealTty::take_resized() { return tty::take_resized(); }

bool RealTty::take_resumed() { return tty::take_resumed(); }

}  // namespace orbitry::devices::posix

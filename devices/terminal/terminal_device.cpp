// The terminal device: drawing, reading, waiting, bells and resizes, all
// through the terminal seam.
#include "terminal_device.hpp"

#include <algorithm>

#include "size_hold.hpp"
#include "size_notice_bytes.hpp"
#include "terminal_modes.hpp"
#include "terminal_query.hpp"

namespace orbitry::devices::terminal {

using namespace kit;
using namespace common;

namespace {

// The terminal is gone: the run ends as a hang-up.
[[noreturn]] void hung_up() { throw RunEnded(RunEnded::Cause::hang_up); }

FrameStyle style_of(const TerminalKind& kind) {
    return FrameStyle{kind.software_blink, kind.bce,           kind.truecolor,
                      kind.charset,        kind.linux_console, kind.synchronized};
}

}  // namespace

TerminalDevice::TerminalDevice(Tty& tty, TerminalKind kind)
    : tty_(tty),
      kind_(kind),
      writer_(style_of(kind)),
      decoder_(kind.esc_delay_ms, kind.charset),
      bell_(kind.linux_console) {
    const std::vector<TerminalMode> modes = terminal_modes(kind);
    tty_.start(enter_sequence(modes), leave_sequence(modes));
    ask_terminal();
}

TerminalDevice::~TerminalDevice() { restore(); }

void TerminalDevice::restore() { tty_.stop(); }

std::int64_t TerminalDevice::now_ms() { return tty_.now_ms(); }

bool TerminalDevice::blinking() const { return kind_.software_blink && blink_.blinks(); }

// ---------------------------------------------------------------------------
// The start-up questions
// ---------------------------------------------------------------------------

// The queries go out at once; where they decide the first frame it waits
// for the last answer, or the deadline on a terminal that stays silent.
// Keys typed meanwhile are kept; answers that come later are read (and
// set apart from the keys) by the key decoder like any other input.
void TerminalDevice::ask_terminal() {
    const StartQueries queries = start_queries(kind_);
    if (queries.bytes.empty()) return;
    send(queries.bytes);
    if (!queries.wait) return;
    starting_ = true;
    const std::int64_t deadline = now_ms() + kAnswerDeadlineMs;
    for (std::int64_t now = now_ms(); !answered_ && now < deadline; now = now_ms()) {
        if (tty_.wait(true, false, static_cast<int>(deadline - now)).input) read_input(false);
    }
    starting_ = false;
    writer_ = FrameWriter(style_of(kind_));
}

// Answers while the first frame waits may change how frames are drawn;
// later ones only switch synchronized updates on (or off), which changes
// no cell.
void TerminalDevice::take_replies() {
    while (const std::optional<TerminalReply> reply = decoder_.take_reply()) {
        TerminalKind told = kind_;
        if (read_reply(told, *reply)) answered_ = true;
        if (starting_) {
            kind_ = told;
        } else {
            kind_.synchronized = told.synchronized;
            writer_.set_synchronized(told.synchronized);
        }
    }
}

// ---------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------

// Writes all of bytes; false when the terminal took only part of them.
bool TerminalDevice::send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const TtyIo io = tty_.write(bytes.data() + done, bytes.size() - done);
        switch (io.status) {
            case TtyIo::Status::ok: done += io.bytes; break;
            // A terminal left non-blocking, or a busy one: wait as long as
            // it takes (an ending signal still ends the program).
            case TtyIo::Status::would_block: tty_.wait(false, true, -1); break;
            case TtyIo::Status::failed:
                // The frame is cut short (or a stop gave the terminal back
                // before it was through): what the terminal shows is not
                // known any more, so the next frame draws everything.
                writer_.invalidate();
                return false;
            case TtyIo::Status::closed: hung_up();
        }
    }
    return true;
}

// Sends a frame; one that is a synchronized update stays open for the
// restore until all of it went out (a cut one is ended by the next frame,
// or by the restore).
void TerminalDevice::send_update(const std::string& bytes, bool update) {
    if (update) tty_.set_update_open(true);
    if (send(bytes) && update) tty_.set_update_open(false);
}

void TerminalDevice::draw() {
    const std::string bytes = writer_.frame(last_, blink_.draw_at(now_ms()), rest_);
    send_update(bytes, writer_.last_frame_is_update());
}

void TerminalDevice::present(const Screen& screen, const Description& description) {
    last_ = screen;
    rest_ = focus_cell(description);
    have_last_ = true;
    blink_.showing(screen);
    if (!service()) draw();
}

void TerminalDevice::tone(int hz, int duration_ms) { send(bell_.tone(hz, duration_ms, now_ms())); }

// ---------------------------------------------------------------------------
// Resizes, stops and continues
// ---------------------------------------------------------------------------

// Handles what the signal handlers reported: a resume takes the terminal
// back, a resize (or a too small terminal) repaints or holds. Returns true
// when the whole screen was drawn again.
bool TerminalDevice::service() {
    bool again = !size_checked_;
    if (tty_.take_resumed()) {
        take_back();
        again = true;
    }
    if (tty_.take_resized()) again = true;
    if (!again) return false;
    size_checked_ = true;
    hold_while_too_small();
    const TtySize size = tty_.size();
    writer_.set_terminal_size(size.width, size.height);
    writer_.invalidate();
    if (have_last_) draw();
    return true;
}

void TerminalDevice::take_back() {
    if (!tty_.restart()) hung_up();
}

void TerminalDevice::hold_while_too_small() {
    common::hold_while_too_small(
        [this] { return tty_.size(); },
        [this](TtySize small) {
            send_update(size_notice(small.width, small.height, kind_.synchronized), kind_.synchronized);
        },
        [this](TtySize) {
            // A resize or a continue after a stop may change it; Ctrl+C
            // still ends the program.
            bool changed = false;
            while (!changed) {
                if (tty_.wait(true, false, -1).input) {
                    char buf[256];
                    if (tty_.read(buf, sizeof buf).status == TtyIo::Status::closed) hung_up();
                }
                if (tty_.take_resumed()) {
                    take_back();
                    changed = true;
                }
                if (tty_.take_resized()) changed = true;
            }
        });
}

// ---------------------------------------------------------------------------
// Input and waiting
// ---------------------------------------------------------------------------

// Moves decoded events to the queue (while holding, the queue is the
// keyboard buffer: held_keys.hpp), and reads the terminal's answers.
void TerminalDevice::collect(bool holding) {
    take_replies();
    while (auto event = decoder_.take()) {
        if (holding) {
            events_.hold(std::move(*event));
        } else {
            events_.push(std::move(*event));
        }
    }
}

void TerminalDevice::read_input(bool holding) {
    char buf[256];
    const TtyIo io = tty_.read(buf, sizeof buf);
    if (io.status == TtyIo::Status::closed) hung_up();
    if (io.status != TtyIo::Status::ok) return;
    decoder_.add(std::string_view(buf, io.bytes));
    last_byte_ms_ = now_ms();
    collect(holding);
}

// One sleep: until input, a notice, or the next thing due (the time
// `until`, if any; a lone Esc's timeout; the next blink phase).
void TerminalDevice::wait_step(Deadline until, bool holding) {
    const std::int64_t now = now_ms();
    Deadline next = until;
    auto sooner = [&next](std::int64_t t) {
        if (!next || t < *next) next = t;
    };
    if (decoder_.pending()) sooner(last_byte_ms_ + decoder_.esc_timeout_ms());
    if (blinking()) sooner(BlinkPhase::next_change(now));
    const int timeout = next ? static_cast<int>(std::max<std::int64_t>(*next - now, 0)) : -1;
    if (tty_.wait(true, false, timeout).input) read_input(holding);
    const std::int64_t quiet = now_ms() - last_byte_ms_;
    if (decoder_.pending() && quiet >= decoder_.esc_timeout_ms()) {
        decoder_.timeout(static_cast<int>(quiet));
        collect(holding);
    }
    if (blinking() && blink_.due(now_ms())) draw();
}

std::optional<InputEvent> TerminalDevice::next_event(Deadline deadline) {
    // Even with a deadline already reached, one look at what has arrived.
    bool looked = false;
    while (true) {
        if (service()) return InputEvent::of_resize();
        if (auto e = events_.take()) return e;
        if (looked && deadline && now_ms() >= *deadline) return std::nullopt;
        wait_step(deadline, false);
        looked = true;
    }
}

void TerminalDevice::pause(int ms) {
    const std::int64_t deadline = now_ms() + std::max(ms, 0);
    // Keys and presses beyond the buffer already queued (a paste read in
    // one go) go too.
    events_.trim();
    while (true) {
        service();
        if (now_ms() >= deadline) return;
        wait_step(deadline, true);
    }
}

}  // namespace orbitry::devices::terminal

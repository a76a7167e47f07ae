// The terminal as the program's device: the cell screen drawn with escape
// sequences, keys and mouse reports decoded from the input bytes, tones as
// bells, and every wait done in the terminal seam's wait, which sleeps
// until something is due.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "blink.hpp"
#include "device.hpp"
#include "held_keys.hpp"
#include "bell.hpp"
#include "frame_writer.hpp"
#include "key_decoder.hpp"
#include "terminal_kind.hpp"
#include "tty.hpp"

namespace orbitry::devices::terminal {

using namespace kit;
using namespace common;

class TerminalDevice : public Device {
public:
    // Software blink: each phase lasts this long (4 phase changes a second).
    static constexpr std::int64_t kBlinkPhaseMs = BlinkPhase::kPhaseMs;

    // Takes the terminal behind tty over (raw mode, alternate screen,
    // autowrap off, cursor hidden, mouse reporting on) and asks it what the
    // environment left open (start_queries), waiting for the answers that
    // decide the first frame at most kAnswerDeadlineMs. tty must outlive
    // the device. Throws std::runtime_error when the terminal cannot be set
    // up.
    TerminalDevice(Tty& tty, TerminalKind kind);
    // Gives the terminal back as it was.
    ~TerminalDevice() override;
    TerminalDevice(const TerminalDevice&) = delete;
    TerminalDevice& operator=(const TerminalDevice&) = delete;

    // Gives the terminal back now (also done by the destructor).
    void restore();

    // Draws the screen; while the cursor is hidden it rests on the focus
    // the description gives (a highlighted item or answer).
    void present(const Screen& screen, const Description& description) override;
    // Sleeps until an event comes or the deadline passes, waking only for
    // what is due meanwhile (a lone Esc's timeout, a software blink phase).
    // A terminal that is gone (its input ended, it hung up, it answers
    // EIO when taken back after a stop) ends the run: RunEnded, a hang-up,
    // from this call, present(), tone() or pause().
    std::optional<InputEvent> next_event(Deadline deadline) override;
    void tone(int hz, int duration_ms) override;
    // Lets ms pass while reading on, holding keys and presses as the
    // keyboard buffer does (held_keys.hpp).
    void pause(int ms) override;
    std::int64_t now_ms() override;
    bool has_mouse() override { return true; }

    // What the terminal was found to be (after the start-up answers).
    const TerminalKind& kind() const { return kind_; }

private:
    void ask_terminal();
    void take_replies();
    bool service();
    void hold_while_too_small();
    void draw();
    // Whether the device blinks cells itself and the screen has some.
    bool blinking() const;
    bool send(const std::string& bytes);
    void send_update(const std::string& bytes, bool update);
    void read_input(bool holding);
    // After a stop: the terminal taken back, or the run ended if it is gone.
    void take_back();
    void collect(bool holding);
    void wait_step(Deadline until, bool holding);

    Tty& tty_;
    TerminalKind kind_;
    FrameWriter writer_;
    KeyDecoder decoder_;
    Bell bell_;
    InputBuffer events_;  // decoded, not yet delivered
    Screen last_{};
    bool have_last_ = false;
    std::optional<Point> rest_;  // where the hidden cursor rests: the focus
    BlinkPhase blink_;           // software blink
    bool size_checked_ = false;  // the terminal's size was looked at once
    bool starting_ = false;      // the first frame waits for the answers
    bool answered_ = false;      // the terminal's last answer has come
    std::int64_t last_byte_ms_ = 0;
};

}  // namespace orbitry::devices::terminal

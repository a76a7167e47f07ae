// The real terminal as the program's device: the cell screen drawn with
// escape sequences, keys and mouse reports decoded from the input bytes,
// tones as bells, and waiting done in poll().
#pragma once

#include <cstdint>
#include <optional>

#include "kit/device.hpp"
#include "kit/terminal/bell.hpp"
#include "kit/terminal/frame_writer.hpp"
#include "kit/terminal/key_decoder.hpp"
#include "kit/terminal/terminal_kind.hpp"

namespace orbitry::kit {

class PosixTerminal : public Device {
public:
    // Takes the terminal on in_fd / out_fd over (raw mode, alternate screen,
    // autowrap off, cursor hidden, mouse reporting on). Only one may exist.
    // Throws std::runtime_error when the terminal cannot be set up.
    PosixTerminal(int in_fd, int out_fd, TerminalKind kind);
    // Gives the terminal back as it was.
    ~PosixTerminal() override;
    PosixTerminal(const PosixTerminal&) = delete;
    PosixTerminal& operator=(const PosixTerminal&) = delete;

    // Gives the terminal back now (also done by the destructor).
    void restore();

    void present(const Screen& screen) override;
    std::optional<InputEvent> poll(int timeout_ms) override;
    void tone(int hz, int duration_ms) override;
    void pause(int ms) override;
    std::int64_t now_ms() override;
    bool has_mouse() override { return true; }

private:
    // Handles what the signal handlers reported: a resume takes the
    // terminal back, a resize (or a too small terminal) repaints or holds.
    // Returns true when the whole screen was drawn again.
    bool service();
    void hold_while_too_small();
    void draw();
    bool blink_phase();
    bool read_input();
    [[noreturn]] void hang_up();

    int in_;
    int out_;
    TerminalKind kind_;
    FrameWriter writer_;
    KeyDecoder decoder_;
    Bell bell_;
    Screen last_{};
    bool have_last_ = false;
    bool last_blinks_ = false;   // the last screen has blinking cells
    bool drawn_phase_ = true;    // software blink phase last drawn
    bool size_checked_ = false;  // the terminal's size was looked at once
    std::int64_t last_byte_ms_ = 0;
};

}  // namespace orbitry::kit

// The Windows console as the program's device: frames stored as console
// cells, blinking done by the device, keys and mouse reports from the
// console's input records, resizes with the too-small notice, tones on a
// worker. All of it talks to the console through ConsoleApi.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "blink.hpp"
#include "device.hpp"
#include "held_keys.hpp"
#include "console_api.hpp"
#include "mouse_map.hpp"
#include "tone_worker.hpp"

namespace orbitry::devices::wincon {

using namespace kit;
using namespace common;

class WinConDevice : public Device {
public:
    // Each blink phase lasts this long (on and off: 2 Hz).
    static constexpr int kBlinkPhaseMs = BlinkPhase::kPhaseMs;
    // How often a waiting device reads the window's size.
    static constexpr int kSizeCheckMs = 500;

    // Uses api for the console and tones for the speaker; both outlive it.
    WinConDevice(ConsoleApi& api, ToneWorker& tones) : api_(api), tones_(tones) {}

    // Shows the screen (or, while the window is too small, only the notice,
    // and waits there until it is large enough); while the cursor is hidden
    // it rests on the focus the description gives (a highlighted item or
    // answer).
    void present(const Screen& screen, const Description& description) override;
    // Waits for a key, mouse report or resize, or until the deadline,
    // redrawing blinking cells at each phase meanwhile. Ctrl+C or
    // Ctrl+Break, which the console delivers as keys, ends the run
    // (RunEnded, an interrupt), here, in pause() and while present() holds
    // on the size notice.
    std::optional<InputEvent> next_event(Deadline deadline) override;
    void tone(int hz, int duration_ms) override { tones_.play(hz, duration_ms); }
    // Lets ms pass while reading on, keeping of the keys and presses read
    // before and during it (those in the console's own queue too) no more
    // than a keyboard buffer holds (held_keys.hpp): a paste or a held
    // key's repeats leave at most that much work behind.
    void pause(int ms) override;
    std::int64_t now_ms() override { return api_.now_ms(); }
    bool has_mouse() override { return api_.has_mouse(); }

private:
    // Looks at the window's size; on a change fits the buffer to it, holds
    // while it is too small and draws again. True when it changed.
    bool check_size();
    void hold_while_too_small();
    void draw();
    // The console's cursor: the screen's, or the focus while it is hidden.
    void place_cursor();
    // Turns the waiting input records into events, all of them kept, or
    // while holding as the keyboard buffer keeps them. Returns how many
    // records there were.
    std::size_t take_input(bool holding);
    // Fits the buffer to the window again where the console changed it,
    // and draws again if so.
    void refit();
    // The buffer the window is drawn in: the window's size, at least 80 x 25.
    WindowSize buffer_size() const;

    ConsoleApi& api_;
    ToneWorker& tones_;
    MouseTracker mouse_;
    InputBuffer events_;
    WindowSize size_{};
    bool size_known_ = false;
    Screen last_{};
    bool have_last_ = false;
    std::optional<Point> rest_;  // where the hidden cursor rests: the focus
    BlinkPhase blink_;
};

}  // namespace orbitry::devices::wincon

// A device that plays a prepared script of keys and mouse events and records
// every frame, tone and pause, for headless tests and fuzzing. Time is a
// virtual clock that moves only by pauses and the script's quiet spells.
// When the script is used up the next wait for an event ends the run
// (RunEnded, script used up), so no run hangs. Its events come only as the
// program asks for them, so a pause holds none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device.hpp"

namespace orbitry::devices::script {

using namespace kit;

// A description the device was handed, and the frame it came with (its
// index in frames()).
struct DescriptionRecord {
    Description description;
    std::size_t frame;
};

struct ToneRecord {
    int hz;
    int duration_ms;
    std::int64_t start_ms;
    friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

class ScriptedDevice : public Device {
public:
    // How long one idle() lasts on the virtual clock.
    static constexpr int kIdleMs = 30;

    explicit ScriptedDevice(bool mouse = false) : mouse_(mouse) {}

    // --- building the script ------------------------------------------------
    // Each character of text is one key.
    ScriptedDevice& type(std::string_view text);
    // One key in the PC convention: one character, or keys::extended(scan).
    ScriptedDevice& key(std::string k);
    // An extended key: code 0 followed by the scan code (keys::kDown, ...).
    ScriptedDevice& ext(int scan);
    // Enter (code 13) and Esc (code 27).
    ScriptedDevice& enter();
    ScriptedDevice& esc();
    // Text followed by Enter.
    ScriptedDevice& line(std::string_view text);
    // The pointer moves to (row, col) without a press.
    ScriptedDevice& move(int row, int col);
    // The pointer moves to (row, col) and the button is pressed there.
    ScriptedDevice& click(int row, int col, MouseButton button = MouseButton::left);
    // A quiet spell of kIdleMs that the next wait for an event sits through
    // (a wait whose deadline comes sooner ends there, and the spell with it).
    ScriptedDevice& idle();
    ScriptedDevice& resize();

    // --- what was recorded ----------------------------------------------------
    // Keep every frame and description (the default), or only the last
    // ones for long runs.
    void keep_all_frames(bool keep) { keep_all_frames_ = keep; }
    // One frame a present; a present that shows the cells and cursor of the
    // frame before with a new description or something heard (a refusal)
    // adds only its description.
    const std::vector<Screen>& frames() const { return frames_; }
    const Screen& last_frame() const;
    // One description a present, in order.
    const std::vector<DescriptionRecord>& descriptions() const { return descriptions_; }
    // The description last presented (an empty one before any).
    const Description& last_description() const;
    const std::vector<ToneRecord>& tones() const { return tones_; }
    std::size_t remaining() const { return script_.size() - next_; }
    // The waits for an event so far.
    std::int64_t waits() const { return waits_; }

    // --- Device -----------------------------------------------------------------
    void present(const Screen& screen, const Description& description) override;
    std::optional<InputEvent> next_event(Deadline deadline) override;
    void tone(int hz, int duration_ms) override;
    void pause(int ms) override;
    std::int64_t now_ms() override { return clock_ms_; }
    bool has_mouse() override { return mouse_; }

private:
    struct Step {
        int quiet_ms = 0;  // a quiet spell, or (0) the event
        InputEvent event;
    };
    std::vector<Step> script_;
    std::size_t next_ = 0;
    std::vector<Screen> frames_;
    std::vector<DescriptionRecord> descriptions_;
    std::vector<ToneRecord> tones_;
    std::int64_t clock_ms_ = 0;
    std::int64_t waits_ = 0;
    bool mouse_;
    bool keep_all_frames_ = true;
};

}  // namespace orbitry::devices::script

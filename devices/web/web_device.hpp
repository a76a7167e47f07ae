// The web page as a Device: the page's key, mouse and resize events wait in a
// queue for next_event; frames become canvas pixels at the cell size the page asks
// for, once the program has taken the events queued; what blinks is handed
// to the page, which blinks it over the canvas without drawing; tones are
// queued on the audio clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "description_json.hpp"
#include "device.hpp"
#include "held_keys.hpp"
#include "cell_raster.hpp"
#include "page_host.hpp"
#include "page_mouse.hpp"
#include "tone_schedule.hpp"

namespace orbitry::devices::web {

using namespace kit;

class WebDevice : public Device {
public:
    explicit WebDevice(PageHost& host) : host_(host), described_(description_json(told_)) {}

    // --- from the page ---------------------------------------------------
    // A keydown (KeyboardEvent.key and modifier bits, see page_keys.hpp).
    // Returns whether the program takes it; the page then keeps the browser
    // from acting on it.
    bool key_down(std::string_view key, unsigned modifiers);
    // Pointer motion and button presses at canvas pixels (x, y) of a canvas
    // shown w x h large.
    void mouse_moved(double x, double y, double w, double h);
    void mouse_pressed(int button, double x, double y, double w, double h);
    // The window changed size.
    void resized();
    // The canvas's cells are now cell_width x 2 * cell_width device pixels:
    // the whole screen is drawn again at that size.
    void set_cell_width(int cell_width);

    // Waits until a key or a click arrives and drops everything queued: the
    // page's offer to start again after the program ended.
    void await_restart();

    // The screen last presented.
    const Screen& shown() const { return shown_; }
    // The description of it last handed to the page, as JSON text.
    const std::string& described() const { return described_; }
    // Events waiting to be taken.
    std::size_t queued() const { return events_.size(); }

    // --- Device ------------------------------------------------------------
    // The description goes to the page with the pixels it describes.
    void present(const Screen& screen, const Description& description) override;
    // The first event queued; while there is none, the page sleeps until
    // one comes or the deadline passes.
    std::optional<InputEvent> next_event(Deadline deadline) override;
    void tone(int hz, int duration_ms) override;
    // Lets ms pass; meanwhile, and of what was queued, no more keys and
    // clicks than a keyboard buffer holds are kept (held_keys.hpp), as on
    // every device.
    void pause(int ms) override;
    std::int64_t now_ms() override { return host_.now_ms(); }
    bool has_mouse() override { return true; }

private:
    void push(InputEvent event);
    void redraw();
    // Draws the screen last presented if it has not been drawn yet.
    void catch_up();

    PageHost& host_;
    InputBuffer events_;
    PageMouse mouse_;
    CellRaster raster_;
    ToneSchedule tones_;
    Screen shown_;
    Description description_;  // of shown_, with everything heard and said since the page was last told
    Description told_;         // as the page was last told it, without what was heard or said
    std::string described_;    // the JSON text the page was last handed
    BlinkMarks marks_;
    bool pausing_ = false;  // in pause(): the queue is the keyboard buffer
    bool behind_ = false;   // a screen presented while events were queued, not yet drawn
};

}  // namespace orbitry::devices::web

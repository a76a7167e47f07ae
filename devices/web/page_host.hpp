// What the web device needs of the page: the thin layer over the browser
// (canvas, blinking over it, timers, Web Audio). The emscripten build implements it in
// emscripten_host.cpp; the unit tests implement it with a fake that records.
#pragma once

#include <cstdint>
#include <string>

#include "blink_marks.hpp"
#include "cell_raster.hpp"

namespace orbitry::devices::web {

using namespace kit;

class PageHost {
public:
    virtual ~PageHost() = default;

    // Hand the rectangle rect of the image (width pixels a row, row by row
    // from pixels) to the canvas.
    virtual void show(const std::uint32_t* pixels, int width, DirtyRect rect) = 0;

    // What blinks now (blink_marks.hpp): the page blinks it over the canvas,
    // the cursor starting in its shown phase wherever it has moved.
    virtual void blinks(const BlinkMarks& marks) = 0;

    // The description of the screen just shown, as JSON text
    // (description_json.hpp), whenever it changed or something was heard.
    virtual void describe(const std::string& json) = 0;

    // Sleep until the page queues an event or timeout_ms pass (a negative
    // timeout: until an event). The page stays responsive meanwhile.
    virtual void wait(int timeout_ms) = 0;

    // Sleep ms milliseconds of the page being shown (a hidden page's time
    // does not count); events that arrive meanwhile stay queued.
    virtual void sleep(int ms) = 0;

    // A monotonic clock in milliseconds.
    virtual std::int64_t now_ms() = 0;

    // The audio clock in seconds, and a square wave of hz from start for ms.
    virtual double audio_now() = 0;
    virtual void play(int hz, double start, int ms) = 0;
};

}  // namespace orbitry::devices::web

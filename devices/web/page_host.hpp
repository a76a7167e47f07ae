// What the web device needs of the page: the thin layer over the browser
// (canvas, timers, Web Audio). The emscripten build implements it in
// emscripten_host.cpp; the unit tests implement it with a fake that records.
#pragma once

#include <cstdint>

namespace orbitry::kit::web {

class PageHost {
public:
    virtual ~PageHost() = default;

    // Hand pixel rows [first, first + count) of the 640 x 400 image to the canvas.
    virtual void show(const std::uint32_t* pixels, int first, int count) = 0;

    // Sleep until the page queues an event or timeout_ms pass (a negative
    // timeout: until an event). The page stays responsive meanwhile.
    virtual void wait(int timeout_ms) = 0;

    // Sleep ms milliseconds; events that arrive meanwhile stay queued.
    virtual void sleep(int ms) = 0;

    // A monotonic clock in milliseconds.
    virtual std::int64_t now_ms() = 0;

    // The audio clock in seconds, and a square wave of hz from start for ms.
    virtual double audio_now() = 0;
    virtual void play(int hz, double start, int ms) = 0;

    // Start or stop the page's blink timer, which calls WebDevice::blink_tick.
    virtual void blink_timer(bool running) = 0;
};

}  // namespace orbitry::kit::web

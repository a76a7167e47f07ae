// The thin layer between the web device and the page, built by emscripten
// only: the page's functions the device calls (Module.page, set up by
// web/page/start.js), the functions the page calls back, and the edition's
// entry, which runs the program again whenever the page is asked to.
#include <emscripten.h>

#include <string>
#include <vector>

#include "edition.hpp"
#include "cp437.hpp"
#include "web_device.hpp"

namespace {

// --- the page, as the device sees it ------------------------------------------

EM_JS(void, page_show, (const std::uint32_t* pixels, int width, int x, int y, int w, int h), {
    Module.page.show(HEAPU8, pixels, width, x, y, w, h);
});

// The blink marks as numbers: the cursor's six (shown, row, column, colour,
// background, in a run), then four a run (row, column, length, background).
EM_JS(void, page_blinks, (const int* marks, int count), {
    Module.page.blinks(HEAP32.subarray(marks >> 2, (marks >> 2) + count));
});

// The description of the screen as JSON text (description_json.hpp), for a
// page that reads it.
EM_JS(void, page_describe, (const char* json), {
    if (Module.page.describe) Module.page.describe(UTF8ToString(json));
});

// The program sleeps here (ASYNCIFY) until the page wakes it.
EM_JS(void, page_wait, (int timeout_ms), {
    return Asyncify.handleSleep(function(wake) { Module.page.wait(timeout_ms, wake); });
});

// And here for a pause, which the page holds while it is hidden.
EM_JS(void, page_sleep, (int ms), {
    return Asyncify.handleSleep(function(wake) { Module.page.sleep(ms, wake); });
});

EM_JS(double, page_audio_now, (), { return Module.page.audioNow(); });

EM_JS(void, page_play, (int hz, double start, int ms), { Module.page.play(hz, start, ms); });

EM_JS(void, page_started, (), { Module.page.started(); });

EM_JS(void, page_ended, (int status, const char* message), {
    Module.page.ended(status, UTF8ToString(message));
});

class EmscriptenHost : public orbitry::devices::web::PageHost {
public:
    void show(const std::uint32_t* pixels, int width, orbitry::devices::web::DirtyRect r) override {
        page_show(pixels, width, r.x, r.y, r.width, r.height);
    }
    void blinks(const orbitry::devices::web::BlinkMarks& m) override {
        std::vector<int> numbers = {m.cursor ? 1 : 0, m.cursor_row, m.cursor_col, m.cursor_colour,
                                    m.cursor_background, m.cursor_in_run ? 1 : 0};
        for (const auto& run : m.runs) numbers.insert(numbers.end(), {run.row, run.col, run.length, run.background});
        page_blinks(numbers.data(), static_cast<int>(numbers.size()));
    }
    void describe(const std::string& json) override { page_describe(json.c_str()); }
    void wait(int timeout_ms) override { page_wait(timeout_ms); }
    void sleep(int ms) override { page_sleep(ms); }
    // The page's monotonic clock (performance.now()), which the standard
    // library's steady clock reads too, without the error reporting that
    // would bring printf along.
    std::int64_t now_ms() override { return static_cast<std::int64_t>(emscripten_get_now()); }
    double audio_now() override { return page_audio_now(); }
    void play(int hz, double start, int ms) override { page_play(hz, start, ms); }
};

EmscriptenHost host;
orbitry::devices::web::WebDevice device(host);

}  // namespace

// --- what the page calls ----------------------------------------------------------

extern "C" {

// Where the page writes the KeyboardEvent.key of a keydown (UTF-8); longer
// names are cut short and so match no key.
EMSCRIPTEN_KEEPALIVE char* orbitry_key_buffer() {
    static char buffer[64];
    return buffer;
}

// The keydown whose key text is in the buffer; 1 when the program takes it.
EMSCRIPTEN_KEEPALIVE int orbitry_key(int modifiers) {
    return device.key_down(orbitry_key_buffer(), static_cast<unsigned>(modifiers)) ? 1 : 0;
}

// The page's "start again" button: as a key.
EMSCRIPTEN_KEEPALIVE void orbitry_restart() { device.key_down("Enter", 0); }

EMSCRIPTEN_KEEPALIVE void orbitry_mouse(int pressed, int button, double x, double y, double w, double h) {
    if (pressed != 0) {
        device.mouse_pressed(button, x, y, w, h);
    } else {
        device.mouse_moved(x, y, w, h);
    }
}

EMSCRIPTEN_KEEPALIVE void orbitry_resize() { device.resized(); }

// The canvas's cells are now cell_width device pixels wide (twice as high).
EMSCRIPTEN_KEEPALIVE void orbitry_cell_width(int cell_width) { device.set_cell_width(cell_width); }

// The screen as 25 lines of 80 glyphs (UTF-8), one after another.
EMSCRIPTEN_KEEPALIVE const char* orbitry_text() {
    static std::string text;
    text.clear();
    for (const auto& cell : device.shown().cells) orbitry::kit::append_cp437(text, cell.ch);
    return text.c_str();
}

// The 2,000 attribute bytes, row by row.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* orbitry_attributes() {
    static std::uint8_t attributes[orbitry::kit::kRows * orbitry::kit::kCols];
    std::size_t i = 0;
    for (const auto& cell : device.shown().cells) attributes[i++] = cell.attr;
    return attributes;
}

// The description of the screen last drawn, as JSON text (description_json.hpp).
EMSCRIPTEN_KEEPALIVE const char* orbitry_description() { return device.described().c_str(); }

// Cursor row, column and visibility.
EMSCRIPTEN_KEEPALIVE const int* orbitry_cursor() {
    static int cursor[3];
    const auto& s = device.shown();
    cursor[0] = s.cursor_row;
    cursor[1] = s.cursor_col;
    cursor[2] = s.cursor_visible ? 1 : 0;
    return cursor;
}

}  // extern "C"

namespace orbitry::kit {

int run_edition(const std::function<int(Console&)>& program) {
    // The page keeps the program's last screen in view.
    auto shown_to_the_end = [&program](Console& con) {
        const int status = program(con);
        con.present();
        return status;
    };
    for (;;) {
        page_started();
        const RunEnd end = run_program([]() -> Device& { return device; }, [] {}, shown_to_the_end);
        page_ended(end.status, end.message.c_str());
        device.await_restart();
    }
}

}  // namespace orbitry::kit

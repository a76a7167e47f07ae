// Decoding the SGR and X10 mouse reports.
#include "mouse_decode.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace orbitry::devices::terminal {

using namespace kit;

namespace {

// The button word's bits: low two bits the button (3: released in X10),
// 32 motion, 64 wheel; 4, 8 and 16 are modifier keys and do not matter here.
MouseButton pressed_button(int b, bool release) {
    if (release || (b & 32) != 0 || (b & 64) != 0 || (b & 128) != 0) return MouseButton::none;
    switch (b & 3) {
        case 0: return MouseButton::left;
        case 2: return MouseButton::right;
        default: return MouseButton::none;
    }
}

}  // namespace

std::optional<MouseReport> decode_sgr_mouse(std::string_view params, char final) {
    if (final != 'M' && final != 'm') return std::nullopt;
    std::array<int, 3> v{};
    const char* p = params.data();
    const char* end = params.data() + params.size();
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto [next, ec] = std::from_chars(p, end, v[i]);
        if (ec != std::errc() || next == p) return std::nullopt;
        p = next;
        if (i + 1 < v.size()) {
            if (p == end || *p != ';') return std::nullopt;
            ++p;
        }
    }
    if (p != end) return std::nullopt;
    MouseReport r;
    r.col = std::max(1, v[1]);
    r.row = std::max(1, v[2]);
    r.pressed = pressed_button(v[0], final == 'm');
    return r;
}

MouseReport decode_x10_mouse(std::uint8_t b, std::uint8_t x, std::uint8_t y) {
    MouseReport r;
    const int button = b < 32 ? 0 : b - 32;
    r.col = std::max(1, x - 32);
    r.row = std::max(1, y - 32);
    r.pressed = pressed_button(button, (button & 3) == 3);
    return r;
}

}  // namespace orbitry::devices::terminal

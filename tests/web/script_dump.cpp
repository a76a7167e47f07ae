// Runs the program on the scripted device with a mouse and prints, as JSON,
// what its screen shows once the script is used up (or the program ended):
// the 25 rows as Unicode text, the 2,000 attribute bytes, the cursor, the
// tones, a hash of the page's pixels for that screen (blinking cells and
// the cursor in their shown phase), and the description of it the page is
// handed (without what was heard on the way). The browser tests give the web page the same steps through real
// key and mouse events and expect the very same cells.
//
// Steps, one per argument:
//   type:TEXT       each character of TEXT as a key
//   key:NAME        Enter, Esc, Space, Tab, Backspace, Up, Down, Left, Right,
//                   Home, End, PgUp, PgDn, F1
//   click:ROW,COL   the left button pressed over that cell
//   rclick:ROW,COL  the right button
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "console.hpp"
#include "keys.hpp"
#include "scripted_device.hpp"
#include "cp437.hpp"
#include "cell_raster.hpp"
#include "description_json.hpp"
#include "mainmenu.hpp"

namespace {

using orbitry::kit::MouseButton;
using orbitry::devices::script::ScriptedDevice;
namespace keys = orbitry::kit::keys;

bool add_step(ScriptedDevice& device, const std::string& step) {
    static const std::map<std::string, std::string> named = {
        {"Enter", keys::character(keys::kEnter)}, {"Esc", keys::character(keys::kEsc)},
        {"Space", " "},                           {"Tab", keys::character(keys::kTab)},
        {"Backspace", keys::character(keys::kBackspace)},
        {"Up", keys::extended(keys::kUp)},        {"Down", keys::extended(keys::kDown)},
        {"Left", keys::extended(keys::kLeft)},    {"Right", keys::extended(keys::kRight)},
        {"Home", keys::extended(keys::kHome)},    {"End", keys::extended(keys::kEnd)},
        {"PgUp", keys::extended(keys::kPgUp)},    {"PgDn", keys::extended(keys::kPgDn)},
        {"F1", keys::extended(keys::kF1)},
    };
    const auto colon = step.find(':');
    if (colon == std::string::npos) return false;
    const std::string kind = step.substr(0, colon), arg = step.substr(colon + 1);
    if (kind == "type") {
        device.type(arg);
        return true;
    }
    if (kind == "key") {
        const auto it = named.find(arg);
        if (it == named.end()) return false;
        device.key(it->second);
        return true;
    }
    if (kind == "click" || kind == "rclick") {
        int row = 0, col = 0;
        if (std::sscanf(arg.c_str(), "%d,%d", &row, &col) != 2) return false;
        device.click(row, col, kind == "click" ? MouseButton::left : MouseButton::right);
        return true;
    }
    return false;
}

// FNV-1a over the bytes R, G, B, A of every pixel, row by row, as the page's
// canvas holds them.
std::uint32_t pixel_hash(const orbitry::kit::Screen& screen) {
    orbitry::devices::web::CellRaster raster;
    raster.draw(screen, true, true);
    std::uint32_t h = 2166136261u;
    for (std::uint32_t pixel : raster.pixels()) {
        for (int byte = 0; byte < 4; ++byte) {
            h ^= (pixel >> (8 * byte)) & 0xFF;
            h *= 16777619u;
        }
    }
    return h;
}

std::string json_text(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    ScriptedDevice device(true);
    for (int i = 1; i < argc; ++i) {
        if (!add_step(device, argv[i])) {
            std::cerr << "script_dump: cannot read the step " << argv[i] << "\n";
            return 2;
        }
    }
    orbitry::kit::Console con(device);
    bool ended = false;
    try {
        orbitry::shell::MAINMENU(con);
        con.present();
        ended = true;
    } catch (const orbitry::kit::RunEnded&) {
    }
    const orbitry::kit::Screen& s = device.last_frame();
    std::cout << "{\"ended\": " << (ended ? "true" : "false") << ",\n\"text\": [\n";
    for (int row = 1; row <= orbitry::kit::kRows; ++row) {
        std::string line;
        for (int col = 1; col <= orbitry::kit::kCols; ++col) orbitry::kit::append_cp437(line, s.at(row, col).ch);
        std::cout << json_text(line) << (row < orbitry::kit::kRows ? ",\n" : "\n");
    }
    std::cout << "],\n\"attributes\": [";
    for (std::size_t i = 0; i < s.cells.size(); ++i) std::cout << (i ? "," : "") << int{s.cells[i].attr};
    std::cout << "],\n\"cursor\": {\"row\": " << s.cursor_row << ", \"col\": " << s.cursor_col
              << ", \"visible\": " << (s.cursor_visible ? "true" : "false") << "},\n\"pixels\": "
              << pixel_hash(s) << ",\n\"tones\": [";
    for (std::size_t i = 0; i < device.tones().size(); ++i) {
        const auto& t = device.tones()[i];
        std::cout << (i ? ", " : "") << "{\"hz\": " << t.hz << ", \"ms\": " << t.duration_ms << "}";
    }
    orbitry::kit::Description described = device.last_description();
    described.heard.clear();
    std::cout << "],\n\"description\": " << orbitry::devices::web::description_json(described) << "}\n";
    return 0;
}

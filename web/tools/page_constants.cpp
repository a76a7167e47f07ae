// Prints web/page/constants.js: the values the page shares with the program
// (the screen's size, the keys a keyboard buffer holds, the queue's limit,
// the blink's phase, the widest cell, the palette, the key names the program
// takes), read from the program's own headers at build time, so that the
// page never holds a copy of its own. The frozen lists are marked pure, so
// that the minifier drops those a script does not use (the early script
// reads no palette, the page's no key names).
#include <cstdio>
#include <string_view>

#include "blink.hpp"
#include "cell_raster.hpp"
#include "held_keys.hpp"
#include "page_keys.hpp"

int main() {
    namespace web = orbitry::devices::web;
    std::printf("// The values the page shares with the program, printed from the program's\n"
                "// headers by web/tools/page_constants.cpp at build time.\n");
    std::printf("export const COLS = %d;\n", orbitry::kit::kCols);
    std::printf("export const ROWS = %d;\n", orbitry::kit::kRows);
    std::printf("export const HELD_KEYS = %zu;\n", orbitry::kit::kHeldKeys);
    std::printf("export const QUEUE_LIMIT = %zu;\n", orbitry::kit::kQueueLimit);
    std::printf("export const BLINK_PHASE_MS = %lld;\n", static_cast<long long>(orbitry::devices::common::BlinkPhase::kPhaseMs));
    std::printf("export const MAX_CELL = %d;\n", web::kMaxCellWidth);
    std::printf("export const PALETTE = /*#__PURE__*/ Object.freeze([");
    for (std::size_t i = 0; i < web::kPaletteRgb.size(); ++i) {
        std::printf("%s'#%06x'", i == 0 ? "" : ", ", static_cast<unsigned>(web::kPaletteRgb[i]));
    }
    std::printf("]);\n");
    std::printf("export const NAMED_KEYS = /*#__PURE__*/ Object.freeze([");
    const char* comma = "";
    const auto name = [&comma](std::string_view key) {
        std::printf("%s'%.*s'", comma, static_cast<int>(key.size()), key.data());
        comma = ", ";
    };
    for (const auto key : web::kCharacterKeys) name(key);
    for (const auto& [key, scan] : web::kExtendedKeys) name(key);
    std::printf("]);\n");
    return 0;
}

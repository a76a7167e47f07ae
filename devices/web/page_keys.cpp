// Browser key names and typed characters to the PC convention.
#include "page_keys.hpp"

#include "keys.hpp"
#include "cp437.hpp"

namespace orbitry::devices::web {

using namespace kit;

namespace {

// The one code point of text, or nothing when text is not exactly one.
std::optional<char32_t> single_code_point(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The high bits of the lead byte give the UTF-8 length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte matches no case and gets 0.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    // Named keys drop out here: "Shift" starts with an ASCII byte, so length is 1 but the size is
    // 5.
    if (length == 0 || text.size() != length) return std::nullopt;
    // The mask keeps the lead's payload bits. For C3 A9 it is 0x1F, leaving 3; the loop then makes
    // (3 << 6) | 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next >> 6) != 2) return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
}

}  // namespace

std::optional<std::string> page_key(std::string_view key, unsigned modifiers) {
    // AltGr can be reported together with Ctrl and Alt; left set, they would make a typed
    // character count as a shortcut. Meta still does.
    if (modifiers & kAltGraph) modifiers &= ~static_cast<unsigned>(kCtrl | kAlt);
    const bool shortcut = (modifiers & (kCtrl | kAlt | kMeta)) != 0;

    // Tested before the shortcut check, which would refuse Ctrl+Backspace.
    if (key == "Backspace") {
        if ((modifiers & (kAlt | kMeta)) != 0) return std::nullopt;
        return keys::character((modifiers & kCtrl) ? keys::kRubout : keys::kBackspace);
    }
    if (shortcut) return std::nullopt;
    if (key == "Enter") return keys::character(keys::kEnter);
    if (key == "Escape") return keys::character(keys::kEsc);
    if (key == "Tab") return (modifiers & kShift) ? keys::extended(keys::kShiftTab) : keys::character(keys::kTab);
    for (const auto& [name, scan] : kExtendedKeys) {
        if (key == name) return keys::extended(scan);
    }
    const auto cp = single_code_point(key);
    if (!cp) return std::nullopt;  // other named keys: Shift, F5, F11, Dead, ...
    const auto code = cp437_from_unicode(*cp);
    if (!code) return std::nullopt;
    return keys::character(static_cast<char>(*code));
}

}  // namespace orbitry::devices::web

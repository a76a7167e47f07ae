// Virtual keys and characters to PC keys.
#include "keymap.hpp"

#include "keys.hpp"
#include "cp437.hpp"

namespace orbitry::devices::wincon {

using namespace kit;

namespace {

// Virtual key codes of the keys that type no character, or a character that
// differs between keyboard layouts and modes.
enum : std::uint16_t {
    kVkCancel = 0x03,  // Ctrl+Break
    kVkBack = 0x08,
    kVkTab = 0x09,
    kVkReturn = 0x0D,
    kVkMenu = 0x12,    // Alt
    kVkEscape = 0x1B,
    kVkPrior = 0x21,
    kVkNext = 0x22,
    kVkEnd = 0x23,
    kVkHome = 0x24,
    kVkLeft = 0x25,
    kVkUp = 0x26,
    kVkRight = 0x27,
    kVkDown = 0x28,
    kVkInsert = 0x2D,
    kVkDelete = 0x2E,
    kVkC = 0x43,
    kVkF1 = 0x70,
    kVkF10 = 0x79,
    kVkF11 = 0x7A,
    kVkF12 = 0x7B,
};

constexpr std::uint32_t kCtrl = kLeftCtrl | kRightCtrl;
constexpr std::uint32_t kAlt = kLeftAlt | kRightAlt;

// The scan code of a virtual key that is an extended key, 0 for others.
int extended_scan(std::uint16_t vk) {
    if (vk >= kVkF1 && vk <= kVkF10) return keys::kF1 + (vk - kVkF1);
    switch (vk) {
        case kVkF11: return keys::kF11;
        case kVkF12: return keys::kF12;
        case kVkUp: return keys::kUp;
        case kVkDown: return keys::kDown;
        case kVkLeft: return keys::kLeft;
        case kVkRight: return keys::kRight;
        case kVkHome: return keys::kHome;
        case kVkEnd: return keys::kEnd;
        case kVkPrior: return keys::kPgUp;
        case kVkNext: return keys::kPgDn;
        case kVkInsert: return keys::kInsert;
        case kVkDelete: return keys::kDelete;
        default: return 0;
    }
}

// A typed character: the control characters the kit acts on, then code
// page 437. Other control characters (Ctrl+letters) are no keys, as on the
// terminal edition.
std::optional<std::string> character_key(char16_t ch) {
    switch (ch) {
        case 13: case 10: return keys::character(keys::kEnter);
        case 8: case 127: return keys::character(keys::kBackspace);
        case 9: return keys::character(keys::kTab);
        case 27: return keys::character(keys::kEsc);
        default: break;
    }
    if (auto code = cp437_from_unicode(static_cast<char32_t>(ch))) return keys::character(static_cast<char>(*code));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> map_key(const KeyRecord& key) {
    // Alt and a number typed on the keypad: the character comes with the
    // release of Alt.
    if (!key.down) {
        if (key.vk == kVkMenu && key.ch != 0) return character_key(key.ch);
        return std::nullopt;
    }
    if (is_interrupt(key)) return std::nullopt;
    if (int scan = extended_scan(key.vk)) return keys::extended(scan);
    switch (key.vk) {
        case kVkEscape: return keys::character(keys::kEsc);
        case kVkReturn: return keys::character(keys::kEnter);
        case kVkBack: return keys::character(keys::kBackspace);
        case kVkTab:
            if ((key.modifiers & kShift) != 0) return keys::extended(keys::kShiftTab);
            return keys::character(keys::kTab);
        default: break;
    }
    if (key.ch == 0) return std::nullopt;
    return character_key(key.ch);
}

bool is_interrupt(const KeyRecord& key) {
    if (!key.down) return false;
    if (key.vk == kVkCancel) return true;
    const bool ctrl_only = (key.modifiers & kCtrl) != 0 && (key.modifiers & kAlt) == 0;
    return key.ch == 3 || (key.vk == kVkC && ctrl_only);
}

}  // namespace orbitry::devices::wincon

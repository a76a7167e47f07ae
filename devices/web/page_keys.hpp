// The page's keys in the PC convention: a browser key event (its `key` text
// and modifiers) becomes one character or code 0 and a scan code, or stays
// with the browser when the program has no use for it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "keys.hpp"

namespace orbitry::devices::web {

// The modifier flags of a key event, as bits.
enum KeyModifier : unsigned {
    kShift = 1,
    kCtrl = 2,
    kAlt = 4,
    kMeta = 8,
    kAltGraph = 16,  // AltGr: the characters it gives are typed characters
};

// The named keys (KeyboardEvent.key) that give a character.
inline constexpr std::array<std::string_view, 4> kCharacterKeys = {"Enter", "Escape", "Tab", "Backspace"};

// The named keys that give an extended key, and its scan code.
inline constexpr std::array<std::pair<std::string_view, int>, 20> kExtendedKeys = {{
    {"ArrowUp", kit::keys::kUp},       {"ArrowDown", kit::keys::kDown}, {"ArrowLeft", kit::keys::kLeft},
    {"ArrowRight", kit::keys::kRight}, {"Home", kit::keys::kHome},      {"End", kit::keys::kEnd},
    {"PageUp", kit::keys::kPgUp},      {"PageDown", kit::keys::kPgDn},  {"Insert", kit::keys::kInsert},
    {"Delete", kit::keys::kDelete},    {"F1", kit::keys::kF1},          {"F2", kit::keys::kF1 + 1},
    {"F3", kit::keys::kF1 + 2},        {"F4", kit::keys::kF1 + 3},      {"F6", kit::keys::kF1 + 5},
    {"F7", kit::keys::kF1 + 6},        {"F8", kit::keys::kF1 + 7},      {"F9", kit::keys::kF1 + 8},
    {"F10", kit::keys::kF10},          {"F12", kit::keys::kF12},
}};

// The program's key for a keydown whose KeyboardEvent.key is key (UTF-8)
// with the given modifier bits, or nothing when the key stays the browser's:
// modifier-only and dead keys, shortcuts with Ctrl, Alt or Meta (except
// Ctrl+Backspace, code 127), F5 (reload), F11 (full screen), and characters
// without a code page 437 code.
std::optional<std::string> page_key(std::string_view key, unsigned modifiers);

}  // namespace orbitry::devices::web

// The page's keys in the PC convention: a browser key event (its `key` text
// and modifiers) becomes one character or code 0 and a scan code, or stays
// with the browser when the program has no use for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbitry::devices::web {

// The modifier flags of a key event, as bits.
enum KeyModifier : unsigned {
    kShift = 1,
    kCtrl = 2,
    kAlt = 4,
    kMeta = 8,
    kAltGraph = 16,  // AltGr: the characters it gives are typed characters
};

// The program's key for a keydown whose KeyboardEvent.key is key (UTF-8)
// with the given modifier bits, or nothing when the key stays the browser's:
// modifier-only and dead keys, shortcuts with Ctrl, Alt or Meta (except
// Ctrl+Backspace, code 127), F5 (reload), F11 (full screen), and characters
// without a code page 437 code.
std::optional<std::string> page_key(std::string_view key, unsigned modifiers);

}  // namespace orbitry::devices::web

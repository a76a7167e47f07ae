// The character set the terminal shows, as the locale names it, and how a
// character code of the screen is written in it: UTF-8 glyphs, or single
// bytes with the frames drawn in the terminal's line-drawing set.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace orbitry::devices::terminal {

enum class Charset { utf8, latin1, ascii };

// The set of a locale's codeset name (what nl_langinfo(CODESET) returns):
// UTF-8, ISO-8859-1 (Latin-1), and anything else taken as plain ASCII, so
// no byte is written that the terminal might not show.
Charset charset_named(std::string_view codeset);

// The set of a locale the system has no data for (setlocale refused it):
// the codeset its name gives ("en_US.UTF-8" gives UTF-8), read from the
// first of LC_ALL, LC_CTYPE and LANG that is set, as setlocale would have
// read it; ASCII when that name gives no codeset. getenv returns nullptr
// for a variable that is not set.
Charset charset_of_locale_name(const std::function<const char*(const char*)>& getenv);

// How a character code is written in a single-byte set: a byte of the set
// itself, or a byte of the DEC special graphics (line-drawing) set, which
// the writer shifts to. Double lines become single ones there.
struct SingleByteGlyph {
    char byte;
    bool line_drawing;
};
SingleByteGlyph single_byte_glyph(Charset set, std::uint8_t ch);

// The character code a byte typed in a single-byte set stands for: ASCII
// as itself, a Latin-1 letter as its code page glyph where it has one;
// nothing for control bytes of the upper half and bytes outside the set.
std::optional<std::uint8_t> code_of_typed_byte(Charset set, std::uint8_t byte);

}  // namespace orbitry::devices::terminal

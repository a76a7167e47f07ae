// Code page 437 and Unicode: the glyph every character code shows as, and the
// way back from a typed Unicode character to its code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orbitry::kit {

// The Unicode code point shown for character code ch. Codes 1-31 and 127 are
// their pictures (smileys, arrows, the house), not control codes; 0 and 255
// show as blanks.
char32_t cp437_glyph(std::uint8_t ch);

// Appends the UTF-8 bytes of code point cp to out.
void append_utf8(std::string& out, char32_t cp);

// Appends the UTF-8 bytes of the glyph of ch to out.
inline void append_cp437(std::string& out, std::uint8_t ch) { append_utf8(out, cp437_glyph(ch)); }

// The character code that a typed code point stands for: ASCII 32-126 as
// itself, other glyphs of codes 128-255 as their code. Pictures of the control
// codes 1-31 and 127 give nothing, so a typed symbol never acts as a key such
// as Enter or Backspace; so does anything without a glyph.
std::optional<std::uint8_t> cp437_from_unicode(char32_t cp);

}  // namespace orbitry::kit

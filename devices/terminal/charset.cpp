// Single-byte character sets: the nearest glyph of every character code,
// and the typed bytes read back.
#include "charset.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "cp437.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

namespace {

// The nearest ASCII character of codes 0-31 and 128-255 (127 is the house).
constexpr std::string_view kAsciiLow = " oo*****#o#mfdd*><|!PS_|^v><L-^v";
// Sixteen codes to a row, indexed by code - 128: code 130 is entry 2, 'e'.
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";
// The lookups in single_byte_glyph have no bounds check of their own, so the table lengths are
// fixed here.
static_assert(kAsciiLow.size() == 32 && kAsciiHigh.size() == 128);

// The DEC special graphics character of the box-drawing codes 179-218.
constexpr std::string_view kLines = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
static_assert(kLines.size() == 218 - 179 + 1);

std::optional<char> line_drawing(std::uint8_t ch) {
    // Single and double forms share a letter: 179 (entry 0) and 186 (entry 7) both give 'x', the
    // vertical line.
    if (ch >= 179 && ch <= 218) return kLines[ch - 179];
    switch (ch) {
        case 176: case 177: case 178: return 'a';  // shades: the checkerboard
        case 4: return '`';                        // diamond
        case 227: return '{';                      // pi
        case 242: return 'z';                      // greater or equal
        case 243: return 'y';                      // less or equal
        default: return std::nullopt;
    }
}

}  // namespace

Charset charset_named(std::string_view codeset) {
    std::string name;
    // Case and separators are dropped, so "utf-8" and "UTF8" compare equal. The cast matters
    // because toupper is undefined for negative char values.
    for (char c : codeset)
        if (c != '-' && c != '_') name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "UTF8") return Charset::utf8;
    // The whole name must match: "ISO-8859-15" becomes "ISO885915" and falls through to ASCII.
    if (name == "ISO88591" || name == "LATIN1") return Charset::latin1;
    return Charset::ascii;
}

Charset charset_of_locale_name(const std::function<const char*(const char*)>& getenv) {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = getenv(variable);
        // An empty variable counts as unset and the next one is tried.
        if (value == nullptr || *value == '\0') continue;
        // language[_territory][.codeset][@modifier]
        const std::string_view name = value;
        const std::size_t dot = name.find('.');
        // The first non-empty variable decides alone: LC_ALL=C gives ASCII even when LANG names
        // UTF-8.
        if (dot == std::string_view::npos) return Charset::ascii;
        const std::string_view codeset = name.substr(dot + 1);
        // Without an '@', find returns npos and substr keeps everything after the dot.
        return charset_named(codeset.substr(0, codeset.find('@')));
    }
    return Charset::ascii;
}

SingleByteGlyph single_byte_glyph(Charset set, std::uint8_t ch) {
    if (ch >= 32 && ch < 127) return {static_cast<char>(ch), false};
    // Tried before the ASCII tables, so that frames, shades and the few symbols get their real
    // shapes; code 4 becomes the diamond rather than '*'.
    if (auto dec = line_drawing(ch)) return {*dec, true};
    const char32_t glyph = cp437_glyph(ch);
    // Latin-1 bytes equal their Unicode values, so the glyph can be narrowed directly: code 130
    // (é, U+00E9) is byte 0xE9 here but 'e' in ASCII. Starting at 0xA1 leaves out the no-break
    // space, code 255, which the table writes as a plain space.
    if (set == Charset::latin1 && glyph >= 0xA1 && glyph <= 0xFF) return {static_cast<char>(glyph), false};
    if (ch < 32) return {kAsciiLow[ch], false};
    if (ch == 127) return {'^', false};
    return {kAsciiHigh[ch - 128], false};
}

std::optional<std::uint8_t> code_of_typed_byte(Charset set, std::uint8_t byte) {
    // Control bytes such as Enter and Esc pass through unchanged here, whatever the set.
    if (byte < 0x80) return byte;
    if (set != Charset::latin1 || byte < 0xA0) return std::nullopt;
    // The byte is already its own Unicode code point, so it needs no conversion before the lookup.
    return cp437_from_unicode(byte);
}

}  // namespace orbitry::devices::terminal

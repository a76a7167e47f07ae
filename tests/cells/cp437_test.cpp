// Code page 437: the glyph of every code the program shows, and the way
// back from a typed character to its code.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cp437.hpp"

namespace orbitry::kit {
namespace {

std::string utf8(std::uint8_t ch) {
    std::string s;
    append_cp437(s, ch);
    return s;
}

TEST(Cp437, GlyphsTheProgramReliesOn) {
    EXPECT_EQ(utf8(0), " ");
    EXPECT_EQ(utf8(255), " ");
    EXPECT_EQ(utf8('A'), "A");
    EXPECT_EQ(utf8(1), "\u263A");
    EXPECT_EQ(utf8(15), "\u263C");   // the sun of the row-25 line
    EXPECT_EQ(utf8(30), "\u25B2");
    EXPECT_EQ(utf8(31), "\u25BC");
    EXPECT_EQ(utf8(127), "\u2302");
    EXPECT_EQ(utf8(179), "\u2502");
    EXPECT_EQ(utf8(205), "\u2550");
    EXPECT_EQ(utf8(218), "\u250C");
    EXPECT_EQ(utf8(219), "\u2588");
}

TEST(Cp437, EveryGlyphOfCodes128To254ReadsBackAsItsCode) {
    for (int ch = 128; ch < 255; ++ch) {
        const auto back = cp437_from_unicode(cp437_glyph(static_cast<std::uint8_t>(ch)));
        ASSERT_TRUE(back.has_value()) << ch;
        EXPECT_EQ(*back, ch);
    }
    EXPECT_EQ(cp437_from_unicode(U'\u00A0'), std::optional<std::uint8_t>(255));
    EXPECT_FALSE(cp437_from_unicode(U'\u263A').has_value());  // picture of code 1: no control key
    EXPECT_FALSE(cp437_from_unicode(U'\u20AC').has_value());
}

}  // namespace
}  // namespace orbitry::kit

// Free-form number texts and number masks, from the rules' worked examples
// and the far ends of single precision.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "console.hpp"
#include "numtext.hpp"
#include "scripted_device.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using kit::mask_text;
using kit::number_text;

namespace {

// One value and the exact text expected for it. The first character is the place of the sign, a
// minus or a blank, so positive texts begin with a blank.
struct FloatCase {
    float value;
    const char* text;
};

// The worked examples, then the fixed/E boundaries, then the extremes.
const FloatCase kFloatCases[] = {
    {50.0f, " 50"},
    {-7.0f, "-7"},
    {0.0f, " 0"},
    {0.5f, " .5"},
    {0.05f, " .05"},
    {2.0f / 3.0f, " .6666667"},
    {1234.567f, " 1234.567"},
    {1234567.0f, " 1234567"},
    {10000000.0f, " 1E+07"},
    {12345678.0f, " 1.234568E+07"},
    {0.0000001f, " .0000001"},
    {0.00000015f, " 1.5E-07"},
    {0.00000001f, " 1E-08"},
    {-0.5f, "-.5"},
    {100000.0f, " 100000"},
    {1234567.5f, " 1234568"},
    {9999999.5f, " 1E+07"},  // is 10000000 in single precision
    // Boundaries between fixed and E notation.
    {1000000.0f, " 1000000"},
    {12345670.0f, " 1.234567E+07"},
    {0.00000012f, " 1.2E-07"},
    {123456.7f, " 123456.7"},
    {0.1f, " .1"},
    {-1234.5f, "-1234.5"},
    {-0.0f, " 0"},
    // The far ends: largest, smallest normal, smallest denormal.
    {FLT_MAX, " 3.402823E+38"},
    {-FLT_MAX, "-3.402823E+38"},
    {FLT_MIN, " 1.175494E-38"},
    {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
    {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
    {1e38f, " 1E+38"},
};

// At most seven significant digits are kept, without trailing zeros or a zero before the point.
// The fixed form also ends at seven places: .0000001 just fits, while 0.00000012 would need eight
// and 12345670 has eight digits, so both turn to E notation.
TEST(NumberText, SinglePrecisionExamples) {
    for (const auto& c : kFloatCases) {
        EXPECT_EQ(number_text(c.value), c.text) << "value " << static_cast<double>(c.value);
    }
}

// An infinity is shown as the largest finite value with its sign, and a NaN as zero, so each text
// still reads as a number.
TEST(NumberText, NonFiniteValuesNeverShowAsWords) {
    EXPECT_EQ(number_text(std::numeric_limits<float>::infinity()), " 3.402823E+38");
    EXPECT_EQ(number_text(-std::numeric_limits<float>::infinity()), "-3.402823E+38");
    EXPECT_EQ(number_text(std::numeric_limits<float>::quiet_NaN()), " 0");
}

TEST(NumberText, Integers) {
    EXPECT_EQ(number_text(std::int64_t{0}), " 0");
    // The type is spelled out to choose the integer overload, as a plain int would convert equally
    // well to float.
    EXPECT_EQ(number_text(std::int64_t{50}), " 50");
    EXPECT_EQ(number_text(std::int64_t{-7}), "-7");
    EXPECT_EQ(number_text(std::int64_t{2147483647}), " 2147483647");
    // The magnitude of this value, 2^63, does not fit the signed type, so negating it there before
    // writing the digits would overflow.
    EXPECT_EQ(number_text(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// The blank follows each item on top of the sign's place. That makes two blanks between ".5" and
// "100000" but one before "-7", whose minus fills the place: 4 + 8 + 3 = 15 columns.
TEST(NumberText, PrintNumberAddsOneBlank) {
    devices::script::ScriptedDevice dev;
    kit::Console con(dev);
    con.locate(3, 1);
    con.print_number(-0.5f);
    con.print_number(100000.0f);
    con.print_integer(-7);
    EXPECT_EQ(test::row_text(con.screen(), 3, 1, 15), "-.5  100000 -7 ");
}

struct MaskCase {
    // Its length is the width of the field, commas included, and a comma anywhere in it asks for
    // grouping in threes.
    const char* mask;
    double value;
    const char* text;
};

// Three forms, chosen by the length of the grouped text with its minus. In the 11-wide mask
// 999,999,999,999 has 15 characters, four too many, and still appears whole after the "%". 1e12
// would need 17, so ten of its 13 digits are kept and the exponent is 13 - 10 = 3.
const MaskCase kMaskCases[] = {
    // Rounding halves away from zero.
    {"###,###,###", 1234.0, "      1,234"},
    {"###,###,###", 1234.5, "      1,235"},
    {"###,###,###", 2.5, "          3"},
    {"###,###,###", -2.5, "         -3"},
    {"###,###,###", 0.4, "          0"},
    {"###,###,###", 0.5, "          1"},
    {"###,###,###", 0.0, "          0"},
    {"###,###,###", -1234.0, "     -1,234"},
    {"###,###,###", -0.4, "         -0"},  // keeps its sign
    {"###,###,###", 12345679.0, " 12,345,679"},
    {"#,###,###", 9999999.0, "9,999,999"},  // fits exactly
    // One to four characters too wide: "%" and the whole text.
    {"#,###,###", 10000000.0, "%10,000,000"},
    {"#,###,###", 12345679.0, "%12,345,679"},
    {"###,###,###", 1000000000.0, "%1,000,000,000"},
    {"###,###,###", 999999999999.0, "%999,999,999,999"},
    {"###,###,###", -99999999999.0, "%-99,999,999,999"},
    // More: width - 1 significant digits and a power of ten.
    {"###,###,###", 1e12, "% 1000000000E+03"},
    {"###,###,###", -1e12, "%-1000000000E+03"},
    {"###,###,###", 999999999999.6, "% 1000000000E+03"},  // rounds up a digit
    {"#,###,###", 1e12, "% 10000000E+05"},
    {"#,###,###", -99999999999.0, "%-10000000E+04"},
    {"#,###,###", static_cast<double>(FLT_MAX), "% 34028235E+31"},
    {"###,###,###", static_cast<double>(FLT_MAX), "% 3402823466E+29"},
    // The smallest values round to nothing.
    {"###,###,###", std::numeric_limits<double>::denorm_min(), "          0"},
    {"###,###,###", 0.49999999999999994, "          0"},
};

// The last case guards the rounding: adding 0.5 to 0.49999999999999994 gives exactly 1 in double
// precision, so rounding by adding a half and cutting off would show 1 instead of 0.
TEST(MaskText, Examples) {
    for (const auto& c : kMaskCases) {
        EXPECT_EQ(mask_text(c.mask, c.value), c.text) << c.mask << " with " << c.value;
    }
}

// DBL_MAX has 309 digits before the point. Ten are kept, rounded up to 1797693135, which leaves
// 309 - 10 = 299 for the exponent. An infinity gives the same text and a NaN is taken as 0.
TEST(MaskText, ExtremeAndNonFiniteValuesStaySafe) {
    EXPECT_EQ(mask_text("###,###,###", DBL_MAX), "% 1797693135E+299");
    EXPECT_EQ(mask_text("###,###,###", std::numeric_limits<double>::infinity()), "% 1797693135E+299");
    EXPECT_EQ(mask_text("###,###,###", std::numeric_limits<double>::quiet_NaN()), "          0");
}

// Unlike the other number prints, this one makes no fit test. The nine characters start at column
// 75 all the same, six of them fill the row, and "234" runs on to the next.
TEST(MaskText, PrintMaskWritesAtTheCursorWithoutMovingToFit) {
    devices::script::ScriptedDevice dev;
    kit::Console con(dev);
    con.locate(5, 75);
    con.print_mask("#,###,###", 1234.0);
    EXPECT_EQ(test::row_text(con.screen(), 5, 75, 80), "    1,");
    EXPECT_EQ(test::row_text(con.screen(), 6, 1, 3), "234");
}

}  // namespace

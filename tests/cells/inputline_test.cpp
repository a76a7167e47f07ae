// Typed lines and the values (or the verdicts) prompted input makes of them.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "inputline.hpp"

using namespace orbitry;
using kit::LineVerdict;
using kit::parse_number_line;
using kit::parse_string_line;

namespace {

constexpr auto ok = LineVerdict::ok;
constexpr auto redo = LineVerdict::redo;
constexpr auto overflow = LineVerdict::overflow;

struct NumberCase {
    const char* line;
    LineVerdict verdict;
    float value;  // checked only when the verdict is ok
};

const NumberCase kNumberCases[] = {
    // Empty and blank lines are 0.
    {"", ok, 0.0f},
    {"   ", ok, 0.0f},
    {"\t \t", ok, 0.0f},
    // Plain numbers, blanks and tabs around them.
    {"12", ok, 12.0f},
    {"  12  ", ok, 12.0f},
    {"\t12", ok, 12.0f},
    {"+12", ok, 12.0f},
    {"-12", ok, -12.0f},
    {"-0", ok, 0.0f},
    {"007", ok, 7.0f},
    {"1.5", ok, 1.5f},
    {".5", ok, 0.5f},
    {"5.", ok, 5.0f},
    {"-.25", ok, -0.25f},
    {"0.05", ok, 0.05f},
    {"1234.567", ok, 1234.567f},
    // Exponents: E or D, either case, optional sign.
    {"1E3", ok, 1000.0f},
    {"1e3", ok, 1000.0f},
    {"1D3", ok, 1000.0f},
    {"1d+3", ok, 1000.0f},
    {"2.5E-2", ok, 0.025f},
    {"-1.5e+01", ok, -15.0f},
    {"0E99999", ok, 0.0f},
    {"1E-50", ok, 0.0f},  // below the smallest single: nothing
    {"1.4E-45", ok, 1.4e-45f},
    // Type letters: the value is the number rounded to single precision,
    // whichever letter follows it (no whole-number rounding, no 16 or 32-bit
    // bound).
    {"12!", ok, 12.0f},
    {"12#", ok, 12.0f},
    {"12%", ok, 12.0f},
    {"12&", ok, 12.0f},
    {"2.5%", ok, 2.5f},
    {"3.5&", ok, 3.5f},
    {"0.1#", ok, 0.1f},
    {"16777217!", ok, 16777216.0f},
    {"-40000%", ok, -40000.0f},
    {"58097%", ok, 58097.0f},
    {"2147483648&", ok, 2147483648.0f},
    {"1E30%", ok, 1e30f},
    {"12% ", ok, 12.0f},
    // Hexadecimal and octal: 16-bit patterns.
    {"&H1F", ok, 31.0f},
    {"&hff", ok, 255.0f},
    {"&H7FFF", ok, 32767.0f},
    {"&HFFFF", ok, -1.0f},
    {"&H8000", ok, -32768.0f},
    {"&O17", ok, 15.0f},
    {"&o17", ok, 15.0f},
    {"&17", ok, 15.0f},
    {"  &H0010  ", ok, 16.0f},
    // Rounded to single precision.
    {"16777217", ok, 16777216.0f},
    {"0.1", ok, 0.1f},
    {"3.4028235E38", ok, FLT_MAX},
    {"-3.4028235E+38", ok, -FLT_MAX},
    // Anything else left on the line.
    {"12abc", redo, 0},
    {"abc", redo, 0},
    {"1 2", redo, 0},
    {"1,2", redo, 0},
    {",", redo, 0},
    {"1.2.3", redo, 0},
    {".", redo, 0},
    {"-", redo, 0},
    {"+-1", redo, 0},
    {"1E", redo, 0},
    {"1E+", redo, 0},
    {"E5", redo, 0},
    {"12!!", redo, 0},
    {"12%x", redo, 0},
    {"&", redo, 0},
    {"&H", redo, 0},
    {"&HG", redo, 0},
    {"&O8", redo, 0},
    {"&H1F%", redo, 0},
    {"-&H1", redo, 0},
    {"1E99x", redo, 0},  // what is left is judged before the size
    // Too large for single precision.
    {"1E39", overflow, 0},
    {"-1E39", overflow, 0},
    {"3.40282357E38", overflow, 0},  // rounds past the largest single
    {"1E99999999999999999999", overflow, 0},
    {"1D308", overflow, 0},
    {"1E39%", overflow, 0},
    {"&H10000", overflow, 0},
    {"&O200000", overflow, 0},
    {"&HFFFFFFFFFFFFFFFFFFFF", overflow, 0},
};

TEST(NumberLine, EveryForm) {
    for (const auto& c : kNumberCases) {
        const auto got = parse_number_line(c.line);
        EXPECT_EQ(got.verdict, c.verdict) << "line \"" << c.line << "\"";
        if (c.verdict == ok && got.verdict == ok) {
            EXPECT_EQ(got.value, c.value) << "line \"" << c.line << "\"";
            EXPECT_FALSE(std::signbit(got.value) && got.value == 0.0f) << "line \"" << c.line << "\"";
        }
    }
}

TEST(NumberLine, LongMantissaRoundsOnceFromItsDigits) {
    // 1 + 2^-24 lies exactly halfway between two singles; the trailing 1
    // decides upwards, which reading through double first would lose.
    EXPECT_EQ(parse_number_line("1.000000059604644775390625000000001").value, 1.0f + FLT_EPSILON);
    EXPECT_EQ(parse_number_line(std::string(300, '0') + "1").value, 1.0f);
    EXPECT_EQ(parse_number_line("0." + std::string(300, '0') + "1E302").value, 10.0f);
}

struct StringCase {
    const char* line;
    LineVerdict verdict;
    const char* value;
};

const StringCase kStringCases[] = {
    {"y", ok, "y"},
    {" y ", ok, "y"},
    {"", ok, ""},
    {"   ", ok, ""},
    {"yes please", ok, "yes please"},
    {"\"a, b\"", ok, "a, b"},
    {"  \" y \"  ", ok, " y "},
    {"\"open", ok, "open"},
    {"ab\"c", ok, "ab\"c"},
    {"y,", redo, ""},
    {"y,n", redo, ""},
    {",", redo, ""},
    {"\"a\"b", redo, ""},
    {"\"a\",b", redo, ""},
};

TEST(StringLine, EveryForm) {
    for (const auto& c : kStringCases) {
        const auto got = parse_string_line(c.line);
        EXPECT_EQ(got.verdict, c.verdict) << "line \"" << c.line << "\"";
        if (c.verdict == ok) {
            EXPECT_EQ(got.value, c.value) << "line \"" << c.line << "\"";
        }
    }
}

}  // namespace

// The web edition's exact number conversions against the C library's on
// this machine: the same float for every decimal text strtof reads, the
// same verdict where it refuses or goes out of range, and the same 16
// digits and power of ten as snprintf("%.15e") for every finite double.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "exact_decimal.hpp"
#include "parse_number.hpp"

using orbitry::kit::exact_float;
using orbitry::kit::exact_sixteen_digits;

namespace {

// What the other editions' reading gives: value and verdict.
struct Reading {
    std::errc ec;
    std::uint32_t bits;
};

Reading by_library(const std::string& text) {
    float v = -1.0f;
    const std::errc ec = orbitry::kit::detail::parse_with_strto(text, v);
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return {ec, bits};
}

Reading by_exact(const std::string& text) {
    float v = -1.0f;
    const std::errc ec = exact_float(text, v);
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return {ec, bits};
}

void expect_same_reading(const std::string& text) {
    const Reading want = by_library(text);
    const Reading got = by_exact(text);
    EXPECT_EQ(static_cast<int>(got.ec), static_cast<int>(want.ec)) << text;
    EXPECT_EQ(got.bits, want.bits) << text;
}

// The decimal text of a float's exact value, or of the midpoint between it
// and the next one up (enough digits to be exact: 200 places).
std::string exact_text(double v) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.200e", v);
    return buf;
}

}  // namespace

TEST(ExactDecimal, ReadsEveryTextAsStrtofDoes) {
    const char* const cases[] = {
        "0", "-0", "+0", "0.000", "0e999999", "1", "-1", "+7", "1.", ".5", "-.5e-3", "123456789", "16777217",
        "16777216.5", "16777218.9999999999999999", "0.1", "3.4028234663852886e38", "3.4028235677973366e38",
        "3.40282356779733661637539395458142568448e38", "3.402823567797336616375393954581425684481e38", "1e39",
        "1e38", "9.99e38", "1.17549435e-38", "1.4e-45", "1.401298464324817e-45", "7.006492321624085e-46",
        "7.0064923216240854e-46", "7.006492321624086e-46", "1e-46", "1e-50", "1e-45", "2.5e-45",
        "000000000000000000000001234.5678000000000000", "1e", "1e+", "e5", ".", "-", "", "1.2.3", "1e5x",
        " 1", "1 ", "0x10", "inf", "nan", "1d5", "12,5", "5e-00000000000000000000000000000001", "1e100000000000",
    };
    for (const char* text : cases) {
        const std::string t(text);
        const bool library_reads_more = t == "0x10" || t == "inf" || t == "nan";
        if (library_reads_more) {
            // Only decimal text is read: prompted input hands over nothing else.
            float v = -1.0f;
            EXPECT_EQ(exact_float(t, v), std::errc::invalid_argument) << t;
            continue;
        }
        expect_same_reading(t);
    }
}

TEST(ExactDecimal, ReadsFloatsTheirMidpointsAndRandomTextsAsStrtofDoes) {
    std::mt19937_64 rng(20270101);
    // Every kind of float: normal, subnormal, near the largest; each one's
    // exact text, and the exact midpoints on either side (ties go to even).
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t bits = static_cast<std::uint32_t>(rng()) & 0x7FFFFFFFu;
        if (i % 4 == 0) bits &= 0x007FFFFFu;                      // subnormal
        if (i % 4 == 1) bits = 0x7F7FFFFFu - (bits & 0xFFu);      // near the largest
        if ((bits >> 23) == 0xFF) continue;
        float f;
        std::memcpy(&f, &bits, sizeof f);
        const double below = std::nextafter(f, 0.0f);
        const double above = std::nextafter(f, INFINITY);
        expect_same_reading(exact_text(f));
        expect_same_reading(exact_text((static_cast<double>(f) + below) / 2));
        if (std::isfinite(above)) {
            expect_same_reading(exact_text((static_cast<double>(f) + above) / 2));
        } else {
            // The midpoint past the largest float: 2^128 - 2^103.
            expect_same_reading("340282356779733661637539395458142568448");
            expect_same_reading("340282356779733661637539395458142568447.999");
        }
    }
    // Texts the way prompted input builds them: digits and an exponent.
    for (int i = 0; i < 50000; ++i) {
        std::string text = rng() % 2 ? "-" : "";
        const int length = 1 + static_cast<int>(rng() % 25);
        text.push_back(static_cast<char>('1' + rng() % 9));
        for (int d = 1; d < length; ++d) text.push_back(static_cast<char>('0' + rng() % 10));
        text.push_back('e');
        text.append(std::to_string(static_cast<int>(rng() % 110) - 70));
        expect_same_reading(text);
    }
}

TEST(ExactDecimal, SixteenDigitsAreThoseOfPrintf) {
    std::mt19937_64 rng(20270102);
    auto check = [](double v) {
        char want[40];
        std::snprintf(want, sizeof want, "%.15e", v);
        char digits[16];
        const int power = exact_sixteen_digits(v, digits);
        std::string got(1, digits[0]);
        got += '.';
        got.append(digits + 1, 15);
        EXPECT_EQ(got, std::string(want, 17)) << want;
        EXPECT_EQ(power, std::atoi(want + 18)) << want;
    };
    const double edges[] = {DBL_MAX, DBL_MIN, 4.9406564584124654e-324, 1e23, 9.9999999999999995e22,
                            0.1, 1.0, 12345678901234565.0, 12345678901234575.0, 2.5e-308, 1e300, 1e-300};
    for (const double v : edges) check(v);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t bits = rng() & 0x7FFFFFFFFFFFFFFFull;
        if (i % 8 == 0) bits &= 0x000FFFFFFFFFFFFFull;  // subnormal
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v) || v == 0.0) continue;
        check(v);
    }
    // Whole numbers with an exact tie in the seventeenth digit.
    for (std::uint64_t n = 10000000000000005ull; n < 10000000000000005ull + 2000; n += 10) {
        check(static_cast<double>(n));
    }
}

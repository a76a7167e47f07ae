// Decimal text to float and double on both paths of the shim: the library's
// from_chars where it has one, strtof/strtod where it has not. Both must give
// the same value and the same verdict for every text prompted input builds.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "parse_number.hpp"

using orbitry::kit::parse_number;
using orbitry::kit::detail::parse_with_strto;

namespace {

template <class T>
struct Outcome {
    std::errc ec;
    T value;
};

template <class T>
Outcome<T> via_strto(const char* text) {
    T v = -1;
    const auto ec = parse_with_strto(text, v);
    return {ec, v};
}

template <class T>
Outcome<T> via_shim(const char* text) {
    T v = -1;
    const auto ec = parse_number(text, v);
    return {ec, v};
}

template <class T>
bool same_bits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

TEST(ParseNumber, BothPathsAgreeOnValuesRangesAndRefusals) {
    struct Case {
        const char* text;
        std::errc ec;   // expected for float
        float value;    // expected for float when ec is no error
    };
    const Case cases[] = {
        {"0e0", {}, 0.0f},
        {"-0e0", {}, -0.0f},
        {"15e-1", {}, 1.5f},
        {"-12345678e0", {}, -12345678.0f},
        {"16777217e0", {}, 16777216.0f},          // rounded once, halves to even
        {"340282346638528859811704183484516925440e0", {}, FLT_MAX},
        {"34028236e31", std::errc::result_out_of_range, 0},  // past the largest float
        {"1e39", std::errc::result_out_of_range, 0},
        {"1e-50", std::errc::result_out_of_range, 0},        // underflows to zero
        {"1e-40", {}, 1e-40f},                                // subnormal: kept
        {"", std::errc::invalid_argument, 0},
        {"12x", std::errc::invalid_argument, 0},
        {" 12", std::errc::invalid_argument, 0},
    };
    for (const auto& c : cases) {
        for (const auto& got : {via_strto<float>(c.text), via_shim<float>(c.text)}) {
            EXPECT_EQ(got.ec, c.ec) << c.text;
            if (c.ec == std::errc{}) {
                EXPECT_TRUE(same_bits(got.value, c.value)) << c.text << " gave " << got.value;
            } else {
                EXPECT_EQ(got.value, -1.0f) << c.text << ": the value is left alone";
            }
        }
    }
    // Double: the integer type letters read the digits this wide.
    for (const char* text : {"32767e0", "-2147483648e0", "1e308", "1e309", "25e-1"}) {
        const auto a = via_strto<double>(text), b = via_shim<double>(text);
        EXPECT_EQ(a.ec, b.ec) << text;
        EXPECT_TRUE(same_bits(a.value, b.value)) << text;
    }
    EXPECT_EQ(via_shim<double>("1e309").ec, std::errc::result_out_of_range);
    EXPECT_EQ(via_shim<double>("25e-1").value, 2.5);
}

// The free-form and masked texts against the way the program first wrote
// them (numtext_reference.hpp): a sweep of single-precision values across
// their whole range and densely where the rounding turns, integers, and
// values through masks. Every text must stay the same, byte for byte: the
// screens and the command line both print them.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "numtext.hpp"
#include "numtext_reference.hpp"

using namespace orbitry;
namespace reference = test::numtext_reference;

namespace {

// A repeatable stream of 64-bit values (splitmix64).
struct Stream {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

// Counts the values whose texts differ, reporting the first few.
class Differences {
public:
    void number(float v) {
        if (kit::number_text(v) != reference::number_text(v))
            note("number_text(" + std::to_string(std::bit_cast<std::uint32_t>(v)) + " as float bits): " +
                 kit::number_text(v) + " against " + reference::number_text(v));
    }
    void integer(std::int64_t v) {
        if (kit::number_text(v) != reference::number_text(v))
            note("number_text(" + std::to_string(v) + "): " + kit::number_text(v));
    }
    void masked(std::string_view mask, double v) {
        const std::string now = kit::mask_text(mask, v);
        const std::string before = reference::mask_text(mask, v);
        if (now != before)
            note("mask_text(" + std::string(mask) + ", " + std::to_string(std::bit_cast<std::uint64_t>(v)) +
                 " as double bits): \"" + now + "\" against \"" + before + "\"");
    }
    std::size_t count() const { return count_; }

private:
    void note(const std::string& text) {
        if (++count_ <= 10) ADD_FAILURE() << text;
    }
    std::size_t count_ = 0;
};

constexpr std::string_view kMasks[] = {"###,###,###", "#,###,###", "#####", "#"};

// The floats next to value, n on either side.
std::vector<float> around(float value, int n) {
    std::vector<float> out;
    float below = value;
    float above = value;
    out.push_back(value);
    for (int i = 0; i < n; ++i) {
        below = std::nextafter(below, -FLT_MAX);
        above = std::nextafter(above, FLT_MAX);
        out.push_back(below);
        out.push_back(above);
    }
    return out;
}

}  // namespace

TEST(NumberTextSweep, SinglePrecisionAcrossItsRange) {
    Differences d;
    // Every 4099th bit pattern: both signs, every exponent, denormals.
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 4099) {
        const auto v = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isfinite(v)) d.number(v);
    }
    // Around every power of ten, its half and its five, where the digits
    // and the notation turn over.
    for (int p = -46; p <= 38; ++p) {
        for (double f : {1.0, 0.5, 5.0, 9.9999995, 9.999999}) {
            const auto v = static_cast<float>(f * std::pow(10.0, p));
            if (!std::isfinite(v)) continue;
            for (float w : around(v, 300)) {
                d.number(w);
                d.number(-w);
            }
        }
    }
    // Seven digits and a half, the rounding's own edge, at every power.
    Stream s{25};
    for (int i = 0; i < 200000; ++i) {
        const double digits = 1000000.0 + static_cast<double>(s.next() % 9000000) + 0.5;
        const int p = static_cast<int>(s.next() % 60) - 30;
        const auto v = static_cast<float>(digits * std::pow(10.0, p - 6));
        if (std::isfinite(v) && v != 0.0f)
            for (float w : around(v, 2)) d.number(w);
    }
    // The values a trip and a price show: hundredths and whole numbers.
    for (int k = 0; k <= 2000000; ++k) {
        d.number(static_cast<float>(k) / 100.0f);
        d.number(static_cast<float>(k) * 7.0f);
    }
    EXPECT_EQ(d.count(), 0u);
}

TEST(NumberTextSweep, Integers) {
    Differences d;
    for (std::int64_t v = -100000; v <= 100000; ++v) d.integer(v);
    std::int64_t p = 1;
    for (int power = 0; power <= 18; ++power, p *= power <= 18 ? 10 : 1) {
        for (std::int64_t v : {p - 1, p, p + 1, -p + 1, -p, -p - 1}) d.integer(v);
    }
    d.integer(std::numeric_limits<std::int64_t>::min());
    d.integer(std::numeric_limits<std::int64_t>::max());
    Stream s{64};
    for (int i = 0; i < 200000; ++i) d.integer(static_cast<std::int64_t>(s.next() >> (s.next() % 64)));
    EXPECT_EQ(d.count(), 0u);
}

TEST(MaskTextSweep, WholeNumbersHalvesAndTheWidths) {
    Differences d;
    for (std::string_view mask : kMasks) {
        for (double v = -2000000; v <= 2000000; v += 7) {
            d.masked(mask, v);
            d.masked(mask, v + 0.5);
            d.masked(mask, v + 0.49999999999999994);
        }
        // Where the commas, the width and the "%" forms turn over.
        for (double p = 1; p < 1e19; p *= 10) {
            for (double v : {p - 1, p, p + 1, p - 0.5, p + 0.5, 1e15 - p, 9007199254740992.0 - p,
                             9007199254740992.0 + p}) {
                d.masked(mask, v);
                d.masked(mask, -v);
            }
        }
    }
    EXPECT_EQ(d.count(), 0u);
}

TEST(MaskTextSweep, SingleAndDoublePrecisionValues) {
    Differences d;
    Stream s{11};
    for (int i = 0; i < 300000; ++i) {
        const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(s.next()));
        const auto wide = std::bit_cast<double>(s.next());
        // Values of a figure's size: below 10^12, of both precisions.
        const double sized = static_cast<double>(s.next() % 1000000000000ull) / 64.0;
        for (std::string_view mask : kMasks) {
            if (std::isfinite(single)) d.masked(mask, single);
            if (std::isfinite(wide)) d.masked(mask, wide);
            d.masked(mask, sized);
            d.masked(mask, static_cast<float>(sized));
        }
    }
    EXPECT_EQ(d.count(), 0u);
}

// Every one of the 2^32 bit patterns, a few minutes' work: run by hand
// (--gtest_also_run_disabled_tests) after a change to the free-form text.
TEST(NumberTextSweep, DISABLED_EverySinglePrecisionValue) {
    Differences d;
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); ++bits) {
        const auto v = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isfinite(v)) d.number(v);
    }
    EXPECT_EQ(d.count(), 0u);
}

// How numbers become screen text: the free-form number (7 significant digits,
// fixed or E notation) and the number masks ("###,###,###", "#,###,###").
// Both work on the value's decimal digits as a string, so no value, however
// large or small, can overflow an integer on the way.
#include "numtext.hpp"

#include "exact_decimal.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>

namespace orbitry::kit {

namespace {

// A magnitude as its first 16 significant decimal digits and the power of
// ten of the first digit: value = 0.d1d2...d16 x 10^(power + 1).
struct Digits {
    std::string digits;  // exactly 16 characters '0'..'9', first one not '0'
    int power = 0;
};

constexpr std::uint64_t kTenToThe15 = 1000000000000000ull;

// 10^0 to 10^19, every power of ten below 2^64.
constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// "00", "01", ... "99": a number's digits are written two at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> p{};
    for (std::size_t i = 0; i < 100; ++i) {
        p[2 * i] = static_cast<char>('0' + i / 10);
        p[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return p;
}();

// How many decimal digits n has (1 for 0).
int digit_count(std::uint64_t n) {
    // The bit width times log10(2) is the count or one more.
    const int estimate = (std::bit_width(n | 1) * 1233) >> 12;
    return estimate + 1 - ((n | 1) < kPowersOfTen[static_cast<std::size_t>(estimate)] ? 1 : 0);
}

// The count digits of n (which has no more) at to, leading zeros where n has
// fewer; returns their end.
char* put_digits(char* to, std::uint64_t n, int count) {
    char* const end = to + count;
    char* at = end;
    while (at - to >= 2) {
        const std::size_t pair = 2 * static_cast<std::size_t>(n % 100);
        n /= 100;
        *--at = kDigitPairs[pair + 1];
        *--at = kDigitPairs[pair];
    }
    if (at > to) *--at = static_cast<char>('0' + n % 10);
    return end;
}

// sixteen_digits for any magnitude, from its decimal scientific text; kept
// out of line, away from the common case's short path.
[[gnu::noinline]] std::uint64_t sixteen_digits_in_full(double magnitude, int& power) {
#if defined(__EMSCRIPTEN__)
    // The web edition's own exact digits keep printf out of its wasm.
    char digits[16];
    power = exact_sixteen_digits(magnitude, digits);
    std::uint64_t d = 0;
    for (const char c : digits) d = d * 10 + static_cast<std::uint64_t>(c - '0');
    return d;
#else
    char buf[40];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L && !defined(_WIN32)
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 15).ptr;
    *end = '\0';
#else
    std::snprintf(buf, sizeof buf, "%.15e", magnitude);  // d.ddddddddddddddde[+-]xx
#endif
    std::uint64_t d = static_cast<std::uint64_t>(buf[0] - '0');
    for (int i = 2; i < 17; ++i) d = d * 10 + static_cast<std::uint64_t>(buf[i] - '0');
    power = std::atoi(buf + 18);
    return d;
#endif
}

// The 16 significant digits of a finite, non-zero magnitude as a whole
// number from 10^15 to below 10^16, rounded once from its exact value
// (to_chars where the library has it for floating point, being much the
// faster; snprintf gives the same digits, and the Windows edition, which
// links the C++ library into the program, takes them: to_chars would add
// some 170 KB there); power is the power of ten of the first.
std::uint64_t sixteen_digits(double magnitude, int& power) {
    // A single-precision value from 0.01 to below 10^15, as every figure of
    // a trip or a price is, is m x 2^e with m below 2^24: its value x 10^k
    // (k = 15 - the power of ten of its first digit, 1 to 17) is the whole
    // number m x 5^k x 2^(e + k), rounded here half to even exactly as the
    // general way below rounds it, in a fraction of the time. m x 5^17 is
    // below 2^64, and so is every product and shift on the way.
    const auto single = static_cast<float>(magnitude);
    if (static_cast<double>(single) == magnitude && magnitude >= 0.01 && magnitude < 1e15) {
        static constexpr auto kPowersOfFive = [] {
            std::array<std::uint64_t, 18> p{};
            p[0] = 1;
            for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
            return p;
        }();
        static constexpr double kPowers[] = {1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6,
                                             1e7,  1e8,  1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::uint32_t bits;
        std::memcpy(&bits, &single, sizeof bits);
        const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
        const int e = static_cast<int>((bits >> 23) & 0xFFu) - 150;
        // The value lies from 2^(e + 23) to below twice that: the power of
        // ten from the power of two (times log10(2), never too high), one
        // more where the value reaches the next power of ten.
        int p = std::max(-2, ((e + 23) * 1233) >> 12);
        if (p < 14 && magnitude >= kPowers[p + 3]) ++p;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int k = 15 - p;
            const std::uint64_t n = m * kPowersOfFive[static_cast<std::size_t>(k)];
            const int shift = e + k;
            std::uint64_t d;
            if (shift >= 0) {
                d = n << shift;
            } else {
                const int right = -shift;
                d = n >> right;
                const std::uint64_t rest = n - (d << right);
                const std::uint64_t half = std::uint64_t{1} << (right - 1);
                if (rest > half || (rest == half && (d & 1) != 0)) ++d;
            }
            // Should the estimate be a power off, the power is mended.
            if (d < kTenToThe15 && p > -2) {
                --p;
                continue;
            }
            if (d >= 10 * kTenToThe15 && p < 14) {
                ++p;
                continue;
            }
            if (d < kTenToThe15 || d >= 10 * kTenToThe15) break;
            power = p;
            return d;
        }
    }
    return sixteen_digits_in_full(magnitude, power);
}

Digits digits_of(double magnitude) {
    Digits d;
    const std::uint64_t n = sixteen_digits(magnitude, d.power);
    d.digits.resize(16);
    put_digits(d.digits.data(), n, 16);
    return d;
}

// Decimal digits of n, without leading zeros ("0" for 0).
std::string integer_digits(std::uint64_t n) {
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    return std::string(buf, end);
}

// Round a digit string half up to keep digits (0 < keep < size), in place.
// Returns true when the carry ran through every digit ("999" -> "100"), in
// which case the caller's power of ten grows by one.
bool round_half_up(std::string& digits, std::size_t keep) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up) return false;
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

// "+07", "-45", "+299": the exponent's sign and at least two digits.
std::string exponent_text(int power) {
    std::string text(1, power < 0 ? '-' : '+');
    const int magnitude = std::abs(power);
    if (magnitude < 10) text.push_back('0');
    text.append(integer_digits(static_cast<std::uint64_t>(magnitude)));
    return text;
}

// Digits of the whole number nearest to magnitude, halves away from zero,
// decided on the 16 significant digits. No leading zeros; zero is "0".
// Whether rounding magnitude itself, halves away from zero, gives the whole
// number that rounding its 16 significant digits gives: so for a whole
// number below 2^53 (its 16 digits are exact) and for a single-precision
// value below it (its distance from a half is too large for 16 digits to
// close).
bool exactly_rounded(double magnitude) {
    constexpr double kExactWhole = 9007199254740992.0;  // 2^53
    return magnitude < kExactWhole &&
           (static_cast<double>(static_cast<std::uint64_t>(magnitude)) == magnitude ||
            static_cast<double>(static_cast<float>(magnitude)) == magnitude);
}

// magnitude (below 2^53) rounded to a whole number, halves away from zero:
// its whole part, and one more for a fraction of a half or more (the
// fraction is exact: a double less its whole part).
std::uint64_t rounded_half_up(double magnitude) {
    const auto whole = static_cast<std::uint64_t>(magnitude);
    return whole + (magnitude - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

std::string whole_digits(double magnitude) {
    if (magnitude == 0.0) return "0";
    if (exactly_rounded(magnitude)) return integer_digits(rounded_half_up(magnitude));
    Digits d = digits_of(magnitude);
    const int integer_digits = d.power + 1;
    if (integer_digits <= 0) return integer_digits == 0 && d.digits[0] >= '5' ? "1" : "0";
    if (integer_digits >= static_cast<int>(d.digits.size())) {
        d.digits.append(static_cast<std::size_t>(integer_digits) - d.digits.size(), '0');
        return d.digits;
    }
    if (round_half_up(d.digits, static_cast<std::size_t>(integer_digits))) d.digits.push_back('0');
    return d.digits;
}

std::string grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// A finite value through a mask, whatever its size, from its digits as a
// string.
[[gnu::noinline]] char* put_mask_text_in_full(char* to, std::string_view mask, double value) {
    const bool negative = value < 0.0;
    const bool grouping = mask.find(',') != std::string_view::npos;
    const auto width = mask.size();

    const std::string digits = whole_digits(std::fabs(value));
    std::string text = negative ? "-" : "";
    text.append(grouping ? grouped(digits) : digits);

    std::string out;
    if (text.size() <= width) {
        out.append(width - text.size(), ' ').append(text);
        return std::copy(out.begin(), out.end(), to);
    }
    if (text.size() <= width + 4) {
        out.append(1, '%').append(text);
        return std::copy(out.begin(), out.end(), to);
    }

    // Far too wide: (width - 1) significant digits and a power of ten.
    const std::size_t keep = width > 1 ? width - 1 : 1;
    std::string mantissa = digits;
    int integer_digits = static_cast<int>(digits.size());
    if (mantissa.size() > keep && round_half_up(mantissa, keep)) ++integer_digits;
    out.append(1, '%').append(1, negative ? '-' : ' ').append(mantissa).append(1, 'E');
    out.append(exponent_text(integer_digits - static_cast<int>(mantissa.size())));
    return std::copy(out.begin(), out.end(), to);
}

}  // namespace

char* put_number_text(char* to, float value) {
    // Prompted input never yields a non-finite value; should one arrive all
    // the same, it is shown as the nearest value single precision holds.
    if (!std::isfinite(value)) value = std::isnan(value) ? 0.0f : std::copysign(FLT_MAX, value);

    // A whole number below 10^7 has at most 7 digits: written as it is.
    if (std::fabs(value) < 1e7f && static_cast<float>(static_cast<std::int32_t>(value)) == value)
        return put_number_text(to, static_cast<std::int64_t>(value));

    // The 16 digits, rounded half up to 7, trailing zeros dropped.
    int power = 0;
    const std::uint64_t sixteen = sixteen_digits(std::fabs(static_cast<double>(value)), power);
    constexpr std::uint64_t kTenToThe9 = 1000000000;
    std::uint64_t seven = sixteen / kTenToThe9 + (sixteen % kTenToThe9 >= kTenToThe9 / 2 ? 1 : 0);
    if (seven == 10000000) {
        seven = 1000000;  // "9999999" and up: one digit more, all zeros
        ++power;
    }
    int n = 7;
    while (n > 1 && seven % 10 == 0) {
        seven /= 10;
        --n;
    }
    char digits[8];
    put_digits(digits, seven, n);

    const int first = power;         // power of ten of the first digit
    const int last = first - n + 1;  // power of ten of the last digit
    *to++ = value < 0.0f ? '-' : ' ';
    if (std::abs(last) <= 7 && n + last <= 7) {
        if (first >= 0) {
            const int integer_digits = first + 1;
            if (n <= integer_digits) {
                to = std::copy(digits, digits + n, to);
                return std::fill_n(to, integer_digits - n, '0');
            }
            to = std::copy(digits, digits + integer_digits, to);
            *to++ = '.';
            return std::copy(digits + integer_digits, digits + n, to);
        }
        *to++ = '.';
        to = std::fill_n(to, -first - 1, '0');
        return std::copy(digits, digits + n, to);
    }
    *to++ = digits[0];
    if (n > 1) {
        *to++ = '.';
        to = std::copy(digits + 1, digits + n, to);
    }
    *to++ = 'E';
    // The exponent's sign and at least two digits: "+07", "-45".
    *to++ = first < 0 ? '-' : '+';
    const auto exponent = static_cast<std::uint64_t>(std::abs(first));
    return put_digits(to, exponent, std::max(2, digit_count(exponent)));
}

char* put_number_text(char* to, std::int64_t value) {
    *to = ' ';
    return put_integer(to + (value < 0 ? 0 : 1), value);
}

char* put_integer(char* to, std::int64_t value) {
    // Negate in unsigned arithmetic so that the most negative value works too.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (value < 0) *to++ = '-';
    return put_digits(to, magnitude, digit_count(magnitude));
}

char* put_mask_text(char* to, std::string_view mask, double value) {
    if (!std::isfinite(value)) value = std::isnan(value) ? 0.0 : std::copysign(DBL_MAX, value);

    // The common case, a value whose whole number fits the mask with its
    // commas: the digits written from the right, three at a time between
    // commas, the blanks before them.
    const double magnitude = std::fabs(value);
    if (magnitude < 1e15 && exactly_rounded(magnitude)) {
        std::uint64_t n = rounded_half_up(magnitude);
        bool grouping = false;
        for (std::size_t i = 0; i < mask.size() && !grouping; ++i) grouping = mask[i] == ',';
        const int count = digit_count(n);
        const std::size_t size =
            static_cast<std::size_t>(count + (grouping ? (count - 1) / 3 : 0) + (value < 0.0 ? 1 : 0));
        if (size <= mask.size()) {
            char* const end = to + mask.size();
            char* at = end;
            if (grouping) {
                for (; n >= 1000; n /= 1000) {
                    at -= 3;
                    put_digits(at, n % 1000, 3);
                    *--at = ',';
                }
            }
            const int first_group = digit_count(n);
            at -= first_group;
            put_digits(at, n, first_group);
            if (value < 0.0) *--at = '-';
            while (to < at) *to++ = ' ';  // a few blanks: no call for them
            return end;
        }
    }
    return put_mask_text_in_full(to, mask, value);
}

std::string number_text(float value) {
    char buf[kNumberTextRoom];
    return std::string(buf, put_number_text(buf, value));
}

std::string number_text(std::int64_t value) {
    char buf[kNumberTextRoom];
    return std::string(buf, put_number_text(buf, value));
}

std::string mask_text(std::string_view mask, double value) {
    std::string text(mask.size() + kMaskTextExtra, ' ');
    text.resize(static_cast<std::size_t>(put_mask_text(text.data(), mask, value) - text.data()));
    return text;
}

}  // namespace orbitry::kit

// The number texts as the program first wrote them, kept as the reference
// that the faster writing in kit/cells/numtext.cpp is held to: every text
// the same, byte for byte. Built only into the tests.
#pragma once

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numtext.hpp"

namespace orbitry::test::numtext_reference {

namespace {

using kit::kMaskTextExtra;
using kit::kNumberTextRoom;

char* put_number_text(char* to, std::int64_t value);

// A magnitude as its first 16 significant decimal digits and the power of
// ten of the first digit: value = 0.d1d2...d16 x 10^(power + 1).
struct Digits {
    std::string digits;  // exactly 16 characters '0'..'9', first one not '0'
    int power = 0;
};

// The 16 significant digits of a finite, non-zero magnitude into digits,
// rounded once from its exact value (to_chars where the library has it for
// floating point, being much the faster; snprintf gives the same digits,
// and the Windows edition, which links the C++ library into the program,
// takes them: to_chars would add some 170 KB there); returns the power of
// ten of the first.
int sixteen_digits(double magnitude, char (&digits)[16]) {
    // A single-precision value from 0.01 to below 10^15, as every figure of
    // a trip or a price is, is m x 2^e with m below 2^24: its value x 10^k
    // (k = 15 - the power of ten of its first digit, 0 to 17) is the whole
    // number m x 5^k x 2^(e + k), rounded here half to even exactly as the
    // general way below rounds it, in a fraction of the time. m x 5^17 is
    // below 2^64, and so is every product and shift on the way.
    const auto single = static_cast<float>(magnitude);
    if (static_cast<double>(single) == magnitude && magnitude >= 0.01 && magnitude < 1e15) {
        std::uint32_t bits;
        std::memcpy(&bits, &single, sizeof bits);
        const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
        const int e = static_cast<int>((bits >> 23) & 0xFFu) - 150;
        static constexpr double kPowers[] = {1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6,
                                             1e7,  1e8,  1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        int power = 14;
        while (power > -2 && magnitude < kPowers[power + 2]) --power;
        constexpr std::uint64_t kLow = 1000000000000000ull;  // 10^15
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int k = 15 - power;
            std::uint64_t n = m;
            for (int i = 0; i < k; ++i) n *= 5;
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
            if (d < kLow) {
                --power;  // the estimate was one too high
                continue;
            }
            if (d >= 10 * kLow) {
                ++power;
                continue;
            }
            std::uint64_t whole = d;
            for (int i = 15; i >= 0; --i) {
                digits[i] = static_cast<char>('0' + whole % 10);
                whole /= 10;
            }
            return power;
        }
    }
    char buf[40];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L && !defined(_WIN32)
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 15).ptr;
    *end = '\0';
#else
    std::snprintf(buf, sizeof buf, "%.15e", magnitude);  // d.ddddddddddddddde[+-]xx
#endif
    digits[0] = buf[0];
    std::copy(buf + 2, buf + 17, digits + 1);
    return std::atoi(buf + 18);
}

Digits digits_of(double magnitude) {
    char digits[16];
    Digits d;
    d.power = sixteen_digits(magnitude, digits);
    d.digits.assign(digits, sizeof digits);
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
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%02d", power < 0 ? '-' : '+', std::abs(power));
    return buf;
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

char* put_number_text(char* to, float value) {
    // Prompted input never yields a non-finite value; should one arrive all
    // the same, it is shown as the nearest value single precision holds.
    if (std::isnan(value)) value = 0.0f;
    if (std::isinf(value)) value = std::copysign(FLT_MAX, value);

    // A whole number below 10^7 has at most 7 digits: written as it is.
    if (std::fabs(value) < 1e7f && static_cast<float>(static_cast<std::int32_t>(value)) == value)
        return put_number_text(to, static_cast<std::int64_t>(value));

    // The 16 digits, rounded half up to 7, trailing zeros dropped.
    char digits[16];
    int power = sixteen_digits(std::fabs(static_cast<double>(value)), digits);
    int n = 7;
    if (digits[7] >= '5') {
        int i = 6;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';  // "9999999" and up: one digit more, all zeros
            ++power;
        }
    }
    while (n > 1 && digits[n - 1] == '0') --n;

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
    const std::string exponent = exponent_text(first);
    return std::copy(exponent.begin(), exponent.end(), to);
}

char* put_number_text(char* to, std::int64_t value) {
    // Negate in unsigned arithmetic so that the most negative value works too.
    auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    *to++ = value < 0 ? '-' : ' ';
    int digits = 1;
    for (std::uint64_t rest = magnitude; rest >= 10; rest /= 10) ++digits;
    char* const end = to + digits;
    char* at = end;
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    return end;
}

char* put_mask_text(char* to, std::string_view mask, double value) {
    if (std::isnan(value)) value = 0.0;
    if (std::isinf(value)) value = std::copysign(DBL_MAX, value);

    // The common case, a value whose whole number fits the mask with its
    // commas: written from the right into one buffer.
    constexpr std::size_t kMostWidth = 32;
    const double magnitude = std::fabs(value);
    if (mask.size() < kMostWidth && magnitude < 1e15 && exactly_rounded(magnitude)) {
        std::uint64_t n = rounded_half_up(magnitude);
        bool grouping = false;
        for (std::size_t i = 0; i < mask.size() && !grouping; ++i) grouping = mask[i] == ',';
        char buf[kMostWidth + 8];
        std::size_t at = sizeof buf;
        int in_group = 0;
        do {
            if (grouping && in_group == 3) {
                buf[--at] = ',';
                in_group = 0;
            }
            buf[--at] = static_cast<char>('0' + n % 10);
            n /= 10;
            ++in_group;
        } while (n != 0);
        if (value < 0.0) buf[--at] = '-';
        if (sizeof buf - at <= mask.size()) {
            const std::size_t pad = mask.size() - (sizeof buf - at);
            to = std::fill_n(to, pad, ' ');
            return std::copy(buf + at, buf + sizeof buf, to);
        }
    }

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

}  // namespace

}  // namespace orbitry::test::numtext_reference

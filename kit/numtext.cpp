// How numbers become screen text: the free-form number (7 significant digits,
// fixed or E notation) and the number masks ("###,###,###", "#,###,###").
// Both work on the value's decimal digits as a string, so no value, however
// large or small, can overflow an integer on the way.
#include "kit/numtext.hpp"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>

namespace orbitry::kit {

namespace {

// A magnitude as its first 16 significant decimal digits and the power of
// ten of the first digit: value = 0.d1d2...d16 x 10^(power + 1).
struct Digits {
    std::string digits;  // exactly 16 characters '0'..'9', first one not '0'
    int power = 0;
};

// The 16 significant digits of a finite, non-zero magnitude, rounded once
// from its exact value (to_chars where the library has it for floating
// point, being much the faster; snprintf gives the same digits).
Digits digits_of(double magnitude) {
    char buf[40];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 15).ptr;
    *end = '\0';
#else
    std::snprintf(buf, sizeof buf, "%.15e", magnitude);  // d.ddddddddddddddde[+-]xx
#endif
    Digits d;
    d.digits.push_back(buf[0]);
    d.digits.append(buf + 2, 15);
    d.power = std::atoi(buf + 18);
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

}  // namespace

void append_number_text(std::string& out, float value) {
    // Prompted input never yields a non-finite value; should one arrive all
    // the same, it is shown as the nearest value single precision holds.
    if (std::isnan(value)) value = 0.0f;
    if (std::isinf(value)) value = std::copysign(FLT_MAX, value);

    if (value == 0.0f) {
        out.append(" 0");
        return;
    }
    // A whole number below 10^7 has at most 7 digits: written as it is.
    if (std::fabs(value) < 1e7f && static_cast<float>(static_cast<std::int32_t>(value)) == value) {
        append_number_text(out, static_cast<std::int64_t>(value));
        return;
    }

    Digits d = digits_of(std::fabs(static_cast<double>(value)));
    if (round_half_up(d.digits, 7)) ++d.power;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

    const int n = static_cast<int>(d.digits.size());
    const int first = d.power;       // power of ten of the first digit
    const int last = first - n + 1;  // power of ten of the last digit
    std::string& text = out;
    text.push_back(value < 0.0f ? '-' : ' ');
    if (std::abs(last) <= 7 && n + last <= 7) {
        if (first >= 0) {
            const auto integer_digits = static_cast<std::size_t>(first + 1);
            if (d.digits.size() <= integer_digits) {
                text.append(d.digits).append(integer_digits - d.digits.size(), '0');
            } else {
                text.append(d.digits, 0, integer_digits).append(1, '.').append(d.digits, integer_digits);
            }
        } else {
            text.append(1, '.').append(static_cast<std::size_t>(-first - 1), '0').append(d.digits);
        }
    } else {
        text.push_back(d.digits[0]);
        if (n > 1) text.append(1, '.').append(d.digits, 1);
        text.append(1, 'E').append(exponent_text(first));
    }
}

void append_number_text(std::string& out, std::int64_t value) {
    // Negate in unsigned arithmetic so that the most negative value works too.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char buf[24];
    buf[0] = value < 0 ? '-' : ' ';
    const auto end = std::to_chars(buf + 1, buf + sizeof buf, magnitude).ptr;
    out.append(buf, end);
}

void append_mask_text(std::string& out, std::string_view mask, double value) {
    if (std::isnan(value)) value = 0.0;
    if (std::isinf(value)) value = std::copysign(DBL_MAX, value);

    // The common case, a value whose whole number fits the mask with its
    // commas: written from the right into one buffer.
    constexpr std::size_t kMostWidth = 32;
    const double magnitude = std::fabs(value);
    if (mask.size() < kMostWidth && magnitude < 1e15 && exactly_rounded(magnitude)) {
        std::uint64_t n = rounded_half_up(magnitude);
        const bool grouping = mask.find(',') != std::string_view::npos;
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
        const std::size_t length = sizeof buf - at;
        if (length <= mask.size()) {
            out.append(mask.size() - length, ' ').append(buf + at, length);
            return;
        }
    }

    const bool negative = value < 0.0;
    const bool grouping = mask.find(',') != std::string_view::npos;
    const auto width = mask.size();

    const std::string digits = whole_digits(std::fabs(value));
    std::string text = negative ? "-" : "";
    text.append(grouping ? grouped(digits) : digits);

    if (text.size() <= width) {
        out.append(width - text.size(), ' ').append(text);
        return;
    }
    if (text.size() <= width + 4) {
        out.append(1, '%').append(text);
        return;
    }

    // Far too wide: (width - 1) significant digits and a power of ten.
    const std::size_t keep = width > 1 ? width - 1 : 1;
    std::string mantissa = digits;
    int integer_digits = static_cast<int>(digits.size());
    if (mantissa.size() > keep && round_half_up(mantissa, keep)) ++integer_digits;
    out.append(1, '%').append(1, negative ? '-' : ' ').append(mantissa).append(1, 'E');
    out.append(exponent_text(integer_digits - static_cast<int>(mantissa.size())));
}

std::string number_text(float value) {
    std::string text;
    append_number_text(text, value);
    return text;
}

std::string number_text(std::int64_t value) {
    std::string text;
    append_number_text(text, value);
    return text;
}

std::string mask_text(std::string_view mask, double value) {
    std::string text;
    append_mask_text(text, mask, value);
    return text;
}

}  // namespace orbitry::kit

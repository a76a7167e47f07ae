// How numbers become screen text: the free-form number (7 significant digits,
// fixed or E notation) and the number masks ("###,###,###", "#,###,###").
// Both work on the value's decimal digits as a string, so no value, however
// large or small, can overflow an integer on the way.
#include "numtext.hpp"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orbitry::kit {

namespace {

// A magnitude as its first 16 significant decimal digits and the power of
// ten of the first digit: value = 0.d1d2...d16 x 10^(power + 1).
struct Digits {
    std::string digits;  // exactly 16 characters '0'..'9', first one not '0'
    int power = 0;
};

// The 16 significant digits of a finite, non-zero magnitude.
Digits digits_of(double magnitude) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15e", magnitude);  // d.ddddddddddddddde[+-]xx
    Digits d;
    d.digits.push_back(buf[0]);
    d.digits.append(buf + 2, 15);
    d.power = std::atoi(buf + 18);
    return d;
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
std::string whole_digits(double magnitude) {
    if (magnitude == 0.0) return "0";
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

std::string number_text(float value) {
    // Prompted input never yields a non-finite value; should one arrive all
    // the same, it is shown as the nearest value single precision holds.
    if (std::isnan(value)) value = 0.0f;
    if (std::isinf(value)) value = std::copysign(FLT_MAX, value);

    if (value == 0.0f) return " 0";

    Digits d = digits_of(std::fabs(static_cast<double>(value)));
    if (round_half_up(d.digits, 7)) ++d.power;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

    const int n = static_cast<int>(d.digits.size());
    const int first = d.power;       // power of ten of the first digit
    const int last = first - n + 1;  // power of ten of the last digit
    std::string text(1, value < 0.0f ? '-' : ' ');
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
    return text;
}

std::string number_text(std::int64_t value) {
    // Negate in unsigned arithmetic so that the most negative value works too.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text(1, value < 0 ? '-' : ' ');
    return text.append(std::to_string(magnitude));
}

std::string mask_text(std::string_view mask, double value) {
    if (std::isnan(value)) value = 0.0;
    if (std::isinf(value)) value = std::copysign(DBL_MAX, value);

    const bool negative = value < 0.0;
    const bool grouping = mask.find(',') != std::string_view::npos;
    const auto width = mask.size();

    const std::string digits = whole_digits(std::fabs(value));
    std::string text = negative ? "-" : "";
    text.append(grouping ? grouped(digits) : digits);

    if (text.size() <= width) return std::string(width - text.size(), ' ').append(text);
    if (text.size() <= width + 4) return std::string(1, '%').append(text);

    // Far too wide: (width - 1) significant digits and a power of ten.
    const std::size_t keep = width > 1 ? width - 1 : 1;
    std::string mantissa = digits;
    int integer_digits = static_cast<int>(digits.size());
    if (mantissa.size() > keep && round_half_up(mantissa, keep)) ++integer_digits;
    std::string out(1, '%');
    out.append(1, negative ? '-' : ' ').append(mantissa).append(1, 'E');
    return out.append(exponent_text(integer_digits - static_cast<int>(mantissa.size())));
}

}  // namespace orbitry::kit

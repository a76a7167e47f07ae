// How a typed line becomes a value for prompted input: the number forms
// (decimal with exponent and type letter, &H hexadecimal, &O octal) and the
// string forms (quoted, or up to a comma), with the verdict for anything else.
#include "inputline.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "parse_number.hpp"

namespace orbitry::kit {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A written exponent is held to this size while it is read: no typed line
// has digits enough to bring a value that far out back into range.
constexpr long kExponentClamp = 100000;

// A reading position over the line.
struct Cursor {
    std::string_view line;
    std::size_t at = 0;

    bool done() const { return at >= line.size(); }
    char peek() const { return done() ? '\0' : line[at]; }
    bool take(char c) {
        if (peek() != c) return false;
        ++at;
        return true;
    }
    bool take_either(char a, char b) { return take(a) || take(b); }
    void skip_blanks() {
        while (!done() && is_blank(line[at])) ++at;
    }
};

NumberLine redo() { return {LineVerdict::redo, 0.0f}; }
NumberLine overflow() { return {LineVerdict::overflow, 0.0f}; }
NumberLine accepted(float value) {
    // No negative zero: "-0" is the same answer as "0".
    return {LineVerdict::ok, value == 0.0f ? 0.0f : value};
}

// "&H1F", "&O17", "&17": an unsigned 16-bit pattern read as a signed 16-bit
// integer, as integer constants of this form are (&HFFFF is -1). A pattern
// wider than 16 bits overflows.
NumberLine read_radix(Cursor& cur) {
    int base = 8;
    if (cur.take_either('H', 'h')) {
        base = 16;
    } else {
        cur.take_either('O', 'o');
    }
    std::uint32_t pattern = 0;
    bool any = false;
    bool too_wide = false;
    for (;; ++cur.at) {
        const char c = cur.peek();
        int digit = -1;
        if (c >= '0' && c <= '7') digit = c - '0';
        else if (base == 16 && is_digit(c)) digit = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) break;
        any = true;
        pattern = pattern * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
        if (pattern > 0xFFFF) {
            too_wide = true;
            pattern = 0;  // keeps the sum small; the verdict is already fixed
        }
    }
    cur.skip_blanks();
    if (!any || !cur.done()) return redo();
    if (too_wide) return overflow();
    return accepted(static_cast<float>(static_cast<std::int16_t>(static_cast<std::uint16_t>(pattern))));
}

// A decimal number as scanned: its sign, where its digits lie, the count of
// its significant digits (after leading zeros, without the point), the
// first of them gathered into a whole number, and the power of ten that
// whole number of significant digits stands at.
struct Decimal {
    bool negative = false;
    std::size_t digits_from = 0;
    std::size_t digits_to = 0;
    std::size_t significant = 0;
    std::uint64_t leading = 0;  // the first kLeadingDigits significant digits
    long exponent = 0;
};
constexpr std::size_t kLeadingDigits = 18;

// The digits and the point; every digit after the point moves the exponent
// down by one. False when there is no digit.
bool scan_mantissa(Cursor& cur, Decimal& d) {
    d.digits_from = cur.at;
    bool point = false;
    bool any_digit = false;
    for (;; ++cur.at) {
        const char c = cur.peek();
        if (is_digit(c)) {
            any_digit = true;
            if (point) --d.exponent;
            if (d.significant > 0 || c != '0') {
                if (d.significant < kLeadingDigits) d.leading = d.leading * 10 + static_cast<std::uint64_t>(c - '0');
                ++d.significant;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    d.digits_to = cur.at;
    return any_digit;
}

// An exponent with E or D, if one is written; false when its digits are
// missing.
bool scan_exponent(Cursor& cur, Decimal& d) {
    if (!cur.take_either('E', 'e') && !cur.take_either('D', 'd')) return true;
    const bool exp_negative = cur.take('-');
    if (!exp_negative) cur.take('+');
    if (!is_digit(cur.peek())) return false;
    long written = 0;
    while (is_digit(cur.peek())) {
        written = std::min(kExponentClamp, written * 10 + (cur.peek() - '0'));
        ++cur.at;
    }
    d.exponent += exp_negative ? -written : written;
    return true;
}

// Up to 7 digits (trailing zeros taken into the exponent) and a power of
// ten up to 10: both exact in single precision, so one multiplication or
// division, rounded once, is the correctly rounded value, as the full
// reading gives. Nothing for any other number.
std::optional<float> exact_value(const Decimal& d) {
#if FLT_EVAL_METHOD == 0
    if (d.significant > kLeadingDigits) return std::nullopt;
    std::uint64_t m = d.leading;
    long e = d.exponent;
    std::size_t n = d.significant;
    while (m % 10 == 0) {
        m /= 10;
        ++e;
        --n;
    }
    if (n > 7 || e < -10 || e > 10) return std::nullopt;
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const auto mf = static_cast<float>(m);
    const float v = e >= 0 ? mf * kPowers[e] : mf / kPowers[-e];
    return d.negative ? -v : v;
#else
    (void)d;
    return std::nullopt;
#endif
}

// Rounded once, straight from the decimal digits to single precision; a
// value that rounds past the largest single-precision value overflows.
NumberLine full_value(std::string_view line, const Decimal& d) {
    std::string mantissa;
    mantissa.reserve(d.significant);
    for (std::size_t i = d.digits_from; i < d.digits_to; ++i) {
        const char c = line[i];
        if (is_digit(c) && (!mantissa.empty() || c != '0')) mantissa.push_back(c);
    }
    // Power of ten of the first significant digit decides which way a value
    // out of range has gone: up to overflow or down to nothing.
    const bool large = d.exponent + static_cast<long>(mantissa.size()) > 0;
    const std::string text = (d.negative ? "-" : "") + mantissa + "e" + std::to_string(d.exponent);
    float value = 0.0f;
    const auto ec = parse_number(text, value);
    if (ec == std::errc::result_out_of_range) {
        if (large) return overflow();
        value = 0.0f;
    }
    if (!std::isfinite(value)) return overflow();
    return accepted(value);
}

}  // namespace

NumberLine parse_number_line(std::string_view line) {
    // The commonest answer, a few plain digits, is exact at once.
    if (!line.empty() && line.size() <= 7 && line[0] != '0') {
        std::uint32_t n = 0;
        std::size_t i = 0;
        while (i < line.size() && is_digit(line[i])) n = n * 10 + static_cast<std::uint32_t>(line[i++] - '0');
        if (i == line.size()) return accepted(static_cast<float>(n));
    }
    Cursor cur{line};
    cur.skip_blanks();
    if (cur.done()) return accepted(0.0f);
    if (cur.take('&')) return read_radix(cur);

    Decimal d;
    d.negative = cur.take('-');
    if (!d.negative) cur.take('+');
    if (!scan_mantissa(cur, d) || !scan_exponent(cur, d)) return redo();
    // A type letter may follow; whichever it is, the value is the number
    // rounded to single precision like any other.
    const char type = cur.peek();
    if (type == '!' || type == '#' || type == '%' || type == '&') ++cur.at;
    cur.skip_blanks();
    if (!cur.done()) return redo();

    if (d.significant == 0) return accepted(0.0f);  // all zeros, whatever the exponent
    if (const std::optional<float> v = exact_value(d)) return accepted(*v);
    return full_value(line, d);
}

StringLine parse_string_line(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && line[at] == ' ') ++at;

    std::string value;
    if (at < line.size() && line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        if (close == std::string_view::npos) {
            // An unclosed quote runs to the end of the line.
            return {LineVerdict::ok, std::string(line.substr(at + 1))};
        }
        value = line.substr(at + 1, close - at - 1);
        at = close + 1;
        while (at < line.size() && line[at] == ' ') ++at;
        if (at < line.size()) return {LineVerdict::redo, {}};
        return {LineVerdict::ok, value};
    }

    const std::size_t comma = line.find(',', at);
    if (comma != std::string_view::npos) return {LineVerdict::redo, {}};
    value = line.substr(at);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return {LineVerdict::ok, value};
}

}  // namespace orbitry::kit

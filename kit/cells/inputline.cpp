// How a typed line becomes a value for prompted input: the number forms
// (decimal with exponent and type letter, &H hexadecimal, &O octal) and the
// string forms (quoted, or up to a comma), with the verdict for anything else.
#include "inputline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

}  // namespace

NumberLine parse_number_line(std::string_view line) {
    Cursor cur{line};
    cur.skip_blanks();
    if (cur.done()) return accepted(0.0f);
    if (cur.take('&')) return read_radix(cur);

    const bool negative = cur.take('-');
    if (!negative) cur.take('+');

    // Mantissa digits without the point and without leading zeros; every
    // digit after the point moves the exponent down by one.
    std::string mantissa;
    long exponent = 0;
    bool point = false;
    bool any_digit = false;
    for (;; ++cur.at) {
        const char c = cur.peek();
        if (is_digit(c)) {
            any_digit = true;
            if (point) --exponent;
            if (!mantissa.empty() || c != '0') mantissa.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any_digit) return redo();

    if (cur.take_either('E', 'e') || cur.take_either('D', 'd')) {
        const bool exp_negative = cur.take('-');
        if (!exp_negative) cur.take('+');
        if (!is_digit(cur.peek())) return redo();
        long written = 0;
        while (is_digit(cur.peek())) {
            written = std::min(kExponentClamp, written * 10 + (cur.peek() - '0'));
            ++cur.at;
        }
        exponent += exp_negative ? -written : written;
    }

    // A type letter may follow; whichever it is, the value is the number
    // rounded to single precision like any other.
    const char type = cur.peek();
    if (type == '!' || type == '#' || type == '%' || type == '&') ++cur.at;
    cur.skip_blanks();
    if (!cur.done()) return redo();

    if (mantissa.empty()) return accepted(0.0f);  // all zeros, whatever the exponent
    // Power of ten of the first significant digit decides which way a value
    // out of range has gone: up to overflow or down to nothing.
    const bool large = exponent + static_cast<long>(mantissa.size()) > 0;
    const std::string text = (negative ? "-" : "") + mantissa + "e" + std::to_string(exponent);

    // Rounded once, straight from the decimal digits to single precision; a
    // value that rounds past the largest single-precision value overflows.
    float value = 0.0f;
    const auto ec = parse_number(text, value);
    if (ec == std::errc::result_out_of_range) {
        if (large) return overflow();
        value = 0.0f;
    }
    if (!std::isfinite(value)) return overflow();
    return accepted(value);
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

// Exact conversions between decimal text and binary floating point on a
// small unsigned big number (32-bit limbs, lowest first, no leading zero
// limbs): a double is m x 2^e, so its decimal digits are those of m x 2^e
// or of m x 5^-e; decimal text D x 10^E is the quotient of two such numbers,
// scaled by a power of two until the quotient holds the 24 bits of a float.
#include "exact_decimal.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace orbitry::kit {

namespace {

using Big = std::vector<std::uint32_t>;

void trim(Big& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

// a = a x m + add.
void multiply_add(Big& a, std::uint32_t m, std::uint32_t add = 0) {
    std::uint64_t carry = add;
    for (std::uint32_t& limb : a) {
        const std::uint64_t t = std::uint64_t{limb} * m + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) a.push_back(static_cast<std::uint32_t>(carry));
}

// a = a x base^n, base^chunk fitting a limb.
void multiply_power(Big& a, std::uint32_t base, int chunk, long n) {
    std::uint32_t big = 1;
    for (int i = 0; i < chunk; ++i) big *= base;
    for (; n >= chunk; n -= chunk) multiply_add(a, big);
    for (; n > 0; --n) multiply_add(a, base);
}

void shift_left(Big& a, long bits) {
    if (a.empty() || bits <= 0) return;
    const int rest = static_cast<int>(bits % 32);
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : a) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) a.push_back(carry);
    }
    a.insert(a.begin(), static_cast<std::size_t>(bits / 32), 0u);
}

int compare(const Big& a, const Big& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// a = a - b, for a not below b.
void subtract(Big& a, const Big& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t take = (i < b.size() ? b[i] : 0u) + borrow;
        borrow = a[i] < take ? 1 : 0;
        a[i] = static_cast<std::uint32_t>((std::uint64_t{a[i]} + (borrow << 32)) - take);
    }
    trim(a);
}

long bit_length(const Big& a) {
    if (a.empty()) return 0;
    return static_cast<long>(a.size() - 1) * 32 + (32 - std::countl_zero(a.back()));
}

// a = a / d; returns the remainder.
std::uint32_t divide_small(Big& a, std::uint32_t d) {
    std::uint64_t rest = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const std::uint64_t t = (rest << 32) | a[i];
        a[i] = static_cast<std::uint32_t>(t / d);
        rest = t % d;
    }
    trim(a);
    return static_cast<std::uint32_t>(rest);
}

Big from_u64(std::uint64_t n) {
    Big a{static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32)};
    trim(a);
    return a;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int exact_sixteen_digits(double magnitude, char (&digits)[16]) {
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) m |= std::uint64_t{1} << 52;
    const int e = (biased != 0 ? biased : 1) - 1075;  // magnitude = m x 2^e

    // magnitude = n x 10^scale, n a whole number.
    Big n = from_u64(m);
    long scale = 0;
    if (e >= 0) {
        shift_left(n, e);
    } else {
        multiply_power(n, 5, 13, -e);
        scale = e;
    }
    std::string text;  // n's digits, lowest first
    while (!n.empty()) {
        std::uint32_t part = divide_small(n, 1000000000u);
        for (int i = 0; i < 9; ++i, part /= 10) text.push_back(static_cast<char>('0' + part % 10));
    }
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    std::reverse(text.begin(), text.end());
    int power = static_cast<int>(static_cast<long>(text.size()) - 1 + scale);

    if (text.size() > 16) {
        const bool rest_zero = std::all_of(text.begin() + 17, text.end(), [](char c) { return c == '0'; });
        const char next = text[16];
        const bool up = next > '5' || (next == '5' && (!rest_zero || (text[15] - '0') % 2 == 1));
        text.resize(16);
        if (up) {
            int i = 15;
            while (i >= 0 && text[static_cast<std::size_t>(i)] == '9') text[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++text[static_cast<std::size_t>(i)];
            } else {
                text[0] = '1';  // 9999999999999999.5 and up: one digit more
                ++power;
            }
        }
    } else {
        text.append(16 - text.size(), '0');
    }
    std::copy(text.begin(), text.end(), digits);
    return power;
}

std::errc exact_float(std::string_view text, float& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

    std::string digits;  // without leading zeros
    long exponent = 0;   // value = digits x 10^exponent
    bool any_digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (is_digit(c)) {
            any_digit = true;
            if (point) --exponent;
            if (!digits.empty() || c != '0') digits.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any_digit) return std::errc::invalid_argument;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) exponent_negative = text[i++] == '-';
        if (i == text.size() || !is_digit(text[i])) return std::errc::invalid_argument;
        long written = 0;
        for (; i < text.size() && is_digit(text[i]); ++i) written = std::min(100000L, written * 10 + (text[i] - '0'));
        exponent += exponent_negative ? -written : written;
    }
    if (i != text.size()) return std::errc::invalid_argument;

    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.empty()) {
        value = negative ? -0.0f : 0.0f;
        return {};
    }
    // The value lies in [10^(places - 1), 10^places): from 10^39 it is past
    // the largest float, below 10^-46 under half the smallest.
    const long places = static_cast<long>(digits.size()) + exponent;
    if (places > 39 || places < -45) return std::errc::result_out_of_range;

    Big num;
    for (const char c : digits) multiply_add(num, 10, static_cast<std::uint32_t>(c - '0'));
    Big den{1};
    if (exponent >= 0) {
        multiply_power(num, 10, 9, exponent);
    } else {
        multiply_power(den, 10, 9, -exponent);
    }
    // value / 2^k lies in (2^24, 2^26); no lower than the subnormals' k.
    long k = std::max(bit_length(num) - bit_length(den) - 25, -149L);
    if (k < 0) {
        shift_left(num, -k);
    } else {
        shift_left(den, k);
    }
    std::uint32_t q = 0;
    for (int bit = 25; bit >= 0; --bit) {
        Big step = den;
        shift_left(step, bit);
        if (compare(num, step) >= 0) {
            subtract(num, step);
            q |= std::uint32_t{1} << bit;
        }
    }
    // Round q (and the remainder num / den) to 24 bits, halves to even.
    bool up;
    const int drop = std::max(0, 32 - std::countl_zero(q) - 24);
    if (drop > 0) {
        const std::uint32_t low = q & ((std::uint32_t{1} << drop) - 1);
        const std::uint32_t half = std::uint32_t{1} << (drop - 1);
        q >>= drop;
        k += drop;
        up = low > half || (low == half && (!num.empty() || (q & 1) != 0));
    } else {
        shift_left(num, 1);
        const int c = compare(num, den);
        up = c > 0 || (c == 0 && (q & 1) != 0);
    }
    if (up && ++q == (std::uint32_t{1} << 24)) {
        q >>= 1;
        ++k;
    }
    if (q == 0 || k + (32 - std::countl_zero(q)) > 128) return std::errc::result_out_of_range;
    const float v = std::ldexp(static_cast<float>(q), static_cast<int>(k));
    value = negative ? -v : v;
    return {};
}

}  // namespace orbitry::kit

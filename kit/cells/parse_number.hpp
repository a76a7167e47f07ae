// Decimal text to a float or double, rounded once and correctly, on every
// standard library: std::from_chars where the library has it for floating
// point, strtof/strtod otherwise (some libraries, such as the one the web
// edition is built with, lack it). Both paths agree on every input.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "exact_decimal.hpp"

namespace orbitry::kit {

namespace detail {

// The strtof/strtod path: text (digits, a point, an exponent, no blanks) to
// value. Returns result_out_of_range when the value rounds to zero from a
// non-zero text or beyond the largest finite value, invalid_argument when
// text is not a whole number, otherwise no error. Values that round into the
// subnormal range are kept.
template <class T>
std::errc parse_with_strto(std::string_view text, T& value) {
    const std::string copy(text);  // strto* needs the terminating zero
    char* end = nullptr;
    errno = 0;
    T v;
    if constexpr (sizeof(T) == sizeof(float)) {
        v = std::strtof(copy.c_str(), &end);
    } else {
        v = std::strtod(copy.c_str(), &end);
    }
    if (copy.empty() || end != copy.c_str() + copy.size() || std::isspace(static_cast<unsigned char>(copy[0]))) {
        return std::errc::invalid_argument;
    }
    if (errno == ERANGE && (v == 0 || std::isinf(v))) return std::errc::result_out_of_range;
    value = v;
    return {};
}

}  // namespace detail

// The value of decimal text into value, with the verdicts of
// parse_with_strto; on any error value is left untouched.
template <class T>
std::errc parse_number(std::string_view text, T& value) {
    // The Windows edition, which links the C++ library into the program,
    // reads with strtof/strtod: from_chars would add some 33 KB.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L && !defined(_WIN32)
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{}) return ec;
    if (end != text.data() + text.size()) return std::errc::invalid_argument;
    value = v;
    return {};
#elif defined(__EMSCRIPTEN__)
    // The web edition reads a float with its own exact reading, which
    // leaves strtof's long-double machinery out of its wasm.
    if constexpr (std::is_same_v<T, float>) return exact_float(text, value);
    return detail::parse_with_strto(text, value);
#else
    return detail::parse_with_strto(text, value);
#endif
}

}  // namespace orbitry::kit

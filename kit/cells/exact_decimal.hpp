// Decimal text to single precision and a double to its 16 significant
// digits, both exact, by plain integer arithmetic: no long double and no
// printf or strtof machinery. The web edition reads and writes its numbers
// with these, which keeps some 25 KB of the C library out of its wasm; they
// give the digits and values that snprintf("%.15e") and strtof give.
#pragma once

#include <string_view>
#include <system_error>

namespace orbitry::kit {

// The first 16 significant digits of a finite magnitude above zero,
// rounded once from its exact value, halves to even, into digits; returns
// the power of ten of the first.
int exact_sixteen_digits(double magnitude, char (&digits)[16]);

// Decimal text ([-+]digits[.digits][(e|E)[-+]digits], at least one digit)
// to the nearest float, halves to even. invalid_argument for any other
// text; result_out_of_range when a non-zero text rounds to zero or past the
// largest float; value is left untouched on an error. Subnormal values are
// kept.
std::errc exact_float(std::string_view text, float& value);

}  // namespace orbitry::kit

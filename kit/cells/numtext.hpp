// How numbers become screen text: the free-form number and the number masks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbitry::kit {

// Free-form text of a single-precision value: sign position ("-" or a blank),
// 7 significant digits, fixed or E notation. No trailing blank.
std::string number_text(float value);

// Free-form text of an integer: sign position, then the digits.
std::string number_text(std::int64_t value);

// A value through a number mask such as "###,###,###" or "#,###,###":
// rounded half away from zero, grouped by commas, right-aligned in the mask's
// width, or "%" and the overflowing text.
std::string mask_text(std::string_view mask, double value);

}  // namespace orbitry::kit

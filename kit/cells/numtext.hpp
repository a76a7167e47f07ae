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

// The same texts written at to, for callers that write many numbers; each
// returns the end of what it wrote. A free-form text takes at most
// kNumberTextRoom bytes, a masked one the mask's width and kMaskTextExtra.
inline constexpr std::size_t kNumberTextRoom = 24;
inline constexpr std::size_t kMaskTextExtra = 8;
char* put_number_text(char* to, float value);
char* put_number_text(char* to, std::int64_t value);
char* put_mask_text(char* to, std::string_view mask, double value);
// An integer's digits, with "-" before a negative one and no sign position:
// at most 20 bytes.
char* put_integer(char* to, std::int64_t value);

}  // namespace orbitry::kit

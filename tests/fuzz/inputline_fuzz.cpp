// Any typed line gives a verdict, never a crash; an accepted number is a
// finite single-precision value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "inputline.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto number = orbitry::kit::parse_number_line(line);
    if (number.verdict == orbitry::kit::LineVerdict::ok && !std::isfinite(number.value)) std::abort();
    const auto text = orbitry::kit::parse_string_line(line);
    if (text.verdict == orbitry::kit::LineVerdict::ok && text.value.size() > line.size()) std::abort();
    return 0;
}

// Placeholder until the number rules land.
#include "kit/numtext.hpp"

#include <cstdio>

namespace orbitry::kit {

std::string number_text(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%g", value < 0 ? "" : " ", static_cast<double>(value));
    return buf;
}

std::string number_text(std::int64_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string mask_text(std::string_view, double value) { return std::to_string(value); }

}  // namespace orbitry::kit

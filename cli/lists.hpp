// `orbitry list`: the choices of the lists the screens show, as "N text"
// lines, so that a choice can be given by its number.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "format.hpp"

namespace orbitry::cli {

// The names `orbitry list` takes, in the order the usage gives them.
std::span<const std::string_view> list_names();

// The lines of list what (with race for "hulls"), in format, or false with the reason
// in why when there is no such list or race.
bool list_lines(std::string_view what, std::span<const std::string_view> rest, Format format,
                std::string& out, std::string& why);

}  // namespace orbitry::cli

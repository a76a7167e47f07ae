// How a typed line becomes a value for prompted input.
#pragma once

#include <string>
#include <string_view>

namespace orbitry::kit {

enum class LineVerdict {
    ok,        // the line held exactly one value
    redo,      // anything else was left on the line: "Redo from start"
    overflow,  // the number is too large for single precision: "Overflow"
};

struct NumberLine {
    LineVerdict verdict = LineVerdict::ok;
    float value = 0.0f;
};

struct StringLine {
    LineVerdict verdict = LineVerdict::ok;
    std::string value;
};

// A line typed for a number target: blanks, sign, digits with one point,
// E/D exponent, type letter, &H/&O forms; an empty line gives 0.
NumberLine parse_number_line(std::string_view line);

// A line typed for a string target: a quoted string, or everything up to the
// first comma with trailing blanks removed; nothing may follow it.
StringLine parse_string_line(std::string_view line);

}  // namespace orbitry::kit

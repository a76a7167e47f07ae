// Reading a recorded screen back as text and attribute rows for assertions.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "screen.hpp"

namespace orbitry::test {

// Characters of row (1-25), columns from..to inclusive, as one string.
std::string row_text(const kit::Screen& s, int row, int from = 1, int to = kit::kCols);
// Attribute bytes of row (1-25), columns from..to inclusive.
std::vector<int> row_attrs(const kit::Screen& s, int row, int from = 1, int to = kit::kCols);
// Whether every attribute in attrs (as row_attrs reads them) is attr.
bool all_equal(const std::vector<int>& attrs, int attr);
// Row text of columns from..to with trailing blanks removed.
std::string row_trimmed(const kit::Screen& s, int row, int from = 1, int to = kit::kCols);
// The string of these character codes, such as the frame characters 218, 196.
std::string chars(std::initializer_list<int> codes);
// The whole screen as 25 lines of 80 characters, for failure messages.
std::string dump(const kit::Screen& s);

}  // namespace orbitry::test

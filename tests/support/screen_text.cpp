// Reading a recorded screen back as text and attribute rows.
#include "screen_text.hpp"

namespace orbitry::test {

// Reads cells one by one through 1-based columns with both ends included. row_trimmed and dump
// build on row_text, so a range whose from exceeds its to gives them empty text too.
std::string row_text(const kit::Screen& s, int row, int from, int to) {
    std::string out;
    for (int c = from; c <= to; ++c) out.push_back(static_cast<char>(s.at(row, c).ch));
    return out;
}

std::vector<int> row_attrs(const kit::Screen& s, int row, int from, int to) {
    std::vector<int> out;
    for (int c = from; c <= to; ++c) out.push_back(s.at(row, c).attr);
    return out;
}

bool all_equal(const std::vector<int>& attrs, int attr) {
    // An empty list passes for any attribute, so a reversed column range would too.
    for (int a : attrs)
        if (a != attr) return false;
    return true;
}

std::string row_trimmed(const kit::Screen& s, int row, int from, int to) {
    std::string t = row_text(s, row, from, to);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::string chars(std::initializer_list<int> codes) {
    std::string s;
    // The same cast as in row_text, so codes above 127 compare equal even where char is signed.
    for (int c : codes) s.push_back(static_cast<char>(c));
    return s;
}

std::string dump(const kit::Screen& s) {
    std::string out;
    for (int r = 1; r <= kit::kRows; ++r) out += row_text(s, r) + "\n";
    return out;
}

}  // namespace orbitry::test

// Position texts: the leading decimal number, the row-and-column rewrite and
// the quarter code.
#include "position.hpp"

#include "rounding.hpp"

namespace orbitry::kit {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Reads from the very first character and stops at the first one that doesn't fit, so "12:40"
// gives 12 and a text starting with a blank gives 0. Summing in a double lets a long run of digits
// grow without integer overflow.
double leading_number(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    double value = 0.0;
    bool any = false;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        value = value * 10.0 + (text[i] - '0');
        any = true;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && is_digit(text[i]); ++i) {
            value += (text[i] - '0') * scale;
            scale /= 10.0;
            any = true;
        }
    }
    // A lone sign or point has no digit and counts as no number.
    if (!any) return 0.0;
    return negative ? -value : value;
}

std::string strip_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool is_row_column(const std::string& position) { return position.find(':') != std::string::npos; }

// The text must contain a colon, which read_placement checks before it calls this.
Point read_row_column(std::string& position, std::string_view empty_row, int width) {
    std::string text = strip_blanks(position);
    if (!text.empty() && text.front() == ':') text.insert(0, empty_row);
    const auto colon = text.find(':');

    // Compare before converting, so that a huge number cannot overflow.
    const double row = nearest_even(leading_number(std::string_view(text).substr(0, colon)));
    const int r = (row < 1 || row > 24) ? 2 : static_cast<int>(row);

    // "5:" becomes "5:00", and column 0 is then corrected to 2.
    if (colon + 1 == text.size()) text += "00";
    const double col = nearest_even(leading_number(std::string_view(text).substr(colon + 1)));
    int c = 0;
    if (col < 1) {
        c = 2;
    } else if (col > 80) {
        // For example, column 99 with width 30 gives 40 - 15 = 25.
        c = round_half_even(40.0 - width / 2.0);
    } else {
        c = static_cast<int>(col);
    }

    // The corrected numbers go back to the caller: "5:" becomes "05:02". A later read finds both
    // in range, so empty_row and width no longer matter.
    std::string rewritten = "0";
    rewritten += std::to_string(r);
    rewritten += ":0";
    rewritten += std::to_string(c);
    position = rewritten;
    return {r, c};
}

int read_quarter(const std::string& position) {
    const double q = nearest_even(leading_number(position));
    // The range is tested on the double because casting one too large for int is undefined.
    return (q < 0 || q > 4) ? 0 : static_cast<int>(q);
}

Placement read_placement(std::string& position, std::string_view empty_row, int width) {
    if (is_row_column(position)) return read_row_column(position, empty_row, width);
    return static_cast<Quarter>(read_quarter(position));
}

}  // namespace orbitry::kit

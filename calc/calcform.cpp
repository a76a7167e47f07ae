// Shared calculator screen pieces: windows, whole-number results, the
// closing question.
#include "calcform.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include "makewind.hpp"
#include "row25.hpp"

namespace orbitry::calc {

using kit::Colour;

void open_window(kit::Console& con, const kit::Rect& inside, std::string_view title) {
    const kit::WindowLook look{kit::Border::single, {Colour::black, Colour::light_grey}, true, true,
                               std::string(title)};
    kit::draw_window(con, inside, look);
}

void open_input_screen(kit::Console& con, std::string_view title_line, int bottom,
                       std::string_view window_title) {
    con.set_colours(Colour::cyan, Colour::blue);
    con.cls();
    kit::show_row25(con, title_line);
    // Black on light grey: a background keeps only its low three bits.
    con.set_colours(Colour::black, Colour::bright_white);
    open_window(con, {5, 19, bottom, 65}, window_title);
}

void print_whole(kit::Console& con, double value) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    if (std::fabs(value) < kInt64Limit) {
        con.print_integer(static_cast<std::int64_t>(value));
    } else {
        con.print_number(static_cast<float>(value));
    }
}

bool check_another(kit::Console& con, std::string_view question, kit::Answer& answer) {
    // The message list: element 0 holds the question, the others stay empty.
    std::vector<std::string> lines(11);
    con.key_wait();
    lines[0] = std::string(question);
    answer = kit::ask_question(con, kit::TextList(lines, 1), kit::Quarter::upper_right, answer);
    return answer == kit::Answer::yes;
}

void leave_calculator(kit::Console& con) {
    con.set_colours(Colour::bright_white, Colour::black);
    con.cls();
}

}  // namespace orbitry::calc

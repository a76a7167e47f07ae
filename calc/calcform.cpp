// Shared calculator screen pieces: windows, whole-number results, the
// closing question.
#include "calcform.hpp"

#include <cmath>
#include <vector>

#include "makewind.hpp"
#include "question.hpp"
#include "row25.hpp"

namespace orbitry::calc {

void open_window(kit::Console& con, int top, int left, int bottom, int right,
                 std::string_view title) {
    auto t = static_cast<std::int16_t>(top);
    auto l = static_cast<std::int16_t>(left);
    auto b = static_cast<std::int16_t>(bottom);
    auto r = static_cast<std::int16_t>(right);
    std::int16_t style = 1, fg = 0, bg = 7, explode = 1, shadow = 1, status = 0;
    std::string text(title);
    kit::MAKEWIND(con, t, l, b, r, style, fg, bg, explode, shadow, text, status);
}

void open_input_screen(kit::Console& con, std::string_view title_line, int bottom,
                       std::string_view window_title) {
    con.set_colours(3, 1);
    con.cls();
    std::string title(title_line);
    std::int16_t status = 0;
    kit::ROW25(con, title, status);
    con.set_colours(0, 15);
    open_window(con, 5, 19, bottom, 65, window_title);
}

void print_whole(kit::Console& con, double value) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    if (std::fabs(value) < kInt64Limit) {
        con.print_integer(static_cast<std::int64_t>(value));
    } else {
        con.print_number(static_cast<float>(value));
    }
}

bool check_another(kit::Console& con, std::string_view question, std::int16_t& answer) {
    // The message list: element 0 holds the question, the others stay empty.
    std::vector<std::string> lines(11);
    con.key_wait();
    lines[0] = std::string(question);
    std::int16_t last_line = 0;
    std::string position = "2";
    kit::QUESTION(con, last_line, lines, position, answer);
    return answer == 1;
}

void leave_calculator(kit::Console& con) {
    con.set_colours(15, 0);
    con.cls();
}

}  // namespace orbitry::calc

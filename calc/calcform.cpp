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

void open_result_window(kit::Console& con, const kit::Rect& inside, std::string_view title) {
    open_window(con, inside, title);
    con.heard(kit::Heard::result_opened);
}

void open_input_screen(kit::Console& con, std::string_view title_line, int bottom,
                       std::string_view window_title) {
    // Colours come before cls because the clear fills the screen with the current pair; row 25 is
    // then written while cyan on blue is still in force.
    con.set_colours(Colour::cyan, Colour::blue);
    con.cls();
    kit::show_row25(con, title_line);
    // Black on light grey: a background keeps only its low three bits.
    con.set_colours(Colour::black, Colour::bright_white);
    open_window(con, {5, 19, bottom, 65}, window_title);
}

// Walks each row's text with a running offset: begin marks where the current item starts and
// item.end where it stops, so the items must be in text order.
int print_result_rows(kit::Console& con, const ResultRows& rows, int top) {
    int row = top;
    for (const ResultRow& r : rows.rows()) {
        if (!r.empty()) {
            con.locate(row, r.column);
            const std::string_view text = r.text;
            std::size_t begin = 0;
            for (const RowItem& item : r.items) {
                if (item.mask.empty()) {
                    con.print(text.substr(begin, item.end - begin));
                } else {
                    // A masked item prints its stored figure through the mask instead of its slice
                    // of the row's text.
                    con.print_mask(item.mask, rows.figure(item.field).value);
                }
                // Advancing after a masked item too skips its slice, otherwise the next plain item
                // would print it again.
                begin = item.end;
            }
        }
        // Empty rows still count, so they leave a blank line and later rows keep their places.
        ++row;
    }
    return row;
}

bool check_another(kit::Console& con, std::string_view question, kit::Answer& answer) {
    // The message list: element 0 holds the question, the others stay empty.
    std::vector<std::string> lines(11);
    // The wait comes before the question box is drawn, so the results can be read first.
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

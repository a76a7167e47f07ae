// Screen pieces the calculators share: a number asked until it is taken,
// their windows, whole-number results, and the closing question.
#pragma once

#include <string>
#include <string_view>

#include "console.hpp"
#include "question.hpp"
#include "rect.hpp"
#include "resultrows.hpp"

namespace orbitry::calc {

// A fits check that takes every value: for prompts whose figures cannot pass
// the single-precision range.
struct AlwaysFits {
    bool operator()(float) const { return true; }
};

// Ask prompt at the cursor (followed by "? " when question_mark is set)
// until fits(value) holds. A value that does not fit would make a figure
// past the single-precision range: it is refused as prompted input refuses a
// number too large for single precision ("Overflow", "Redo from start"), and
// the prompt is asked again at the cursor's new position. Returns the value
// taken.
template <typename Fits>
float ask_fitting(kit::Console& con, std::string_view prompt, Fits fits, bool question_mark = false) {
    for (;;) {
        const float value = con.input_number(prompt, question_mark);
        if (fits(value)) return value;
        con.report_overflow();
    }
}

// Ask prompt at (row, prompt_col) until in_range(value) holds. Before every
// asking, blanks blanks are printed from (row, blank_col) so that a refused
// answer disappears; an out-of-range answer is refused with no message and
// the prompt is shown again on the same row. A value that does not fit is
// refused first, as ask_fitting does (asked again below, not on the row);
// only a value that fits is checked for its range, and an out-of-range one
// then goes back to the row. Text that is not a number is prompted input's
// own business. Returns the value taken.
template <typename InRange, typename Fits = AlwaysFits>
float ask_number(kit::Console& con, int row, int prompt_col, std::string_view prompt,
                 int blank_col, int blanks, InRange in_range, Fits fits = Fits{}) {
    for (;;) {
        con.locate(row, blank_col);
        con.print(std::string(static_cast<std::size_t>(blanks), ' '));
        con.locate(row, prompt_col);
        const float value = ask_fitting(con, prompt, fits);
        if (in_range(value)) return value;
        // Seen as the answer vanishing; told to a player who does not see it.
        con.heard(kit::Heard::asked_again);
    }
}

// The start of a calculator's pass: the screen cleared in cyan on blue,
// title_line on row 25, and the input window (inside rows 5 to bottom,
// columns 19 to 65, titled window_title) opened in black on light grey, the
// colours left for its prompts.
void open_input_screen(kit::Console& con, std::string_view title_line, int bottom,
                       std::string_view window_title);

// A calculator window around the inside rectangle: single line, black on
// light grey, exploding, with a shadow and title.
void open_window(kit::Console& con, const kit::Rect& inside, std::string_view title);

// open_window for a window of results: heard as a result opening, so that
// a player who does not see it is told.
void open_result_window(kit::Console& con, const kit::Rect& inside, std::string_view title);

// Print a results window's rows, the first at row top: each row located at
// its column and its items printed one by one as the rows hold them (masked
// items without the fit test); an empty row is skipped. Returns the row
// after the last.
int print_result_rows(kit::Console& con, const ResultRows& rows, int top);

// The end of a pass: wait for a key, then ask question ("Check Another ...")
// in the question box at the upper-right quarter. answer carries the last
// answer in (0 highlights "No") and the new one out. Returns true for Yes;
// No and a cancel both return false.
bool check_another(kit::Console& con, std::string_view question, kit::Answer& answer);

// Leave a calculator: the screen cleared in bright white on black.
void leave_calculator(kit::Console& con);

}  // namespace orbitry::calc

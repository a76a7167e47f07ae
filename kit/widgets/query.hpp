// QUERY: a framed dialog with a title, text lines and two buttons.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console.hpp"
#include "position.hpp"
#include "texts.hpp"

namespace orbitry::kit {

// The dialog's two colour schemes: bright white on red (scheme 1) and black
// on brown (any other).
enum class Scheme { red, brown };

// Which button the user confirmed, or that the user cancelled; the numbers
// are QUERY's selection values.
enum class Choice { cancelled = -1, first = 0, second = 1 };

// The texts of a dialog as it shows them: the title and the two button texts
// stripped of blanks and padded (each button centred in at least eight
// columns, the shorter one in the longer's length; the title centred in the
// content width), and the window width W, two more than the content width.
struct DialogTexts {
    std::string title;
    std::string button1;
    std::string button2;
    int width = 0;
};

// The texts of a dialog showing lines, with this title and these two button
// texts, as it shows them.
DialogTexts dialog_texts(const TextList& lines, std::string_view title, std::string_view choice1,
                         std::string_view choice2);

// One dialog: its text lines (line i of the window is the list's text i + 1),
// its padded texts, each button's hot keys (the first one is also what a
// click on that button gives while the other is highlighted), its colours
// and its place (a row and a column: the frame's top border on that row, the
// window's left column at that column; or a quarter).
struct Dialog {
    TextList lines;
    DialogTexts texts;
    std::string_view keys1;
    std::string_view keys2;
    Scheme scheme = Scheme::brown;
    Placement where;
};

// Show dialog with button 1 highlighted when first is Choice::first and
// button 2 otherwise, and run it until Enter confirms the highlighted button
// (its choice) or Esc or a click outside cancels. The dialog stays on the
// screen.
Choice choose(Console& con, const Dialog& dialog, Choice first);

// The procedure over choose. lines[0..last_line] are shown. position:
// "row:column" (rewritten) or a quarter code. title, choice1, choice2:
// replaced by their padded forms. keys1/keys2: the hot keys of each button.
// scheme: 1 red, else brown. selection: in, 0 highlights button 1; out, 0 / 1
// for the button confirmed, -1 on cancel.
void QUERY(Console& con, std::int16_t& last_line, const std::vector<std::string>& lines,
           std::string& position, std::string& title, std::string& choice1,
           const std::string& keys1, std::string& choice2, const std::string& keys2,
           std::int16_t& scheme, std::int16_t& selection);

}  // namespace orbitry::kit

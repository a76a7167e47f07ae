// Prompted input through the console: the prompt, "? ", the line editor's
// keys on screen, "Redo from start" and "Overflow", and the cursor.
#include <gtest/gtest.h>

#include <string>

#include "console.hpp"
#include "keys.hpp"
#include "scripted_device.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using kit::Console;
using devices::script::ScriptedDevice;
using test::row_text;
using test::row_trimmed;

namespace {

using namespace kit::keys;  // key codes and key texts

// A console in the calculators' window colours on a cleared screen.
struct Prompted : ::testing::Test {
    // Declared ahead of con, because members are built in order and con is built from it.
    ScriptedDevice dev;
    Console con{dev};
    Prompted() {
        con.set_colours(0, 15);
        con.cls();
    }
    const kit::Screen& screen() const { return con.screen(); }
};

TEST_F(Prompted, TypingStartsRightAfterThePromptInCurrentColours) {
    con.locate(10, 20);
    con.set_colours(14, 1);
    // The answer has to be queued before the prompt is called: the call reads its keys from this
    // script, and a script that runs out before Enter ends in kit::RunEnded.
    dev.line("12");
    EXPECT_EQ(con.input_number("Planet X ", false), 12.0f);
    EXPECT_EQ(row_text(screen(), 10, 20, 31), "Planet X 12 ");
    // "Planet X " takes columns 20 to 28 and the digits 29 and 30, so the colour check stops one
    // column short of the text check, whose last column is a blank nobody typed.
    for (int attr : test::row_attrs(screen(), 10, 20, 30)) EXPECT_EQ(attr, kit::attribute(14, 1));
    EXPECT_EQ(con.cursor_row(), 11);
    EXPECT_EQ(con.cursor_col(), 1);
}

TEST_F(Prompted, QuestionMarkFlagAddsQuestionMarkAndBlank) {
    con.locate(17, 11);
    dev.line("5");
    EXPECT_EQ(con.input_number("number of Torps. to build=", true), 5.0f);
    // row_trimmed keeps leading blanks, so the ten columns before the prompt are part of the
    // expected text.
    EXPECT_EQ(row_trimmed(screen(), 17), std::string(10, ' ') + "number of Torps. to build=? 5");
    // The first frame shown while waiting for a key has the cursor in column 39.
    ASSERT_FALSE(dev.frames().empty());
    const kit::Screen& waiting = dev.frames().front();
    EXPECT_TRUE(waiting.cursor_visible);
    EXPECT_EQ(waiting.cursor_row, 17);
    // The 26 characters of the prompt fill columns 11 to 36 and "? " fills 37 and 38.
    EXPECT_EQ(waiting.cursor_col, 39);
}

TEST_F(Prompted, CursorIsVisibleOnlyWhileTyping) {
    con.locate(5, 1);
    dev.type("ab").idle().enter();
    EXPECT_EQ(con.input_string("Name ", false), "ab");
    ASSERT_FALSE(dev.frames().empty());
    for (const auto& frame : dev.frames()) EXPECT_TRUE(frame.cursor_visible);
    EXPECT_FALSE(screen().cursor_visible);
    EXPECT_EQ(dev.frames().back().cursor_col, 8);  // after "Name ab"
}

TEST_F(Prompted, PromptWrapsWithoutMovingToFit) {
    // Six columns are left on row 5, just enough for "Enter "; the rest of the prompt and the
    // answer run on from column 1 of row 6.
    con.locate(5, 75);
    dev.line("3");
    EXPECT_EQ(con.input_number("Enter value ", false), 3.0f);
    EXPECT_EQ(row_text(screen(), 5, 75, 80), "Enter ");
    EXPECT_EQ(row_trimmed(screen(), 6), "value 3");
}

TEST_F(Prompted, RedoFromStartThenThePromptAgainWhereTheCursorIsNow) {
    con.locate(8, 20);
    dev.line("12abc").line("7");
    EXPECT_EQ(con.input_number("Amount ", false), 7.0f);
    EXPECT_EQ(row_trimmed(screen(), 8), std::string(19, ' ') + "Amount 12abc");
    // Enter has already moved the cursor to row 9, and the message starts one row further down,
    // which leaves this one blank. The repeated prompt then begins in column 1, not back in column
    // 20.
    EXPECT_EQ(row_trimmed(screen(), 9), "");
    EXPECT_EQ(row_trimmed(screen(), 10), "Redo from start");
    EXPECT_EQ(row_trimmed(screen(), 11), "Amount 7");
    EXPECT_EQ(con.cursor_row(), 12);
    EXPECT_EQ(con.cursor_col(), 1);
}

TEST_F(Prompted, OverflowThenRedoFromStart) {
    con.locate(3, 1);
    // 1E39 is past the largest single-precision value, about 3.4E38, so it is refused like text
    // that is no number, with "Overflow" on a row of its own first.
    dev.line("1E39").line("-2.5");
    EXPECT_EQ(con.input_number("X", true), -2.5f);
    EXPECT_EQ(row_trimmed(screen(), 3), "X? 1E39");
    EXPECT_EQ(row_trimmed(screen(), 4), "");
    EXPECT_EQ(row_trimmed(screen(), 5), "Overflow");
    EXPECT_EQ(row_trimmed(screen(), 6), "Redo from start");
    EXPECT_EQ(row_trimmed(screen(), 7), "X? -2.5");
}

TEST_F(Prompted, NumberLinesAsTheUserTypesThem) {
    con.locate(1, 1);
    // Four lines serve three calls: the empty one counts as 0, blanks around 12 are dropped, and
    // the third call uses up both "1,2" and "4".
    dev.line("").line("  12  ").line("1,2").line("4");
    EXPECT_EQ(con.input_number("A ", false), 0.0f);
    EXPECT_EQ(con.input_number("B ", false), 12.0f);
    EXPECT_EQ(con.input_number("C ", false), 4.0f);  // "1,2" is asked again
    EXPECT_EQ(row_trimmed(screen(), 3), "C 1,2");
    EXPECT_EQ(row_trimmed(screen(), 5), "Redo from start");
    EXPECT_EQ(row_trimmed(screen(), 6), "C 4");
}

// A type letter takes the number as it stands, past 16 bits and with a
// fraction: taken at the first asking, with no "Overflow".
TEST_F(Prompted, TypeLettersTakeTheNumberAsItStands) {
    con.locate(1, 1);
    dev.line("-40000%").line("58097%").line("2.5&");
    EXPECT_EQ(con.input_number("A ", false), -40000.0f);
    EXPECT_EQ(con.input_number("B ", false), 58097.0f);
    EXPECT_EQ(con.input_number("C ", false), 2.5f);
    // B and C sit on consecutive rows, so no message or second asking came between them.
    EXPECT_EQ(row_trimmed(screen(), 2), "B 58097%");
    EXPECT_EQ(row_trimmed(screen(), 3), "C 2.5&");
}

TEST_F(Prompted, StringLines) {
    con.locate(1, 1);
    dev.line(" y ").line("y,n").line("n");
    EXPECT_EQ(con.input_string("Q ", false), "y");
    // The comma makes "y,n" two values where one is asked for, so this call also consumes the next
    // line.
    EXPECT_EQ(con.input_string("R ", false), "n");
    EXPECT_EQ(row_trimmed(screen(), 4), "Redo from start");
    EXPECT_EQ(row_trimmed(screen(), 5), "R n");
}

TEST_F(Prompted, RedoAtTheBottomScrollsRowsOneTo24Only) {
    std::int16_t status = 1;
    con.write_direct("row 25", 25, 1, 0x1F, status);
    con.locate(24, 1);
    dev.line("x").line("5");
    EXPECT_EQ(con.input_number("N ", false), 5.0f);
    // The refused line is typed on row 24 and moves up four rows: one for its Enter, one for the
    // blank row, one for the message and one for the final Enter.
    EXPECT_EQ(row_trimmed(screen(), 20), "N x");
    EXPECT_EQ(row_trimmed(screen(), 21), "");
    EXPECT_EQ(row_trimmed(screen(), 22), "Redo from start");
    EXPECT_EQ(row_trimmed(screen(), 23), "N 5");
    EXPECT_EQ(row_trimmed(screen(), 24), "");
    EXPECT_EQ(row_trimmed(screen(), 25), "row 25");
    EXPECT_EQ(con.cursor_row(), 24);
}

TEST_F(Prompted, EditorKeysInsertOvertypeAndDelete) {
    con.locate(12, 1);
    dev.type("abc").ext(kLeft).ext(kLeft).type("X");  // aXbc
    dev.ext(kHome).ext(kDelete);                        // Xbc
    dev.ext(kEnd).key("\b");                             // Xb
    dev.key("\x01").ext(kUp);                            // ignored
    // Y and Z replace X and b; W finds nothing under the cursor and lengthens the line.
    dev.ext(kInsert).ext(kHome).type("YZW");             // overtype: YZW
    // From the end the cursor goes back two and forward one, to stand on W. The second Insert
    // returns to inserting, so the dash pushes W right instead of replacing it.
    dev.ext(kLeft).ext(kLeft).ext(kRight).ext(kInsert).type("-");  // YZ-W
    dev.enter();
    EXPECT_EQ(con.input_string("> ", false), "YZ-W");
    EXPECT_EQ(row_trimmed(screen(), 12), "> YZ-W");
}

TEST_F(Prompted, BackspaceAndDeleteAtTheEndsDoNothing) {
    con.locate(12, 1);
    // Backspace, Delete and Left are tried on an empty line, then Delete and Right at the end of
    // "ab", and last Backspace at its start.
    dev.key("\b").ext(kDelete).ext(kLeft).type("ab").ext(kDelete).ext(kRight).ext(kHome).key("\b").enter();
    EXPECT_EQ(con.input_string("> ", false), "ab");
}

TEST_F(Prompted, TabInsertsBlanksToTheNextMultipleOfEight) {
    con.locate(12, 1);
    // After "a" the tab adds seven blanks, at the start of the line a full eight. The screen keeps
    // those eight, though the returned string loses them.
    dev.type("a\tb").ext(kHome).type("\t").enter();
    EXPECT_EQ(con.input_string("", false), "a       b");  // leading blanks dropped
    EXPECT_EQ(row_trimmed(screen(), 12), std::string(8, ' ') + "a       b");
}

TEST_F(Prompted, EscWipesTheLine) {
    con.locate(12, 1);
    dev.type("12345").esc().line("7");
    EXPECT_EQ(con.input_number("> ", false), 7.0f);
    EXPECT_EQ(row_trimmed(screen(), 12), "> 7");
}

TEST_F(Prompted, EditingInTheMiddleRedrawsAcrossColumn80) {
    con.locate(10, 70);
    dev.type("0123456789");  // columns 76-80, then row 11
    dev.ext(kHome).type("AB");
    // No Enter is queued, so the call ends by throwing once the keys run out, which leaves the
    // half-edited line and its cursor on screen to be checked.
    EXPECT_THROW(con.input_string("Name: ", false), kit::RunEnded);
    EXPECT_EQ(row_text(screen(), 10, 70, 80), "Name: AB012");
    EXPECT_EQ(row_trimmed(screen(), 11), "3456789");
    EXPECT_EQ(screen().cursor_row, 10);
    EXPECT_EQ(screen().cursor_col, 78);

    ScriptedDevice dev2;
    Console con2(dev2);
    con2.cls();
    con2.locate(10, 70);
    dev2.type("0123456789").ext(kHome).ext(kDelete).ext(kDelete).ext(kDelete).enter();
    EXPECT_EQ(con2.input_string("Name: ", false), "3456789");
    EXPECT_EQ(row_text(con2.screen(), 10, 70, 80), "Name: 34567");
    // Row 11 held "56789" before the deletions; the shorter line must also blank the cells it no
    // longer reaches.
    EXPECT_EQ(row_trimmed(con2.screen(), 11), "89");
    EXPECT_EQ(con2.cursor_row(), 12);  // the line ends on row 11
    EXPECT_EQ(con2.cursor_col(), 1);
}

TEST_F(Prompted, TypingPastColumn80OnRow24Scrolls) {
    std::int16_t status = 1;
    con.write_direct("row 25", 25, 1, 0x1F, status);
    con.locate(24, 75);
    dev.line("0123456789");
    EXPECT_EQ(con.input_string("X", false), "0123456789");
    // The digits after the fifth would fall on row 25, so the screen scrolls once while typing and
    // once more at Enter, taking the prompt from row 24 to row 22.
    EXPECT_EQ(row_text(screen(), 22, 75, 80), "X01234");
    EXPECT_EQ(row_trimmed(screen(), 23), "56789");
    EXPECT_EQ(row_trimmed(screen(), 24), "");
    EXPECT_EQ(row_trimmed(screen(), 25), "row 25");
    EXPECT_EQ(con.offscreen_writes(), 0u);
}

TEST_F(Prompted, LineHoldsAtMost255Characters) {
    con.locate(1, 1);
    dev.line(std::string(300, 'a'));
    EXPECT_EQ(con.input_string("", false), std::string(255, 'a'));
    // The last 45 keys are dropped, yet Enter still ends the line. 255 characters are three rows
    // of 80 and 15 more on row 4.
    EXPECT_EQ(row_trimmed(screen(), 4), std::string(15, 'a'));
}

}  // namespace

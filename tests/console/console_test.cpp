// Console: printing, wrapping, scrolling, colours, cells, keys and tones.
#include <gtest/gtest.h>

#include "console.hpp"
#include "keys.hpp"
#include "scripted_device.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using kit::Console;
using devices::script::ScriptedDevice;
using test::row_text;

// Every cell is checked, not a sample, so a clear that missed the last row or column would fail.
// The colours are set before cls because it is the clear itself that must put them into the cells.
// The cursor must also come back to row 1, column 1.
TEST(Console, ClearScreenFillsEveryCellInCurrentColours) {
    ScriptedDevice dev;
    Console con(dev);
    con.set_colours(3, 1);
    con.cls();
    for (const auto& cell : con.screen().cells) {
        ASSERT_EQ(cell.ch, ' ');
        // Foreground 3 on background 1 packs into one byte as 1 x 16 + 3 = 19.
        ASSERT_EQ(cell.attr, 19);
    }
    EXPECT_EQ(con.cursor_row(), 1);
    EXPECT_EQ(con.cursor_col(), 1);
}

namespace {
class ConsoleTest : public ::testing::Test {
protected:
    // The device must stay declared before the console: members are built in the order of
    // declaration, and the console is built from the device.
    ScriptedDevice dev;
    Console con{dev};
    // Each test then starts from the same state: colours 7 on 0, a blank screen and the cursor at
    // row 1, column 1.
    void SetUp() override {
        con.set_colours(7, 0);
        con.cls();
    }
};
}  // namespace

// An item is kept whole if it can be: one too long for the rest of the row moves down as a whole,
// and the columns it leaves stay blank.
TEST_F(ConsoleTest, ItemThatDoesNotFitStartsOnTheNextRow) {
    con.locate(3, 75);
    con.print("abcdefg");  // 7 characters, 6 columns left
    EXPECT_EQ(row_text(con.screen(), 4, 1, 7), "abcdefg");
    EXPECT_EQ(row_text(con.screen(), 3, 75, 80), "      ");

    con.locate(5, 75);
    con.print("abcdef");  // fits exactly; the cursor wraps after column 80
    EXPECT_EQ(row_text(con.screen(), 5, 75, 80), "abcdef");
    EXPECT_EQ(con.cursor_row(), 6);
    EXPECT_EQ(con.cursor_col(), 1);
}

// From column 78 only three columns are left, so the whole item goes to row 3. Its six columns are
// the place for the sign, four digits and the blank after them.
TEST_F(ConsoleTest, NumberItemsTakeTheFitTestToo) {
    con.locate(2, 78);
    con.print_integer(1234);  // " 1234 " needs 6 columns
    EXPECT_EQ(row_text(con.screen(), 3, 1, 6), " 1234 ");
}

// With 83 characters the item fits no row, so it is broken after column 80 instead of being moved.
// The last three characters land on row 3, and the line end then takes the cursor to row 4.
TEST_F(ConsoleTest, LongItemAtColumnOneWraps) {
    con.locate(2, 1);
    const std::string text = std::string(80, 'a') + "bcd";
    con.print(text, true);
    EXPECT_EQ(row_text(con.screen(), 2), std::string(80, 'a'));
    EXPECT_EQ(row_text(con.screen(), 3, 1, 4), "bcd ");
    EXPECT_EQ(con.cursor_row(), 4);
    EXPECT_EQ(con.cursor_col(), 1);
}

TEST_F(ConsoleTest, LineEndBelowRow24ScrollsRowsOneTo24Only) {
    // Marks rows 1 to 24 with 'A' to 'X', so that a row's letter tells where it came from. No line
    // end is printed here, so nothing scrolls while the rows are filled.
    for (int r = 1; r <= 24; ++r) {
        con.locate(r, 1);
        con.print(std::string(1, static_cast<char>('A' + r - 1)));
    }
    std::int16_t status = 0;
    con.write_direct("status", 25, 1, 0x1F, status);
    // Changed only after the letters are down: the blank row brought in by the scroll can then be
    // told from the old ones by its attribute.
    con.set_colours(3, 1);
    con.locate(24, 5);
    // The line end on row 24 moves everything above row 25 up by one, the "x" just printed
    // included, which is why it is looked for on row 23.
    con.print("x", true);
    const auto& s = con.screen();
    EXPECT_EQ(s.at(1, 1).ch, 'B');
    EXPECT_EQ(s.at(23, 1).ch, 'X');
    EXPECT_EQ(s.at(23, 5).ch, 'x');
    EXPECT_EQ(test::row_text(s, 24), std::string(80, ' '));
    EXPECT_EQ(s.at(24, 1).attr, 0x13);  // the new row takes the current colours
    EXPECT_EQ(test::row_text(s, 25, 1, 6), "status");
    EXPECT_EQ(s.at(25, 1).attr, 0x1F);
    EXPECT_EQ(con.cursor_row(), 24);
}

// "ab" takes the last two cells of row 24, so "c" has no room without a scroll. The check comes
// after both prints and holds whichever of them does the scrolling.
TEST_F(ConsoleTest, WrapOffRow24Scrolls) {
    con.locate(24, 79);
    con.print("ab");
    con.print("c");
    EXPECT_EQ(row_text(con.screen(), 23, 79, 80), "ab");
    EXPECT_EQ(con.screen().at(24, 1).ch, 'c');
}

// The code 0x0F takes a cell like a letter. A tab moves on to column 9, leaving seven blanks after
// the "a", and a carriage return goes on at the start of the next row.
TEST_F(ConsoleTest, ControlCodesAreNotShownButOtherLowCodesAre) {
    con.locate(2, 1);
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one.
    con.print(std::string("a\x0f" "b"));
    EXPECT_EQ(row_text(con.screen(), 2, 1, 3), "a\x0f" "b");
    con.locate(4, 1);
    con.print("a\tb");
    EXPECT_EQ(row_text(con.screen(), 4, 1, 10), "a       b ");
    con.locate(6, 1);
    con.print("a\rb");
    EXPECT_EQ(con.screen().at(7, 1).ch, 'b');
}

// The low four bits of the foreground and the low three of the background make up the attribute,
// and a foreground of 16 or more sets the top bit. So 31 on 1 gives 0x80 + 0x10 + 0x0F = 0x9F, and
// background 15 counts as 7, giving 0x70.
TEST_F(ConsoleTest, AttributesFromColours) {
    struct Case {
        int fg, bg, attr;
    };
    for (auto c : {Case{3, 1, 19}, Case{0, 15, 0x70}, Case{31, 1, 0x9F}, Case{15, 0, 0x0F}, Case{7, 1, 0x17}}) {
        con.set_colours(c.fg, c.bg);
        con.locate(1, 1);
        con.print("z");
        EXPECT_EQ(con.screen().at(1, 1).attr, c.attr) << c.fg << " on " << c.bg;
    }
}

// The refused values lie one step outside the limits, and row 25, column 80 and code 255 show that
// the limits themselves are accepted.
TEST_F(ConsoleTest, OutOfLimitCallsAreIllegal) {
    EXPECT_THROW(con.locate(0, 1), kit::IllegalFunctionCall);
    EXPECT_THROW(con.locate(26, 1), kit::IllegalFunctionCall);
    EXPECT_THROW(con.locate(1, 81), kit::IllegalFunctionCall);
    EXPECT_THROW(con.set_colours(32, 0), kit::IllegalFunctionCall);
    EXPECT_THROW(con.set_colours(0, 16), kit::IllegalFunctionCall);
    EXPECT_THROW(kit::chr(256), kit::IllegalFunctionCall);
    EXPECT_THROW((void)con.cell_char(26, 1), kit::IllegalFunctionCall);
    EXPECT_NO_THROW(con.locate(25, 80));
    EXPECT_EQ(kit::chr(255), "\xff");
}

TEST_F(ConsoleTest, DirectWriterRunsOnAndTouchesNothingElse) {
    con.set_colours(3, 1);
    con.locate(7, 7);
    // Starts at a value other than 0, so that the 0 checked below must have been written by the
    // call.
    std::int16_t status = 9;
    con.write_direct("wxyz", 2, 79, 0x170, status);  // low 8 bits: 0x70
    EXPECT_EQ(status, 0);
    EXPECT_EQ(row_text(con.screen(), 2, 79, 80), "wx");
    EXPECT_EQ(row_text(con.screen(), 3, 1, 2), "yz");
    EXPECT_EQ(con.screen().at(3, 2).attr, 0x70);
    EXPECT_EQ(con.cursor_row(), 7);
    EXPECT_EQ(con.cursor_col(), 7);
    EXPECT_EQ(con.foreground(), 3);

    status = 9;
    // An empty text still sets the status, and the cells written before stay as they were.
    con.write_direct("", 1, 1, 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(con.cell_char(3, 1), 'y');

    con.write_direct("ab", 25, 80, 0x70, status);  // the 'b' has no cell
    EXPECT_EQ(con.offscreen_writes(), 1u);
}

TEST_F(ConsoleTest, KeyReadReturnsAtOnceAndShowsTheScreen) {
    dev.idle().ext(kit::keys::kUp).type("a");
    EXPECT_EQ(con.key_read(), "");
    // An extended key arrives as two characters, a zero and a code. The length is given because
    // the zero would otherwise end the string at once.
    EXPECT_EQ(con.key_read(), std::string("\0H", 2));
    EXPECT_EQ(con.key_read(), "a");
    EXPECT_EQ(dev.frames().size(), 1u);  // nothing changed after the first frame
}

// Events reach the program one at a time, each already dealt with: the
// mouse state follows a report, a resize has shown the screen again, and
// key read takes the reports before a key on its way to the key.
TEST(ConsoleEvents, EachEventIsDealtWithAsItIsHandedOn) {
    ScriptedDevice dev(true);
    dev.move(3, 4).click(5, 6, kit::MouseButton::right).resize().key("x").move(7, 8).key("k").idle();
    Console con(dev);
    con.mouse().reset(true);
    EXPECT_EQ(con.wait_event().kind, kit::InputEvent::Kind::mouse);
    EXPECT_EQ(con.mouse().row(), 3);
    EXPECT_EQ(con.mouse().col(), 4);
    EXPECT_EQ(con.wait_event().mouse.pressed, kit::MouseButton::right);
    EXPECT_EQ(con.mouse().take_presses().right, 1);
    // Counted just before the resize, since the waits above may have shown frames of their own.
    const std::size_t frames = dev.frames().size();
    EXPECT_EQ(con.wait_event().kind, kit::InputEvent::Kind::resize);
    EXPECT_EQ(dev.frames().size(), frames + 1) << "the unchanged screen shown again";
    EXPECT_EQ(con.next_key(), "x");
    // The move to row 7 lies before this key in the script. The read passes over it but still
    // updates the mouse, as the next check shows.
    EXPECT_EQ(con.key_read(), "k");
    EXPECT_EQ(con.mouse().row(), 7);
    EXPECT_EQ(con.key_read(), "") << "nothing has arrived";
}

// The wait passes both idle steps and takes the two characters of the extended key together. If it
// left the second one behind, the read would return that instead of "q".
TEST_F(ConsoleTest, KeyWaitConsumesAnExtendedKeyWhole) {
    dev.idle().idle().ext(kit::keys::kDown).type("q");
    con.key_wait();
    EXPECT_EQ(con.key_read(), "q");
}

// A length of 1 is 55 ms here. Each call waits for the tones before it to end, not for its own, so
// the third starts at 55 + 110 = 165 and the clock stands there when it returns.
TEST_F(ConsoleTest, TonesQueueBehindEachOther) {
    con.tone(1000, 1);
    con.tone(1500, 2);
    con.tone(500, 1);
    const auto& t = dev.tones();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (devices::script::ToneRecord{1000, 55, 0}));
    EXPECT_EQ(t[1], (devices::script::ToneRecord{1500, 110, 55}));
    EXPECT_EQ(t[2], (devices::script::ToneRecord{500, 55, 165}));
    // The program goes on while the last one sounds.
    EXPECT_EQ(dev.now_ms(), 165);
}

// QUERY and QUESTION: layout, padding, both colour schemes, keys and mouse.
#include <gtest/gtest.h>

#include "keys.hpp"
#include "query.hpp"
#include "question.hpp"
#include "screen_text.hpp"
#include "snap_device.hpp"

using namespace orbitry;
using kit::Console;
using test::all_equal;
using test::row_attrs;
using test::chars;
using test::row_text;
using test::SnapDevice;

namespace {

constexpr int kBrown = 0x60;      // 0 on 6
constexpr int kHighlight = 0x70;  // 0 on 7
using namespace kit::keys;  // key codes and key texts

// A question of one 20-character line at quarter "2": the box is rows 4-11,
// columns 47-72 inside its frame; the buttons' text row is 10.
std::int16_t ask(Console& con, std::int16_t answer = 0) {
    std::int16_t last = 0;
    std::vector<std::string> lines(11);
    lines[0] = "Check Another Ship ?";
    std::string position = "2";
    kit::QUESTION(con, last, lines, position, answer);
    EXPECT_EQ(position, "2");
    return answer;
}

// Which button is highlighted on row 10: 0 for "No", 1 for "Yes".
int highlighted(const kit::Screen& s) {
    const bool no = s.at(10, 48).attr == kHighlight;
    const bool yes = s.at(10, 64).attr == kHighlight;
    EXPECT_NE(no, yes) << "exactly one button is highlighted";
    return yes ? 1 : 0;
}

}  // namespace

TEST(Question, BoxAtQuarterTwo) {
    SnapDevice dev;
    Console con(dev);
    con.set_colours(3, 1);
    con.cls();
    dev.type("y").enter();
    EXPECT_EQ(ask(con), 1);
    const kit::Screen& s = dev.snaps.at(0).screen;

    // Frame on rows 3 and 12, columns 46 and 73, single line, black on brown.
    EXPECT_EQ(row_text(s, 3, 46, 73), chars({218}) + std::string(26, char(196)) + chars({191}));
    EXPECT_EQ(row_text(s, 12, 46, 73), chars({192}) + std::string(26, char(196)) + chars({217}));
    EXPECT_EQ(s.at(7, 46).ch, 179);
    EXPECT_EQ(s.at(7, 73).ch, 179);
    for (int row = 3; row <= 8; ++row) EXPECT_TRUE(all_equal(row_attrs(s, row, 46, 73), kBrown)) << row;
    // Title between two double lines; it starts in the window's first column.
    EXPECT_EQ(row_text(s, 4, 47, 72), std::string(26, char(205)));
    EXPECT_EQ(row_text(s, 5, 47, 72), " Q  U  E  S  T  I  O  N   ");
    EXPECT_EQ(row_text(s, 6, 47, 72), std::string(26, char(205)));
    EXPECT_EQ(row_text(s, 7, 47, 72), std::string(26, ' '));
    EXPECT_EQ(row_text(s, 8, 47, 72), " Check Another Ship ?     ");
    // The buttons in frames of their own, "No" highlighted first.
    EXPECT_EQ(row_text(s, 9, 47, 72), chars({218}) + std::string(8, char(196)) + chars({191}) + "      " +
                                          chars({218}) + std::string(8, char(196)) + chars({191}));
    EXPECT_EQ(row_text(s, 10, 47, 72), chars({179}) + "   No   " + chars({179}) + "      " + chars({179}) +
                                           "  Yes   " + chars({179}));
    EXPECT_EQ(row_text(s, 11, 47, 56), chars({192}) + std::string(8, char(196)) + chars({217}));
    EXPECT_TRUE(all_equal(row_attrs(s, 10, 47, 56), kHighlight));
    EXPECT_TRUE(all_equal(row_attrs(s, 10, 57, 72), kBrown));
    // Shadow left of the frame and below it.
    EXPECT_EQ(s.at(4, 44).attr, 7);
    EXPECT_EQ(s.at(13, 72).attr, 7);
    EXPECT_EQ(s.at(13, 73).attr, 0x13);

    // "y" moves the highlight and the box stays open.
    EXPECT_EQ(highlighted(dev.snaps.at(1).screen), 1);
    EXPECT_TRUE(all_equal(row_attrs(dev.snaps[1].screen, 10, 63, 72), kHighlight));
    EXPECT_TRUE(all_equal(row_attrs(dev.snaps[1].screen, 10, 47, 56), kBrown));
}

TEST(Question, HotKeysMoveArrowsToggleNothingElseConfirms) {
    SnapDevice dev;
    Console con(dev);
    struct Key {
        std::string key;
        int highlighted;
        bool error_tones;
    };
    const std::vector<Key> keys = {
        {"y", 1, false}, {"Y", 1, true},  {"n", 0, false}, {"N", 0, true},
        {extended(kLeft), 1, false},  {extended(kLeft), 0, false},
        {extended(kRight), 1, false}, {extended(kRight), 0, false},
        {extended(kF1), 0, true},     {"x", 0, true}, {" ", 0, true}, {"Y", 1, false},
    };
    for (const Key& k : keys) dev.key(k.key);
    dev.enter();
    EXPECT_EQ(ask(con), 1);
    ASSERT_EQ(dev.snaps.size(), keys.size() + 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(highlighted(dev.snaps[i + 1].screen), keys[i].highlighted) << "key " << i;
        EXPECT_EQ(dev.snaps[i + 1].tones - dev.snaps[i].tones, keys[i].error_tones ? 3u : 0u) << "key " << i;
    }
}

TEST(Question, ASelectionChangeRepaintsOnlyTheButtons) {
    SnapDevice dev;
    Console con(dev);
    dev.watch(con);
    // A mark on the title row and one on the text row, put there while the box waits.
    dev.before_wait = [&](std::size_t n) {
        if (n != 0) return;
        std::int16_t status = 0;
        con.write_direct("X", 5, 72, 0x60, status);
        con.write_direct("X", 8, 70, 0x60, status);
    };
    dev.type("y").enter();
    EXPECT_EQ(ask(con), 1);
    const kit::Screen& s = dev.snaps.at(1).screen;
    EXPECT_EQ(highlighted(s), 1);
    EXPECT_EQ(s.at(5, 72).ch, 'X');
    EXPECT_EQ(s.at(8, 70).ch, 'X');
}

TEST(Question, AnswersAndTheFirstHighlight) {
    struct Case {
        std::int16_t in;
        std::string keys;
        int first_highlight;
        std::int16_t out;
    };
    const Case cases[] = {
        {0, character(kEnter), 0, 0},
        {1, character(kEnter), 1, 1},
        {0, character(kEsc), 0, -1},
        {1, character(kEsc), 1, -1},
        {-1, "n\r", 1, 0},  // a previous cancel reopens on "Yes", and the keys still work
        {7, character(kEnter), 1, 1},
    };
    for (const Case& c : cases) {
        SnapDevice dev;
        Console con(dev);
        dev.type(c.keys);
        EXPECT_EQ(ask(con, c.in), c.out) << "in " << c.in << " keys " << c.keys;
        EXPECT_EQ(highlighted(dev.snaps.at(0).screen), c.first_highlight) << "in " << c.in;
    }
}

TEST(Question, SecondCallLooksLikeTheFirst) {
    SnapDevice dev;
    Console con(dev);
    dev.type("y\r\r");
    const std::int16_t answer = ask(con);
    EXPECT_EQ(ask(con, answer), 1);
    const kit::Screen& again = dev.snaps.at(2).screen;
    EXPECT_EQ(row_text(again, 5, 47, 72), " Q  U  E  S  T  I  O  N   ");
    EXPECT_EQ(row_text(again, 10, 48, 55), "   No   ");
    EXPECT_EQ(highlighted(again), 1);
}

TEST(Question, Mouse) {
    SnapDevice dev(true);
    Console con(dev);
    dev.watch(con);
    dev.move(10, 66)       // hovering over "Yes" does nothing
        .click(7, 50)      // inside the box, off the buttons: nothing
        .click(9, 63)      // the other button's frame: the highlight moves there
        .click(11, 56)     // "No" again: back
        .click(10, 51);    // the highlighted button: its answer
    EXPECT_EQ(ask(con, 0), 0);
    ASSERT_EQ(dev.snaps.size(), 5u);
    // The pointer starts on the middle of the highlighted button, shown.
    EXPECT_EQ(dev.snaps[0].pointer_row, 10);
    EXPECT_EQ(dev.snaps[0].pointer_col, 51);
    const int expected[] = {0, 0, 0, 1, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(highlighted(dev.snaps[i].screen), expected[i]) << "before event " << i;
        EXPECT_EQ(dev.snaps[i].pointer_visibility, 0) << "the pointer is shown while the box waits";
    }
    EXPECT_TRUE(dev.tones().empty());
    EXPECT_EQ(con.mouse().visibility(), -1);

    SnapDevice yes(true);
    Console con2(yes);
    yes.click(10, 70).click(9, 72);
    EXPECT_EQ(ask(con2, 0), 1);
}

TEST(Question, ClicksOnTheFrameOrOutsideCancel) {
    const std::pair<int, int> cells[] = {{3, 50}, {8, 46}, {12, 73}, {8, 73}, {20, 10}, {1, 1}};
    for (const auto& [row, col] : cells) {
        SnapDevice dev(true);
        Console con(dev);
        dev.click(row, col, kit::MouseButton::right);
        EXPECT_EQ(ask(con, 1), -1) << row << ":" << col;
    }
}

TEST(Query, PaddingRedSchemeAndRowColumnPosition) {
    SnapDevice dev;
    Console con(dev);
    dev.esc();
    std::int16_t last = 1, scheme = 1, selection = 0;
    const std::vector<std::string> lines = {"Line one", "Second line"};
    std::string position = " 5:10", title = "  Hello  ", choice1 = " OK ", choice2 = "Abandon ship";
    kit::QUERY(con, last, lines, position, title, choice1, "Oo", choice2, "Aa", scheme, selection);
    EXPECT_EQ(selection, -1);
    EXPECT_EQ(position, "05:010");
    EXPECT_EQ(choice1, "     OK     ");
    EXPECT_EQ(choice2, "Abandon ship");
    // Buttons of 12: the content is 2 x 12 + 8 = 32 wide, the title padded by 13 a side.
    EXPECT_EQ(title, std::string(13, ' ') + "Hello" + std::string(13, ' '));

    // Window rows 6-14, columns 10-43; frame one cell outside.
    const kit::Screen& s = dev.snaps.at(0).screen;
    EXPECT_EQ(s.at(5, 9).ch, 218);
    EXPECT_EQ(s.at(15, 44).ch, 217);
    EXPECT_TRUE(all_equal(row_attrs(s, 6, 9, 44), 0x4F));
    EXPECT_EQ(row_text(s, 7, 10, 43), title + "   ");
    EXPECT_TRUE(all_equal(row_attrs(s, 7, 10, 40), 207));
    EXPECT_TRUE(all_equal(row_attrs(s, 7, 41, 43), 0x4F));
    EXPECT_EQ(row_text(s, 10, 11, 18), "Line one");
    EXPECT_EQ(row_text(s, 11, 11, 21), "Second line");
    EXPECT_EQ(s.at(11, 11).attr, 0x47);
    // Centre column 27: buttons in columns 11-22 and 31-42 of row 13.
    EXPECT_EQ(row_text(s, 13, 10, 23), chars({179}) + "     OK     " + chars({179}));
    EXPECT_EQ(row_text(s, 13, 30, 43), chars({179}) + "Abandon ship" + chars({179}));
    EXPECT_TRUE(all_equal(row_attrs(s, 13, 10, 23), kHighlight));
    EXPECT_TRUE(all_equal(row_attrs(s, 13, 30, 43), 0x47));
}

TEST(Query, RowColumnEdges) {
    const struct {
        std::string position;
        std::string rewritten;
        int frame_row, frame_col;
    } cases[] = {{":30", "01:030", 1, 29}, {"5:", "05:02", 5, 1}};
    for (const auto& c : cases) {
        SnapDevice dev;
        Console con(dev);
        dev.enter();
        std::int16_t last = 0, scheme = 0, selection = 0;
        const std::vector<std::string> lines = {"Short"};
        std::string position = c.position, title = "T", no = "No", yes = "Yes";
        kit::QUERY(con, last, lines, position, title, no, "Nn", yes, "Yy", scheme, selection);
        EXPECT_EQ(position, c.rewritten);
        EXPECT_EQ(dev.snaps.at(0).screen.at(c.frame_row, c.frame_col).ch, 218) << c.position;
        EXPECT_EQ(selection, 0);
    }
}

// The typed core lays out as many lines as it is given, reading no line past
// the caller's array: those it does not hold are blank rows.
TEST(Choose, LinesPastTheArrayAreBlankRows) {
    SnapDevice dev;
    Console con(dev);
    dev.enter();
    const std::vector<std::string> lines = {"Short"};
    const kit::TextList three(lines, 3);
    const kit::Dialog dialog{three, kit::dialog_texts(three, "T", "No", "Yes"), "Nn", "Yy",
                             kit::Scheme::brown, kit::Point{2, 10}};
    EXPECT_EQ(dialog.texts.width, 26);
    EXPECT_EQ(kit::choose(con, dialog, kit::Choice::first), kit::Choice::first);

    // Inside rows 3 to 12, columns 10 to 35; the lines from row 7, column 11.
    const kit::Screen& s = dev.snaps.at(0).screen;
    EXPECT_EQ(row_text(s, 7, 11, 15), "Short");
    EXPECT_EQ(row_text(s, 8, 10, 35), std::string(26, ' '));
    EXPECT_EQ(row_text(s, 9, 10, 35), std::string(26, ' '));
    EXPECT_EQ(s.at(10, 10).ch, 218);  // button 1's frame, below the three line rows
    EXPECT_EQ(s.at(13, 9).ch, 192);
}

// ROW25: the status bar and its framed message.
#include <gtest/gtest.h>

#include "row25.hpp"
#include "scripted_device.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using kit::Console;
using devices::script::ScriptedDevice;
using test::row_attrs;
using test::row_text;

namespace {
// Each test gets a fresh scripted device and console; dev is declared before con because con is
// built on it. status starts at 5, so a 0 afterwards must have been stored by ROW25.
class Row25Test : public ::testing::Test {
protected:
    ScriptedDevice dev;
    Console con{dev};
    std::int16_t status = 5;
    void show(std::string message) { kit::ROW25(con, message, status); }
};

constexpr int kBlinkWhiteOnBlue = 0x80 | 0x1F;
constexpr int kWhiteOnBlue = 0x1F;
// An attribute, not the row number: 25 is 0x19, colour 9 on 1.
constexpr int kBar = 25;
}  // namespace

TEST_F(Row25Test, VersionLineBetweenTwoBlinkingSuns) {
    con.set_colours(0, 7);
    show("Version 3.0");
    const auto& s = con.screen();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.at(25, 31).ch, 15);
    EXPECT_EQ(s.at(25, 47).ch, 15);
    EXPECT_EQ(row_text(s, 25, 31, 47), "\x0f  Version 3.0  \x0f");
    const std::vector<int> expected_attrs = [] {
        // The first sun and both spaces after it blink (columns 31-33); the 11 characters and two
        // trailing spaces do not (34-46).
        std::vector<int> a(3, kBlinkWhiteOnBlue);
        a.insert(a.end(), 13, kWhiteOnBlue);
        a.push_back(kBlinkWhiteOnBlue);
        return a;
    }();
    EXPECT_EQ(row_attrs(s, 25, 31, 47), expected_attrs);
    for (int c : {1, 30, 48, 80}) {
        EXPECT_EQ(s.at(25, c).ch, ' ');
        EXPECT_EQ(s.at(25, c).attr, kBar);
    }
    EXPECT_EQ(con.foreground(), 7);
    EXPECT_EQ(con.background(), 1);
    EXPECT_EQ(con.cursor_row(), 25);
    EXPECT_EQ(con.cursor_col(), 48);
}

TEST_F(Row25Test, StartColumnRoundsHalfToEven) {
    struct Case {
        int length, column;
    };
    // The columns fit (73 - length) / 2: 40 gives 16.5, which goes to the even 16, and 41 gives
    // exactly 16.
    for (auto c : {Case{11, 31}, Case{40, 16}, Case{41, 16}, Case{71, 1}}) {
        show(std::string(static_cast<std::size_t>(c.length), 'm'));
        EXPECT_EQ(con.screen().at(25, c.column).ch, 15) << c.length;
        EXPECT_EQ(con.screen().at(25, c.column + c.length + 5).ch, 15) << c.length;
    }
    // Length 71 came last: 1 + 71 + 5 = 77.
    EXPECT_EQ(con.screen().at(25, 77).ch, 15);
}

TEST_F(Row25Test, EmptyMessageOnlyClearsTheBar) {
    show("Version 3.0");
    // Colours and cursor differ from what the first message left, so the checks below show that an
    // empty message keeps the caller's.
    con.set_colours(0, 7);
    con.locate(3, 9);
    show("");
    EXPECT_EQ(row_text(con.screen(), 25), std::string(80, ' '));
    for (int a : row_attrs(con.screen(), 25)) ASSERT_EQ(a, kBar);
    EXPECT_EQ(con.foreground(), 0);
    EXPECT_EQ(con.background(), 7);
    EXPECT_EQ(con.cursor_row(), 3);
    EXPECT_EQ(con.cursor_col(), 9);
}

TEST_F(Row25Test, TooLongMessageIsAnIllegalFunctionCall) {
    // One character past the longest message tried above, which already starts in column 1.
    EXPECT_THROW(show(std::string(72, 'm')), kit::IllegalFunctionCall);
}

// MAKEWIND: frames, titles, the explode growth and the shadow.
#include <gtest/gtest.h>

#include "makewind.hpp"
#include "scripted_device.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using kit::Console;
using devices::script::ScriptedDevice;
using test::row_attrs;
using test::chars;
using test::row_text;

namespace {

// The eleven arguments of one call, in their order.
struct Window {
    Window(int t, int l, int b, int r, int style_ = 1, int fg_ = 0, int bg_ = 7, int explode_ = 0,
           int shadow_ = 0, std::string title_ = "")
        : top(static_cast<std::int16_t>(t)), left(static_cast<std::int16_t>(l)),
          bottom(static_cast<std::int16_t>(b)), right(static_cast<std::int16_t>(r)),
          style(static_cast<std::int16_t>(style_)), fg(static_cast<std::int16_t>(fg_)),
          bg(static_cast<std::int16_t>(bg_)), explode(static_cast<std::int16_t>(explode_)),
          shadow(static_cast<std::int16_t>(shadow_)), title(std::move(title_)) {}

    std::int16_t top, left, bottom, right, style, fg, bg, explode, shadow;
    std::string title;
    std::int16_t status = 99;

    void draw(Console& con) {
        kit::MAKEWIND(con, top, left, bottom, right, style, fg, bg, explode, shadow, title, status);
    }
};

class MakewindTest : public ::testing::Test {
protected:
    ScriptedDevice dev;
    Console con{dev};
    void SetUp() override {
        con.set_colours(3, 1);
        con.cls();
    }
};

}  // namespace

TEST_F(MakewindTest, TitleBoxFrameShadowAndExplode) {
    Window w{3, 14, 4, 70, 1, 0, 7, 1, 1, ""};
    w.draw(con);
    const auto& s = con.screen();

    // Frame rows 2 to 5, columns 13 to 71, black on light grey.
    EXPECT_EQ(row_text(s, 2, 13, 71), chars({218}) + std::string(57, char(196)) + chars({191}));
    EXPECT_EQ(row_text(s, 3, 13, 71), chars({179}) + std::string(57, ' ') + chars({179}));
    EXPECT_EQ(row_text(s, 5, 13, 71), chars({192}) + std::string(57, char(196)) + chars({217}));
    for (int a : row_attrs(s, 4, 13, 71)) ASSERT_EQ(a, 0x70);
    // Outside the frame the screen is untouched.
    EXPECT_EQ(s.at(3, 72).attr, 0x13);

    // Shadow: columns 11 and 12 of rows 3 to 5, and columns 11 to 70 of row 6.
    for (int r = 3; r <= 5; ++r) {
        EXPECT_EQ(s.at(r, 11).attr, 7);
        EXPECT_EQ(s.at(r, 12).attr, 7);
        EXPECT_EQ(s.at(r, 10).attr, 0x13);
    }
    EXPECT_EQ(s.at(2, 11).attr, 0x13);
    for (int a : row_attrs(s, 6, 11, 70)) ASSERT_EQ(a, 7);
    EXPECT_EQ(s.at(6, 71).attr, 0x13);
    // The shadow keeps the characters: the frame's corner under it stays visible.
    EXPECT_EQ(s.at(5, 12).ch, ' ');

    // Ten explode steps, each presented: columns 39-45 first, then 36-48.
    ASSERT_EQ(dev.frames().size(), 10u);
    const auto& first = dev.frames()[0];
    EXPECT_EQ(first.at(2, 38).ch, 218);  // frame one cell outside columns 39..45
    EXPECT_EQ(first.at(2, 46).ch, 191);
    EXPECT_EQ(first.at(5, 38).ch, 192);
    EXPECT_EQ(first.at(2, 37).ch, ' ');
    const auto& second = dev.frames()[1];
    EXPECT_EQ(second.at(2, 35).ch, 218);
    EXPECT_EQ(second.at(2, 49).ch, 191);
    EXPECT_EQ(dev.frames()[9].at(2, 13).ch, 218);

    EXPECT_EQ(w.explode, 0);
    EXPECT_EQ(w.shadow, 1);
    EXPECT_EQ(w.status, 0);
}

TEST_F(MakewindTest, BorderStyles) {
    struct Case {
        std::int16_t style;
        std::string top, side, bottom;
    };
    const Case cases[] = {
        {0, chars({32, 32, 32}), chars({32}), chars({32, 32, 32})},
        {1, chars({218, 196, 191}), chars({179}), chars({192, 196, 217})},
        {2, chars({201, 205, 187}), chars({186}), chars({200, 205, 188})},
        {3, chars({214, 196, 183}), chars({186}), chars({211, 196, 189})},
        {4, chars({213, 205, 184}), chars({179}), chars({212, 205, 190})},
    };
    for (const auto& c : cases) {
        Window w{5, 10, 5, 10, c.style};
        w.draw(con);
        const auto& s = con.screen();
        EXPECT_EQ(row_text(s, 4, 9, 11), c.top) << "style " << c.style;
        EXPECT_EQ(s.at(5, 9).ch, static_cast<std::uint8_t>(c.side[0])) << "style " << c.style;
        EXPECT_EQ(row_text(s, 6, 9, 11), c.bottom) << "style " << c.style;
    }
}

TEST_F(MakewindTest, BadStyleDrawsBlankBorderAndResetsVariable) {
    Window w{5, 10, 6, 20, 7};
    w.draw(con);
    EXPECT_EQ(w.style, 0);
    EXPECT_EQ(row_text(con.screen(), 4, 9, 21), std::string(13, ' '));
    EXPECT_EQ(con.screen().at(4, 9).attr, 0x70);
}

TEST_F(MakewindTest, TitlePlacement) {
    struct Case {
        std::string title;
        int bracket_col;  // 0: not shown
    };
    // w = 40 (columns 20 to 59): p = 21 - (n + 1) / 2, half to even.
    const Case cases[] = {
        {"Select Ship", 33},                // p = 15
        {"abcd", 36},                       // p = 18.5 -> 18
        {"abcdef", 36},                     // p = 17.5 -> 18
        {std::string(37, 'x'), 20},         // w - 3 fits: "[" in column l
        {std::string(38, 'x'), 0},          // w - 2 does not
    };
    for (const auto& c : cases) {
        con.cls();
        Window w{5, 20, 8, 59, 1, 0, 7, 0, 0, c.title};
        w.draw(con);
        const std::string top = row_text(con.screen(), 4, 19, 60);
        if (c.bracket_col == 0) {
            EXPECT_EQ(top.find('['), std::string::npos) << c.title;
        } else {
            const int col = 19 + static_cast<int>(top.find('['));
            EXPECT_EQ(col, c.bracket_col) << c.title;
            EXPECT_EQ(row_text(con.screen(), 4, col + 1, col + static_cast<int>(c.title.size())), c.title);
            EXPECT_EQ(con.screen().at(4, col + static_cast<int>(c.title.size()) + 1).ch, ']');
        }
    }
}

TEST_F(MakewindTest, SingleCellExplodesInOneStep) {
    Window w{10, 30, 10, 30, 1, 0, 7, 1};
    w.draw(con);
    EXPECT_EQ(dev.frames().size(), 1u);
    EXPECT_EQ(con.screen().at(9, 29).ch, 218);
    EXPECT_EQ(con.screen().at(11, 31).ch, 217);
}

TEST_F(MakewindTest, ExplodeFlagIsClearedSoTheSecondCallDrawsAtOnce) {
    Window w{5, 20, 10, 60, 1, 0, 7, 1};
    w.draw(con);
    const auto steps = dev.frames().size();
    EXPECT_GT(steps, 1u);
    EXPECT_EQ(w.explode, 0);
    w.draw(con);
    EXPECT_EQ(dev.frames().size(), steps);
}

TEST_F(MakewindTest, InsideOutRectangleEndsTheAnimation) {
    Window w{10, 40, 8, 30, 1, 0, 7, 1};
    w.draw(con);
    EXPECT_LE(dev.frames().size(), 2u);
}

TEST_F(MakewindTest, ShadowNeedsThreeColumnsOnTheLeft) {
    Window w3{5, 3, 6, 20, 1, 0, 7, 0, 1};
    w3.draw(con);
    EXPECT_EQ(w3.shadow, 0);
    EXPECT_EQ(con.screen().at(6, 1).attr, 0x13);

    Window w4{5, 4, 6, 20, 1, 0, 7, 0, 1};
    w4.draw(con);
    EXPECT_EQ(w4.shadow, 1);
    EXPECT_EQ(con.screen().at(6, 1).attr, 7);
    EXPECT_EQ(con.screen().at(6, 2).attr, 7);
}

TEST_F(MakewindTest, DrawsOverTextAndShadowKeepsItsCharacters) {
    con.locate(8, 1);
    con.print(std::string(60, 'T'));
    Window w{6, 10, 7, 20, 1, 0, 7, 0, 1};
    w.draw(con);
    const auto& s = con.screen();
    // Row 8 is the frame's bottom border over the text, and the shadow to its left.
    EXPECT_EQ(s.at(8, 15).ch, 196);
    EXPECT_EQ(s.at(8, 7).ch, 'T');
    EXPECT_EQ(s.at(8, 7).attr, 7);
    EXPECT_EQ(s.at(8, 6).attr, 0x13);
    // Row 9, below the frame: recoloured from column 7 to 20, text intact.
    EXPECT_EQ(row_text(s, 9, 7, 20), std::string(14, ' '));
    EXPECT_EQ(s.at(9, 20).attr, 7);
    EXPECT_EQ(s.at(9, 21).attr, 0x13);
}

// The explode animation only changes how the window appears: once it ends,
// the screen is the one a window drawn at once leaves, for every shape the
// growth treats differently (odd and even spans, one row or column, wider
// than three columns a step can close at once).
TEST(DrawWindow, ExplodeEndsOnTheWindowDrawnAtOnce) {
    const kit::Rect shapes[] = {
        {10, 30, 10, 30}, {10, 30, 10, 31}, {5, 40, 18, 40}, {3, 14, 4, 70},
        {6, 10, 17, 69},  {7, 10, 10, 78},  {4, 5, 21, 60},  {12, 20, 13, 27},
    };
    for (const kit::Rect& r : shapes) {
        kit::WindowLook look{kit::Border::double_sides, {kit::Colour::yellow, kit::Colour::magenta}, false, true,
                             "Title"};
        ScriptedDevice at_once_dev;
        Console at_once(at_once_dev);
        EXPECT_TRUE(kit::draw_window(at_once, r, look));
        look.explode = true;
        ScriptedDevice exploding_dev;
        Console exploding(exploding_dev);
        EXPECT_TRUE(kit::draw_window(exploding, r, look));
        EXPECT_EQ(exploding.screen(), at_once.screen()) << r.top << "," << r.left << " " << r.bottom << ","
                                                        << r.right << "\n"
                                                        << test::dump(exploding.screen());
        EXPECT_EQ(exploding.offscreen_writes(), 0u);
    }
}

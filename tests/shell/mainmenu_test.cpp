// MAINMENU and ABOUTBOX: the title screen, the menu, a cancel, the About
// screen and the repaint after it, and "Exit".
#include <gtest/gtest.h>

#include "keys.hpp"
#include "aboutbox.hpp"
#include "mainmenu.hpp"
#include "screen_text.hpp"
#include "snap_device.hpp"

using namespace orbitry;
using kit::Console;
using test::all_equal;
using test::row_attrs;
using test::chars;
using test::row_text;
using test::row_trimmed;
using test::SnapDevice;

namespace {

constexpr int kBackground = 0x13;  // 3 on 1
constexpr int kGrey = 0x70;        // 0 on 7
constexpr int kBar = 0x07;
using namespace kit::keys;  // key codes and key texts

// The menu row (14-19) that carries the bar, or 0.
int bar_row(const kit::Screen& s) {
    int found = 0;
    for (int row = 14; row <= 19; ++row) {
        if (s.at(row, 23).attr == kBar) {
            EXPECT_EQ(found, 0) << "two bars";
            found = row;
        }
    }
    return found;
}

void expect_title_screen(const kit::Screen& s) {
    // The title window: frame rows 2-5, columns 13-71.
    EXPECT_EQ(row_text(s, 2, 13, 71), chars({218}) + std::string(57, char(196)) + chars({191}));
    EXPECT_EQ(row_text(s, 5, 13, 71), chars({192}) + std::string(57, char(196)) + chars({217}));
    EXPECT_TRUE(all_equal(row_attrs(s, 3, 13, 71), kGrey));
    EXPECT_EQ(row_text(s, 3, 14, 70), std::string(15, ' ') + "Orbitry for VGA Planets v3.0" + std::string(14, ' '));
    // The maker's notice: 52 characters from column 17.
    const std::string notice = row_text(s, 4, 17, 68);
    EXPECT_NE(notice.front(), ' ');
    EXPECT_NE(notice.back(), ' ');
    EXPECT_NE(notice.find("ZARQUELL"), std::string::npos);
    EXPECT_EQ(row_text(s, 4, 14, 16) + row_text(s, 4, 69, 70), "     ");
    EXPECT_EQ(s.at(6, 11).attr, 7);  // the window's shadow

    // The menu: rows 11-20, columns 22-51, frame included.
    EXPECT_EQ(row_text(s, 11, 22, 51), chars({213}) + std::string(28, char(205)) + chars({184}));
    EXPECT_EQ(row_text(s, 12, 23, 50), " Make a selection Please ...");
    EXPECT_TRUE(all_equal(row_attrs(s, 12, 23, 50), 0x1F));
    EXPECT_EQ(row_text(s, 13, 23, 50), std::string(28, char(205)));
    const char* items[] = {"Starship Builder Utility", "Planetary Tax Utility", "Planetary Defense Utility",
                           "XY Distance Calculator",   "About Orbitry",         "Exit"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(row_trimmed(s, 14 + i, 23, 50), items[i]);
    EXPECT_EQ(row_text(s, 20, 22, 51), chars({212}) + std::string(28, char(205)) + chars({190}));
    EXPECT_TRUE(all_equal(row_attrs(s, 20, 22, 51), kGrey));
    // The menu's shadow: columns 20-21 beside it, row 21 below it up to column 50.
    EXPECT_EQ(s.at(12, 20).attr, 7);
    EXPECT_TRUE(all_equal(row_attrs(s, 21, 20, 50), 7));
    EXPECT_EQ(s.at(21, 51).attr, kBackground);
    // The rest of the screen is cyan on blue, row 25 included.
    EXPECT_EQ(s.at(1, 1).attr, kBackground);
    EXPECT_EQ(s.at(15, 60).attr, kBackground);
    EXPECT_TRUE(all_equal(row_attrs(s, 25), kBackground));
}

}  // namespace

TEST(Mainmenu, TitleScreenCancelsAndExit) {
    SnapDevice dev;
    Console con(dev);
    dev.esc().esc().ext(kEnd).enter();
    EXPECT_EQ(shell::MAINMENU(con), 0);

    ASSERT_EQ(dev.snaps.size(), 4u);
    const kit::Screen& first = dev.snaps[0].screen;
    expect_title_screen(first);
    EXPECT_EQ(bar_row(first), 14);
    EXPECT_TRUE(all_equal(row_attrs(first, 14, 23, 50), kBar));
    EXPECT_TRUE(all_equal(row_attrs(first, 15, 22, 51), kGrey));
    // The title window grew from its centre: ten steps were shown.
    EXPECT_GE(dev.snaps[0].frames, 10u);

    // A cancel reopens the menu at once on the first item, nothing repainted.
    for (int i : {1, 2}) {
        EXPECT_EQ(dev.snaps[i].screen, first) << "after cancel " << i;
        EXPECT_EQ(dev.snaps[i].frames, dev.snaps[0].frames);
    }
    EXPECT_EQ(bar_row(dev.snaps[3].screen), 19);
    EXPECT_TRUE(dev.tones().empty());

    // "Exit" leaves the screen blank in bright white on blue.
    const kit::Screen& last = dev.last_frame();
    for (const kit::Cell& cell : last.cells) {
        ASSERT_EQ(cell.ch, ' ');
        ASSERT_EQ(cell.attr, 0x1F);
    }
}

TEST(Mainmenu, AboutScreenThenFullRepaintOnItsItem) {
    SnapDevice dev;
    Console con(dev);
    dev.type("a").enter();                // "About Orbitry"
    dev.ext(kF1);                           // any key ends it, an extended one whole
    dev.esc().ext(kEnd).enter();  // cancel, then "Exit"
    EXPECT_EQ(shell::MAINMENU(con), 0);
    ASSERT_EQ(dev.snaps.size(), 6u);
    EXPECT_EQ(bar_row(dev.snaps[1].screen), 18);

    // The About screen.
    const kit::Screen& about = dev.snaps[2].screen;
    EXPECT_EQ(row_text(about, 7, 18, 66), chars({218}) + std::string(47, char(196)) + chars({191}));
    EXPECT_EQ(row_text(about, 18, 18, 66), chars({192}) + std::string(47, char(196)) + chars({217}));
    const std::pair<int, std::string> given[] = {
        {8, "Orbitry is a collection of utilities designed"},
        {9, "to enhance the playing of VGA Planets(c)."},
        {11, "VGA Planets 3.0 was Created and Written by"},
        {17, "Press any key to continue..."},
    };
    for (const auto& [row, text] : given) EXPECT_EQ(row_trimmed(about, row, 19, 65), " " + text) << row;
    for (int row : {10, 13, 16}) EXPECT_EQ(row_trimmed(about, row, 19, 65), "") << row;
    // The credit lines, within their lengths, from column 20.
    EXPECT_EQ(row_trimmed(about, 12, 20, 65).size(), 22u);
    const std::string designer = row_trimmed(about, 14, 20, 65);
    EXPECT_EQ(designer.size(), 46u);
    EXPECT_EQ(designer.rfind("Orbitry", 0), 0u);
    EXPECT_NE(designer.find("ZARQUELL"), std::string::npos);
    EXPECT_EQ(row_trimmed(about, 15, 20, 65).size(), 42u);
    for (int row = 8; row <= 17; ++row) EXPECT_TRUE(all_equal(row_attrs(about, row, 18, 66), kGrey)) << row;
    EXPECT_EQ(about.at(8, 16).attr, 7);  // shadow
    // Row 25: "Version 3.0" between the blinking suns in columns 31 and 47.
    EXPECT_EQ(row_text(about, 25, 31, 47), "\x0f  Version 3.0  \x0f");
    EXPECT_EQ(about.at(25, 31).attr, 0x9F);
    EXPECT_EQ(about.at(25, 47).attr, 0x9F);
    EXPECT_EQ(about.at(25, 40).attr, 0x1F);
    EXPECT_EQ(about.at(25, 1).attr, 25);
    EXPECT_EQ(about.at(1, 1).attr, kBackground);

    // Back at the menu: the whole title screen painted afresh (the window
    // grew again), the bar on "About Orbitry", the key not passed on.
    const kit::Screen& back = dev.snaps[3].screen;
    expect_title_screen(back);
    EXPECT_EQ(bar_row(back), 18);
    EXPECT_GE(dev.snaps[3].frames - dev.snaps[2].frames, 10u);
    EXPECT_TRUE(dev.tones().empty());
    // After a cancel the first item is highlighted again.
    EXPECT_EQ(bar_row(dev.snaps[4].screen), 14);
}

// Down onto the last row and Up onto the first move the bar alone: the six
// items stay on their rows, and there is no tone.
TEST(Mainmenu, DownAndUpOntoTheEdgeRows) {
    SnapDevice dev;
    Console con(dev);
    for (int i = 0; i < 5; ++i) dev.ext(kDown);
    for (int i = 0; i < 5; ++i) dev.ext(kUp);
    dev.ext(kEnd).enter();
    EXPECT_EQ(shell::MAINMENU(con), 0);
    const int bars[] = {14, 15, 16, 17, 18, 19, 18, 17, 16, 15, 14};
    ASSERT_GE(dev.snaps.size(), std::size(bars));
    const char* items[] = {"Starship Builder Utility", "Planetary Tax Utility", "Planetary Defense Utility",
                           "XY Distance Calculator",   "About Orbitry",         "Exit"};
    for (std::size_t k = 0; k < std::size(bars); ++k) {
        const kit::Screen& s = dev.snaps[k].screen;
        EXPECT_EQ(bar_row(s), bars[k]) << "after key " << k;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(row_trimmed(s, 14 + i, 23, 50), items[i]) << "after key " << k;
    }
    EXPECT_TRUE(dev.tones().empty());
}

TEST(Mainmenu, MouseClicksTakeExit) {
    SnapDevice dev(true);
    Console con(dev);
    dev.click(12, 30)  // the title row: a cancel
        .click(19, 30)  // "Exit": the bar moves
        .click(19, 40); // and is taken
    EXPECT_EQ(shell::MAINMENU(con), 0);
    EXPECT_EQ(bar_row(dev.snaps[1].screen), 14);
    EXPECT_EQ(bar_row(dev.snaps[2].screen), 19);
}

TEST(Aboutbox, ReturnsWithoutClearing) {
    SnapDevice dev;
    Console con(dev);
    dev.ext(kDown);
    shell::ABOUTBOX(con);
    EXPECT_EQ(dev.remaining(), 0u);
    EXPECT_EQ(row_trimmed(con.screen(), 17, 20, 65), "Press any key to continue...");
}

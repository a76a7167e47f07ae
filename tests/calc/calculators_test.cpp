// What the calculators share, one table row per calculator: the input
// screen with its prompts and title line, every window and list at its rows
// and columns, and a visit that runs again on Yes and leaves on a cancel.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "planetdf.hpp"
#include "shipbldr.hpp"
#include "taxcalc.hpp"
#include "travcalc.hpp"
#include "keys.hpp"
#include "scripted_device.hpp"
#include "calc_run.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using kit::Console;
using kit::Screen;
using devices::script::ScriptedDevice;
using kit::RunEnded;
using kit::keys::kDown;
using test::dump;
using test::line_at;
using test::row_text;

namespace {

using Calculator = void (*)(Console&);

// One pass's answers up to the results: a Monarchy and Humanoid natives for
// the tax calculator (its lists open on item 1, then on the government's
// number), no starbase for the defense calculator.
void tax_pass(ScriptedDevice& d) {
    d.line("10").line("1000000").line("10000");
    for (int i = 1; i < 6; ++i) d.ext(kDown);
    d.enter();
    for (int i = 0; i < 5; ++i) d.ext(kit::keys::kUp);
    d.enter();
}
void defense_pass(ScriptedDevice& d) { d.line("0").line("0"); }
void travel_pass(ScriptedDevice& d) {
    for (const char* l : {"0", "0", "100", "0", "9", "n"}) d.line(l);
}

}  // namespace

// The input window (inside rows 5 to its bottom, columns 19 to 65) with the
// prompts in column 20 and the typing waiting after the last one, and the
// calculator's line on row 25.
TEST(Calculators, InputScreens) {
    struct Case {
        Calculator run;
        std::vector<const char*> typed;  // every answer but the last
        int bottom;                      // the window's last inside row
        int title_col;
        const char* window_title;
        std::vector<std::string> prompts;  // rows 5 on, as typed
        int cursor_col;
        const char* title_line;
    };
    const Case cases[] = {
        {calc::TAXCALC, {"10", "1000000"}, 19, 35, "[Planet INFO?]",
         {"Tax Rate Imposed = 10", "Native Population on Planet = 1000000", "Colonists On The Planet ="},
         46, "Orbitry Tax Calculator v3.0 BY ZARQUELL"},
        {calc::PLANETDF, {"18", "50", "5"}, 9, 33, "[Planet INFO ...]",
         {"Defensive Outposts on Planet = 18", "Starbase Defenses ( 0 for no Star Base) = 50",
          "Beam Tech Level On Star Base = 5", "Fighters on Star Base ="},
         44, "Orbitry Planet Def. v3.0 BY ZARQUELL"},
        {calc::TRAVCALC, {"1", "2", "3", "4", "5"}, 10, 33, "[Distance INFO ...]",
         {"Starting Planet X Cord. =1", "Starting Planet Y Cord. =2", "Ending Planet X Cord. =3",
          "Ending Planet Y Cord. =4", "Warp Speed Desired =5", "Do you have Gravitonic Accelerators? (y/n)"},
         63, "Orbitry Travel Calc. v3.0 BY ZARQUELL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title_line);
        ScriptedDevice dev;
        Console con(dev);
        for (const char* l : c.typed) dev.line(l);
        EXPECT_THROW(c.run(con), RunEnded);
        const Screen& s = con.screen();

        // The frame one cell outside the inside, the title on its top.
        EXPECT_EQ(s.at(4, 18).ch, 218) << dump(s);
        EXPECT_EQ(s.at(4, 66).ch, 191);
        EXPECT_EQ(s.at(c.bottom + 1, 18).ch, 192);
        EXPECT_EQ(s.at(c.bottom + 1, 66).ch, 217);
        const std::string title(c.window_title);
        EXPECT_EQ(row_text(s, 4, c.title_col, c.title_col + static_cast<int>(title.size()) - 1), title);

        for (std::size_t i = 0; i < c.prompts.size(); ++i)
            EXPECT_EQ(line_at(s, 5 + static_cast<int>(i), 20), c.prompts[i]);
        const int last = 4 + static_cast<int>(c.prompts.size());
        EXPECT_EQ(s.at(last, 20).attr, 0x70);
        EXPECT_EQ(s.cursor_row, last);
        EXPECT_EQ(s.cursor_col, c.cursor_col);
        EXPECT_NE(row_text(s, 25).find(c.title_line), std::string::npos);
    }
}

// Every window and list of the calculators stands at its rows and columns:
// some frame shown while it is up has its four corners there.
TEST(Calculators, WindowsAndListsAtTheirColumns) {
    struct Case {
        const char* what;
        Calculator run;
        void (*script)(ScriptedDevice&);
        int top, left, bottom, right;  // the frame's corners
        bool double_top;               // a list's frame: double top and bottom
    };
    const Case cases[] = {
        {"tax input window", calc::TAXCALC, [](ScriptedDevice&) {}, 4, 18, 20, 66, false},
        {"government list", calc::TAXCALC, [](ScriptedDevice& d) { d.line("10").line("1000000").line("0"); },
         2, 11, 14, 32, true},
        {"native race list", calc::TAXCALC,
         [](ScriptedDevice& d) { d.line("10").line("1000000").line("0").enter(); }, 7, 24, 19, 47, true},
        {"tax results window", calc::TAXCALC, tax_pass, 6, 4, 20, 66, false},
        {"defense input window", calc::PLANETDF, [](ScriptedDevice&) {}, 4, 18, 10, 66, false},
        {"defense results window", calc::PLANETDF, defense_pass, 13, 4, 21, 66, false},
        {"travel input window", calc::TRAVCALC, [](ScriptedDevice&) {}, 4, 18, 11, 66, false},
        {"travel results window", calc::TRAVCALC, travel_pass, 5, 4, 21, 66, false},
        {"torpedo window", calc::SHIPBLDR,
         [](ScriptedDevice& d) { d.enter().ext(kDown).enter().enter().enter().enter(); }, 6, 9, 11, 79, false},
        {"ship result window", calc::SHIPBLDR,
         [](ScriptedDevice& d) { d.enter().enter().enter().enter().enter(); }, 2, 3, 22, 61, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDevice dev;
        Console con(dev);
        c.script(dev);
        EXPECT_THROW(c.run(con), RunEnded);
        const int tl = c.double_top ? 213 : 218, tr = c.double_top ? 184 : 191;
        const int bl = c.double_top ? 212 : 192, br = c.double_top ? 190 : 217;
        bool found = false;
        for (const Screen& s : dev.frames()) {
            found = s.at(c.top, c.left).ch == tl && s.at(c.top, c.right).ch == tr &&
                    s.at(c.bottom, c.left).ch == bl && s.at(c.bottom, c.right).ch == br;
            if (found) break;
        }
        EXPECT_TRUE(found) << dump(con.screen());
    }
}

// Yes runs another pass, and the next question opens on Yes, so Enter alone
// answers Yes again; Esc cancels, which leaves like No: the screen cleared in
// 15 on 0 and the current colours left so.
TEST(Calculators, YesRunsAgainAndACancelLeaves) {
    struct Case {
        const char* what;
        Calculator run;
        void (*pass)(ScriptedDevice&);
    };
    const Case cases[] = {
        {"tax", calc::TAXCALC, tax_pass},
        {"defense", calc::PLANETDF, defense_pass},
        {"travel", calc::TRAVCALC, travel_pass},
        {"builder", calc::SHIPBLDR, [](ScriptedDevice& d) { d.enter().enter().enter().enter().enter(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDevice dev;
        Console con(dev);
        c.pass(dev);
        dev.key(" ").type("y").enter();  // a key for the results, then Yes
        c.pass(dev);
        dev.key(" ").enter();  // opens on Yes
        c.pass(dev);
        dev.key(" ").esc();
        c.run(con);
        EXPECT_EQ(dev.remaining(), 0u);
        for (const kit::Cell& cell : con.screen().cells) {
            ASSERT_EQ(cell.ch, ' ');
            ASSERT_EQ(cell.attr, 0x0F);
        }
        EXPECT_EQ(con.foreground(), 15);
        EXPECT_EQ(con.background(), 0);
    }
}

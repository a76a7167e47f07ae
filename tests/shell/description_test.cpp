// The description of every screen of the main menu and the calculators, as
// the scripted device is handed it while the program waits: the active
// window (its frame, shadow and title), what has the focus (the item with
// its place in the list, the answer, or the prompt and what it takes), and
// what was heard on the way there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "description.hpp"
#include "keys.hpp"
#include "mainmenu.hpp"
#include "planetdf.hpp"
#include "scripted_device.hpp"
#include "shipbldr.hpp"
#include "taxcalc.hpp"
#include "travcalc.hpp"

using namespace orbitry;
using kit::Description;
using kit::Focus;
using kit::Heard;
using kit::Rect;
using devices::script::ScriptedDevice;
using kit::Takes;
using kit::keys::kDown;
using kit::keys::kEnd;
using kit::keys::kHome;
using kit::keys::kRight;
using kit::keys::kUp;
using Kind = Focus::Kind;

namespace {

using Entry = void (*)(kit::Console&);
void main_menu(kit::Console& con) { shell::MAINMENU(con); }

// The tax calculator up to its lists: a rate, the natives, no colonists.
void tax_figures(ScriptedDevice& d) { d.line("10").line("1000").line("0"); }

std::string show(const Rect& r) {
    std::string out = "{";
    for (int v : {r.top, r.left, r.bottom, r.right}) {
        out += std::to_string(v);
        out += ' ';
    }
    out += '}';
    return out;
}

// The description in one line, for a failing case.
std::string show(const Description& d) {
    std::string out = "windows:";
    for (const auto& w : d.windows) {
        out += show(w.frame);
        out += show(w.shadowed);
        out += w.title;
        for (const auto& line : w.lines) out += " |" + line;
        out += "; ";
    }
    const Focus& f = d.focus;
    out += "focus ";
    for (int v : {static_cast<int>(f.kind), f.position, f.count, static_cast<int>(f.takes), f.room}) {
        out += std::to_string(v);
        out += ' ';
    }
    out += show(f.place);
    out += f.text;
    out += " typed |" + f.typed;
    out += "; status ";
    out += d.status;
    return out;
}

// Whether a present on the way was heard to say what.
bool was_heard(const ScriptedDevice& dev, Heard what) {
    return std::ranges::any_of(dev.descriptions(), [what](const devices::script::DescriptionRecord& r) {
        return std::ranges::find(r.description.heard, what) != r.description.heard.end();
    });
}

// Everything said on the way, in order.
std::vector<std::string> all_said(const ScriptedDevice& dev) {
    std::vector<std::string> said;
    for (const auto& r : dev.descriptions()) said.insert(said.end(), r.description.said.begin(), r.description.said.end());
    return said;
}

using Lines = std::vector<std::string>;

const Lines kAboutLines{"Orbitry is a collection of utilities designed",
                        "to enhance the playing of VGA Planets(c).",
                        "VGA Planets 3.0 was Created and Written by",
                        "its author, in the 90s",
                        "Orbitry designed and written by ZARQUELL, 1995",
                        "Thanks to every VGA Planets player & host.",
                        "Press any key to continue..."};
const Lines kTaxLines{"The Planet Has The Following :",
                      "1,000 Humanoid Natives.",
                      "0 Colonists.",
                      "The Goverment is Anarchy",
                      "Max amount of tax collected @ % 10 is =  0",
                      "Max Tax Collected at %5  is= 0",
                      "Max Tax Collected at %7  is= 0",
                      "Max Tax Collected at %10 is= 0",
                      "Press any key to continue..."};
const Lines kDefenseLines{"Total Beam Tech Level is = 0",
                          "Total Number of Defensive Beams = 0",
                          "Total Number of Fighters = 0  of Which  0  are Regenerated.",
                          "This Planet DOES NOT have a Starbase",
                          "The planet has shield equal to that of a 100 KT ship",
                          "Press any key to continue..."};
const Lines kTravelLines{"Time Needed (in Theory)= 1.234568",
                         "Time Needed (Actually)= 2",
                         "Distance Travelled = 100",
                         "At Warp 1 , The Time Needed is = 100",
                         "At Warp 2 , The Time Needed is = 25",
                         "At Warp 3 , The Time Needed is = 12",
                         "At Warp 4 , The Time Needed is = 7",
                         "At Warp 5 , The Time Needed is = 4",
                         "At Warp 6 , The Time Needed is = 3",
                         "At Warp 7 , The Time Needed is = 3",
                         "At Warp 8 , The Time Needed is = 2",
                         "At Warp 9 , The Time Needed is = 2",
                         "Press any key to continue..."};
const Lines kShipLines{"Cost of Ship is             = 52 MC.",
                       "Amount of Tritanium Needed  = 46",
                       "Amount of Duranium Needed   = 21",
                       "Amount of Molybodium Needed = 5",
                       "Ship Name : Outrider Class Scout",
                       "Tech Level : 1",
                       "Engines : 1  StarDrive 1",
                       "Fuel Capacity : 260",
                       "Crew : 180",
                       "Ship mass : 75",
                       "Cargo space : 40",
                       "Beam Weapons : 1  Laser",
                       "Torpedo tubes : 0",
                       "Fighter bays : 0",
                       "Press any key to continue..."};

}  // namespace

// Each screen as it waits: the windows open, the active one's frame, shadow,
// title and lines of text (a list's items and a dialog's buttons are the
// focus, not lines), the focus with what stands typed at a prompt, and what
// was heard and said on the way (a result window opening, "Redo from start").
TEST(Description, EveryScreenOfEveryCalculator) {
    struct Case {
        const char* what;
        Entry entry;
        void (*script)(ScriptedDevice&);
        std::size_t windows;
        Rect frame, shadowed;
        const char* title;
        Kind focus;
        Rect place;  // for a prompt, where typing begins (and its first row)
        const char* text;
        int position, count;
        Takes takes;  // for a prompt
        bool result;  // a result window was heard opening
        Lines lines;  // the active window's
        const char* typed;  // at a prompt
        Lines said;   // on the way
    };
    const Takes any = Takes::text;
    const Case cases[] = {
        // The title window has no title of its own; the menu's is its title row.
        {"main menu", main_menu, [](ScriptedDevice&) {}, 2, {11, 22, 20, 51}, {11, 20, 21, 51},
         "Make a selection Please ...", Kind::item, {14, 23, 14, 50}, "Starship Builder Utility", 1, 6, any, false,
         {}, "", {}},
        {"main menu after Down", main_menu, [](ScriptedDevice& d) { d.ext(kDown); }, 2, {11, 22, 20, 51},
         {11, 20, 21, 51}, "Make a selection Please ...", Kind::item, {15, 23, 15, 50}, "Planetary Tax Utility", 2,
         6, any, false,
         {}, "", {}},
        {"about box", main_menu, [](ScriptedDevice& d) { d.ext(kEnd).ext(kUp).enter(); }, 1, {7, 18, 18, 66},
         {7, 16, 19, 66}, "", Kind::none, {}, "", 0, 0, any, false,
         kAboutLines, "", {}},
        {"tax rate", calc::TAXCALC, [](ScriptedDevice&) {}, 1, {4, 18, 20, 66}, {4, 16, 21, 66}, "Planet INFO?",
         Kind::prompt, {5, 39, 5, 80}, "Tax Rate Imposed =", 0, 0, Takes::number, false,
         {"Tax Rate Imposed ="}, "", {}},
        {"tax natives", calc::TAXCALC, [](ScriptedDevice& d) { d.line("10"); }, 1, {4, 18, 20, 66},
         {4, 16, 21, 66}, "Planet INFO?", Kind::prompt, {6, 50, 6, 80}, "Native Population on Planet =", 0, 0,
         Takes::number, false,
         {"Tax Rate Imposed = 10", "Native Population on Planet ="}, "", {}},
        {"tax rate half typed", calc::TAXCALC, [](ScriptedDevice& d) { d.key("1").key("2"); }, 1, {4, 18, 20, 66},
         {4, 16, 21, 66}, "Planet INFO?", Kind::prompt, {5, 39, 5, 80}, "Tax Rate Imposed =", 0, 0, Takes::number,
         false, {"Tax Rate Imposed = 12"}, "12", {}},
        // Too large for single precision: "Overflow" as well.
        {"tax rate overflowing", calc::TAXCALC, [](ScriptedDevice& d) { d.line("1e39"); }, 1, {4, 18, 20, 66},
         {4, 16, 21, 66}, "Planet INFO?", Kind::prompt, {9, 20, 9, 80}, "Tax Rate Imposed =", 0, 0, Takes::number,
         false, {"Tax Rate Imposed = 1e39"}, "", {"Overflow", "Redo from start"}},
        // "Redo from start", and the prompt again from column 1 of the next row.
        {"tax rate refused and asked again", calc::TAXCALC, [](ScriptedDevice& d) { d.line("x"); }, 1,
         {4, 18, 20, 66}, {4, 16, 21, 66}, "Planet INFO?", Kind::prompt, {8, 20, 8, 80}, "Tax Rate Imposed =", 0,
         0, Takes::number, false,
         {"Tax Rate Imposed = x"}, "", {"Redo from start"}},
        {"government list", calc::TAXCALC, tax_figures, 2, {2, 11, 14, 32}, {2, 9, 15, 32},
         "Select Goverment ...", Kind::item, {5, 12, 5, 31}, "Anarchy", 1, 9, any, false,
         {}, "", {}},
        {"native race list", calc::TAXCALC, [](ScriptedDevice& d) { tax_figures(d), d.ext(kDown).enter(); }, 3,
         {7, 24, 19, 47}, {7, 22, 20, 47}, "Select Native Race ...", Kind::item, {11, 25, 11, 46}, "Bovinoid", 2,
         9, any, false,
         {}, "", {}},
        {"tax results", calc::TAXCALC, [](ScriptedDevice& d) { tax_figures(d), d.enter().enter(); }, 1,
         {6, 4, 20, 66}, {6, 2, 21, 66}, "Planet Results", Kind::none, {}, "", 0, 0, any, true,
         kTaxLines, "", {}},
        {"tax question", calc::TAXCALC, [](ScriptedDevice& d) { tax_figures(d), d.enter().enter().key(" "); },
         2, {3, 46, 12, 73}, {3, 44, 13, 73}, "Q  U  E  S  T  I  O  N", Kind::answer, {10, 48, 10, 55}, "No", 1,
         2, any, true,
         {"Check Another Planet ?"}, "", {}},
        {"tax question after Right", calc::TAXCALC,
         [](ScriptedDevice& d) { tax_figures(d), d.enter().enter().key(" ").ext(kRight); }, 2, {3, 46, 12, 73},
         {3, 44, 13, 73}, "Q  U  E  S  T  I  O  N", Kind::answer, {10, 64, 10, 71}, "Yes", 2, 2, any, true,
         {"Check Another Planet ?"}, "", {}},
        {"defense outposts", calc::PLANETDF, [](ScriptedDevice&) {}, 1, {4, 18, 10, 66}, {4, 16, 11, 66},
         "Planet INFO ...", Kind::prompt, {5, 51, 5, 80}, "Defensive Outposts on Planet =", 0, 0, Takes::number,
         false,
         {"Defensive Outposts on Planet ="}, "", {}},
        {"defense results", calc::PLANETDF, [](ScriptedDevice& d) { d.line("0").line("0"); }, 1,
         {13, 4, 21, 66}, {13, 2, 22, 66}, "Planet Defenses", Kind::none, {}, "", 0, 0, any, true,
         kDefenseLines, "", {}},
        {"travel accelerators", calc::TRAVCALC,
         [](ScriptedDevice& d) {
             for (const char* l : {"0", "0", "100", "0", "9"}) d.line(l);
         },
         1, {4, 18, 11, 66}, {4, 16, 12, 66}, "Distance INFO ...", Kind::prompt, {10, 63, 10, 80},
         "Do you have Gravitonic Accelerators? (y/n)", 0, 0, Takes::yes_no, false,
         {"Starting Planet X Cord. =0", "Starting Planet Y Cord. =0", "Ending Planet X Cord. =100",
          "Ending Planet Y Cord. =0", "Warp Speed Desired =9", "Do you have Gravitonic Accelerators? (y/n)"},
         "", {}},
        {"travel results", calc::TRAVCALC,
         [](ScriptedDevice& d) {
             for (const char* l : {"0", "0", "100", "0", "9", "n"}) d.line(l);
         },
         1, {5, 4, 21, 66}, {5, 2, 22, 66}, "Distances & Times", Kind::none, {}, "", 0, 0, any, true,
         kTravelLines, "", {}},
        {"ship race list", calc::SHIPBLDR, [](ScriptedDevice&) {}, 1, {2, 11, 16, 34}, {2, 9, 17, 34},
         "Select Race ...", Kind::item, {5, 12, 5, 33}, "Solar Federation", 1, 11, any, false,
         {}, "", {}},
        {"ship hull list", calc::SHIPBLDR, [](ScriptedDevice& d) { d.enter(); }, 1, {1, 22, 24, 51},
         {1, 20, 25, 51}, "Select Ship", Kind::item, {4, 23, 4, 50}, "Outrider Class Scout", 1, 20, any, false,
         {}, "", {}},
        // No shadow: the shadowed rectangle is the frame's.
        {"ship engine list", calc::SHIPBLDR, [](ScriptedDevice& d) { d.enter().enter(); }, 1, {2, 22, 15, 41},
         {2, 22, 15, 41}, "Select Engine Tech", Kind::item, {5, 23, 5, 40}, "Tech Level 1", 1, 10, any, false,
         {}, "", {}},
        // The torpedo list stays open below the torpedo window.
        {"ship torpedo question", calc::SHIPBLDR,
         [](ScriptedDevice& d) { d.enter().ext(kDown).enter().enter().enter().enter(); }, 2, {6, 9, 11, 79},
         {6, 7, 12, 79}, "Torpedos", Kind::prompt, {8, 73, 8, 80},
         "Would like to build Torps. for your Torpedo Launcher (y/n) =", 0, 0, Takes::yes_no, false,
         {"Would like to build Torps. for your Torpedo Launcher (y/n) =?"}, "", {}},
        {"ship results", calc::SHIPBLDR, [](ScriptedDevice& d) { d.enter().enter().enter().enter().enter(); }, 1,
         {2, 3, 22, 61}, {2, 1, 23, 61}, "The Ship", Kind::none, {}, "", 0, 0, any, true,
         kShipLines, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDevice dev;
        kit::Console con(dev);
        c.script(dev);
        EXPECT_THROW(c.entry(con), kit::RunEnded);
        const Description& d = dev.last_description();
        SCOPED_TRACE(show(d));
        ASSERT_EQ(d.windows.size(), c.windows);
        EXPECT_EQ(d.active()->frame, c.frame);
        EXPECT_EQ(d.active()->shadowed, c.shadowed);
        EXPECT_EQ(d.active()->title, c.title);
        EXPECT_EQ(d.focus.kind, c.focus);
        EXPECT_EQ(d.focus.text, c.text);
        if (c.focus != Kind::none) {
            EXPECT_EQ(d.focus.place, c.place);
        }
        EXPECT_EQ(d.focus.position, c.position);
        EXPECT_EQ(d.focus.count, c.count);
        if (c.focus == Kind::prompt) {
            EXPECT_EQ(d.focus.takes, c.takes);
            EXPECT_EQ(d.focus.room, 255);
        }
        EXPECT_EQ(d.focus.typed, c.typed);
        EXPECT_EQ(d.active()->lines, c.lines);
        EXPECT_EQ(was_heard(dev, Heard::result_opened), c.result);
        EXPECT_EQ(all_said(dev), c.said);
    }
}

// The windows below the active one keep the lines that show of them: the
// title screen under the main menu, the input window's answers where a list
// covers part of them.
TEST(Description, WindowsBelowKeepWhatShowsOfTheirLines) {
    ScriptedDevice menu_dev;
    kit::Console menu_con(menu_dev);
    EXPECT_THROW(shell::MAINMENU(menu_con), kit::RunEnded);
    EXPECT_EQ(menu_dev.last_description().windows.front().lines,
              (Lines{"Orbitry for VGA Planets v3.0", "Copyright (c) 1995 by ZARQUELL. All Rights Reserved."}));

    ScriptedDevice tax_dev;
    kit::Console tax_con(tax_dev);
    tax_figures(tax_dev);
    EXPECT_THROW(calc::TAXCALC(tax_con), kit::RunEnded);
    EXPECT_EQ(tax_dev.last_description().windows.front().lines,
              (Lines{"sed = 10", "tion on Planet = 1000", "The Planet = 0"}));
}

// Row 25's message is described while it shows, and gone once the screen is
// cleared.
TEST(Description, StatusLineFollowsRow25) {
    ScriptedDevice dev;
    kit::Console con(dev);
    EXPECT_THROW(calc::TAXCALC(con), kit::RunEnded);
    EXPECT_EQ(dev.last_description().status, "Orbitry Tax Calculator v3.0 BY ZARQUELL");
    con.cls();
    EXPECT_EQ(con.description(), Description{});
}

// A key that leads nowhere is heard once for each time (even with nothing
// else changed), and adds no frame: the frames are those a run without the
// description shows.
TEST(Description, RefusalsAreHeardOnceEachWithoutAFrame) {
    auto run = [](int homes) {
        ScriptedDevice dev;
        kit::Console con(dev);
        for (int i = 0; i < homes; ++i) dev.ext(kHome);
        EXPECT_THROW(shell::MAINMENU(con), kit::RunEnded);
        std::size_t refused = 0;
        for (const auto& r : dev.descriptions()) refused += std::ranges::count(r.description.heard, Heard::refused);
        return std::pair{dev.frames().size(), refused};
    };
    const auto [quiet_frames, quiet_refused] = run(0);
    EXPECT_EQ(quiet_refused, 0u);
    const auto [frames, refused] = run(3);
    EXPECT_EQ(refused, 3u);
    EXPECT_EQ(frames, quiet_frames);
}

// An answer out of range is refused with no message: heard once as asked
// again for each refusal, and only then; one in range is not.
TEST(Description, AnAnswerOutOfRangeIsHeardAsAskedAgain) {
    const auto asked_again = [](std::initializer_list<const char*> lines) {
        ScriptedDevice dev;
        kit::Console con(dev);
        for (const char* l : lines) dev.line(l);
        EXPECT_THROW(calc::TAXCALC(con), kit::RunEnded);
        std::size_t heard = 0;
        for (const auto& r : dev.descriptions()) heard += std::ranges::count(r.description.heard, Heard::asked_again);
        return heard;
    };
    EXPECT_EQ(asked_again({"10"}), 0u);
    EXPECT_EQ(asked_again({"102"}), 1u);
    EXPECT_EQ(asked_again({"102", "-1", "10", "1000000"}), 2u);
    // Text where a number is asked is prompted input's "Redo from start", not this.
    EXPECT_EQ(asked_again({"x"}), 0u);
}

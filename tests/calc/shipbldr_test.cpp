// SHIPBLDR driven headless through its real lists, prompts and question box
// by scripted keys: totals, result rows, which lists a hull asks for, the
// torpedo prompts and their bound, the shared selection and the answer kept
// through a visit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shipbldr.hpp"
#include "keys.hpp"
#include "scripted_device.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using kit::Console;
using kit::Screen;
using devices::script::ScriptedDevice;
using kit::RunEnded;
using test::dump;
using test::row_text;
using test::row_trimmed;

namespace {

using namespace kit::keys;  // key codes and key texts

// Result-window attribute (0 on 7) and the reversed bar of a 0-on-7 list.
constexpr int kWindowAttr = 0x70;
constexpr int kBarAttr = 0x07;

class ShipBuilderTest : public ::testing::Test {
protected:
    ScriptedDevice dev;
    Console con{dev};

    ScriptedDevice& enter() { return dev.enter(); }
    ScriptedDevice& down(int times) {
        for (int i = 0; i < times; ++i) dev.ext(kDown);
        return dev;
    }

    // Run the builder until the script runs out (at the result screen's key
    // wait, or wherever the script stops).
    void run_until_script_ends() { EXPECT_THROW(calc::SHIPBLDR(con), RunEnded); }

    // Text of a result line: the window's inside from column 5, trailing
    // blanks dropped.
    std::string line(int row) const { return row_trimmed(con.screen(), row, 5, 60); }

    bool any_frame_shows(const std::string& text) const {
        for (const Screen& s : dev.frames())
            for (int r = 1; r <= kit::kRows; ++r)
                if (row_text(s, r).find(text) != std::string::npos) return true;
        return false;
    }

    // Indices of the frames that show text on row.
    std::vector<std::size_t> frames_with(int row, const std::string& text) const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < dev.frames().size(); ++i)
            if (row_text(dev.frames()[i], row).find(text) != std::string::npos) out.push_back(i);
        return out;
    }
};

// Race 1, hull 1, engine tech 1, beam tech 1 and "Laser".
TEST_F(ShipBuilderTest, OutriderScoutWithTechOneAndLaser) {
    for (int i = 0; i < 5; ++i) enter();
    run_until_script_ends();

    EXPECT_EQ(line(3), "Cost of Ship is             = 52 MC.") << dump(con.screen());
    EXPECT_EQ(line(4), "Amount of Tritanium Needed  = 46");
    EXPECT_EQ(line(5), "Amount of Duranium Needed   = 21");
    EXPECT_EQ(line(6), "Amount of Molybodium Needed = 5");
    const std::vector<std::string> rows = {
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
    };
    for (int i = 0; i < 10; ++i) EXPECT_EQ(line(7 + i), rows[static_cast<std::size_t>(i)]);
    EXPECT_EQ(line(17), "");
    EXPECT_EQ(line(18), "Press any key to continue...");
    EXPECT_EQ(con.screen().at(3, 5).attr, kWindowAttr);
    EXPECT_EQ(con.screen().at(2, 3).ch, 218);  // the result window's frame
    EXPECT_EQ(row_text(con.screen(), 2, 27, 36), "[The Ship]");

    EXPECT_FALSE(any_frame_shows("Select Torpedos Tech"));
    EXPECT_FALSE(any_frame_shows("Torpedos"));
    EXPECT_TRUE(any_frame_shows("Which One"));
}

// Race 1, hull 2, tech 2 for all three, "y" and 10 torpedoes.
TEST_F(ShipBuilderTest, NocturneScoutWithTechTwoAndTenTorpedoes) {
    enter();
    down(1);
    enter();            // hull 2
    enter();            // engine list opens on 2
    enter();            // beam list opens on 2
    enter();            // torpedo list opens on 2
    dev.line("y");
    dev.line("10");
    run_until_script_ends();

    const Screen& s = con.screen();
    EXPECT_EQ(line(3), "Cost of Ship is             = 100 MC.") << dump(s);
    EXPECT_EQ(line(4), "Amount of Tritanium Needed  = 65");
    EXPECT_EQ(line(5), "Amount of Duranium Needed   = 31");
    EXPECT_EQ(line(6), "Amount of Molybodium Needed = 8");
    EXPECT_EQ(line(9), "Engines : 1  StarDrive 2");
    EXPECT_EQ(line(14), "Beam Weapons : 4  Plasma Bolt");
    EXPECT_EQ(line(15), "Torpedo tubes : 2  Proton Torp");
    EXPECT_EQ(line(17), " 10 torpedo(s) were built at a cost of  20  MC.");
    EXPECT_EQ(row_text(s, 17, 4, 6), "  1");  // the sign position of 10

    // What the torpedo window left right of the result window: its frame
    // and the answer typed in column 73.
    EXPECT_EQ(s.at(6, 79).ch, 191);
    EXPECT_EQ(s.at(7, 79).ch, 179);
    EXPECT_EQ(s.at(8, 73).ch, 'y');
    EXPECT_EQ(s.at(8, 71).ch, '?');

    // While the count was typed: the first prompt on row 8 from column 11,
    // the second on row 9, its typing in column 39.
    const std::vector<std::size_t> typing = frames_with(9, "number of Torps. to build=? 1");
    ASSERT_FALSE(typing.empty());
    const Screen& t = dev.frames()[typing.front()];
    EXPECT_EQ(row_text(t, 8, 11, 73),
              "Would like to build Torps. for your Torpedo Launcher (y/n) =? y");
    EXPECT_EQ(row_text(t, 9, 11, 39), "number of Torps. to build=? 1");
    EXPECT_EQ(row_text(t, 6, 39, 48), "[Torpedos]");
}

// Torpedo tech 3 opens "Which One"; each item prices its own system.
TEST_F(ShipBuilderTest, TorpedoSubChoiceMark2PhotonOrGammaBombs) {
    struct Case {
        int down_in_sub_choice;
        const char* mc;
        const char* tri;
        const char* dur;
        const char* mol;
        const char* tubes_line;
        const char* torpedo_line;
    };
    const Case cases[] = {
        // 1 x 2 + 4 x 5 + 2 x 4 + 70 MC, torpedoes 3 x 5.
        {1, "100", "65", "39", "8", "Torpedo tubes : 2  Mark 2 Photon",
         " 3 torpedo(s) were built at a cost of  15  MC."},
        // 1 x 2 + 4 x 5 + 2 x 6 + 70 MC, torpedoes 3 x 10.
        {0, "104", "65", "37", "10", "Torpedo tubes : 2  Gamma Bomb",
         " 3 torpedo(s) were built at a cost of  30  MC."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tubes_line);
        ScriptedDevice d;
        Console k{d};
        d.enter().ext(kDown).enter().enter().enter();  // Nocturne, tech 2, 2
        d.ext(kDown).enter();                                      // torpedo tech 3
        for (int i = 0; i < c.down_in_sub_choice; ++i) d.ext(kDown);
        d.enter().line("y").line("3");
        EXPECT_THROW(calc::SHIPBLDR(k), RunEnded);

        const auto at = [&](int row) { return row_trimmed(k.screen(), row, 5, 60); };
        EXPECT_EQ(at(3), std::string("Cost of Ship is             = ") + c.mc + " MC.");
        EXPECT_EQ(at(4), std::string("Amount of Tritanium Needed  = ") + c.tri);
        EXPECT_EQ(at(5), std::string("Amount of Duranium Needed   = ") + c.dur);
        EXPECT_EQ(at(6), std::string("Amount of Molybodium Needed = ") + c.mol);
        EXPECT_EQ(at(15), c.tubes_line);
        EXPECT_EQ(at(17), c.torpedo_line);

        // The sub-choice: its items black on cyan, opening on item 1 since
        // the shared selection (3) is not one of its two.
        bool seen = false;
        for (const Screen& s : d.frames()) {
            if (row_text(s, 3, 23, 35).find("Which One") == std::string::npos) continue;
            EXPECT_EQ(row_text(s, 5, 23, 33), "Gamma Bombs");
            EXPECT_EQ(row_text(s, 6, 23, 35), "Mark 2 Photon");
            EXPECT_EQ(s.at(5, 23).attr, 0x03);
            EXPECT_EQ(s.at(6, 23).attr, 0x30);
            seen = true;
            break;
        }
        EXPECT_TRUE(seen);
    }
}

// A hull without beams or tubes asks for its engines only.
TEST_F(ShipBuilderTest, FreighterAsksForEnginesOnly) {
    enter();
    down(3);
    enter();  // hull 4, "Medium Deep Space Freighter"
    enter();  // engine list opens on 4: "Super StarDrive 4"
    run_until_script_ends();

    EXPECT_EQ(line(3), "Cost of Ship is             = 75 MC.") << dump(con.screen());
    EXPECT_EQ(line(4), "Amount of Tritanium Needed  = 7");
    EXPECT_EQ(line(5), "Amount of Duranium Needed   = 7");
    EXPECT_EQ(line(6), "Amount of Molybodium Needed = 13");
    EXPECT_EQ(line(9), "Engines : 1  Super StarDrive 4");
    EXPECT_EQ(line(14), "Beam Weapons : 0");
    EXPECT_EQ(line(15), "Torpedo tubes : 0");
    EXPECT_FALSE(any_frame_shows("Select Beam Weapons Tech"));
    EXPECT_FALSE(any_frame_shows("Select Torpedos Tech"));
    EXPECT_FALSE(any_frame_shows("Torpedos"));

    // The hull list casts a shadow left of its frame; the tech-level list,
    // right after a cleared screen, casts none.
    const std::vector<std::size_t> hulls = frames_with(2, "Select Ship");
    const std::vector<std::size_t> engines = frames_with(3, "Select Engine Tech");
    ASSERT_FALSE(hulls.empty());
    ASSERT_FALSE(engines.empty());
    EXPECT_EQ(dev.frames()[hulls.front()].at(5, 20).attr, 0x07);
    EXPECT_EQ(dev.frames()[engines.front()].at(5, 20).attr, 0x17);
    EXPECT_EQ(row_text(dev.frames()[engines.front()], 5, 23, 34), "Tech Level 1");
}

// Only exactly "y" asks for the count; "Y", "yes", "n" and an empty answer
// go straight to the result screen, with no row 17.
TEST_F(ShipBuilderTest, OnlyLowerCaseYAsksForTheCount) {
    struct Case {
        const char* answer;
        bool asks_count;
    };
    for (const Case& c : {Case{"y", true}, Case{"Y", false}, Case{"yes", false}, Case{"n", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.answer);
        ScriptedDevice d;
        Console k{d};
        d.enter().ext(kDown).enter().enter().enter().enter();  // Nocturne, tech 2
        d.line(c.answer);
        EXPECT_THROW(calc::SHIPBLDR(k), RunEnded);
        // The script ends at the count prompt, or at the result's key wait.
        const Screen& s = k.screen();
        EXPECT_EQ(row_text(s, 9, 11, 38) == "number of Torps. to build=? ", c.asks_count) << dump(s);
        EXPECT_EQ(row_trimmed(s, 18, 5, 60) == "Press any key to continue...", !c.asks_count);
        if (!c.asks_count) {
            EXPECT_EQ(row_trimmed(s, 17, 5, 60), "");
        }
    }
}

// Counts are taken as typed, negative and fractional ones too.
TEST_F(ShipBuilderTest, TorpedoCountsAreTakenAsTyped) {
    struct Case {
        const char* typed;
        const char* row17;
    };
    const Case cases[] = {
        {"-4", "-4 torpedo(s) were built at a cost of -8  MC."},
        {"2.5", " 2.5 torpedo(s) were built at a cost of  5  MC."},
        {"0", " 0 torpedo(s) were built at a cost of  0  MC."},
        // Just inside the range: 1.7E+38 at 2 MC is 3.4E+38.
        {"1.7E+38", " 1.7E+38 torpedo(s) were built at a cost of  3.4E+38  MC."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedDevice d;
        Console k{d};
        d.enter().ext(kDown).enter().enter().enter().enter();
        d.line("y").line(c.typed);
        EXPECT_THROW(calc::SHIPBLDR(k), RunEnded);
        // A long line runs on over the window's right border.
        const std::string want = c.row17;
        EXPECT_EQ(row_text(k.screen(), 17, 5, 4 + static_cast<int>(want.size())), want);
    }
}

// A batch whose cost would pass the single-precision range is refused at its
// prompt with prompted input's own overflow message, and asked again.
TEST_F(ShipBuilderTest, CountWhoseCostOverflowsIsAskedAgain) {
    for (const char* typed : {"2E+38", "-2E+38"}) {
        SCOPED_TRACE(typed);
        ScriptedDevice d;
        Console k{d};
        d.enter().ext(kDown).enter().enter().enter().enter();
        d.line("y").line(typed).line("5");
        EXPECT_THROW(calc::SHIPBLDR(k), RunEnded);

        bool asked_again = false;
        for (const Screen& s : d.frames()) {
            if (row_text(s, 13, 1, 29) != "number of Torps. to build=? 5") continue;
            // Printed from column 1 over the torpedo window's bottom border.
            EXPECT_EQ(row_text(s, 11, 1, 8), "Overflow");
            EXPECT_EQ(row_text(s, 12, 1, 15), "Redo from start");
            asked_again = true;
            break;
        }
        EXPECT_TRUE(asked_again);
        EXPECT_EQ(row_trimmed(k.screen(), 17, 5, 60),
                  " 5 torpedo(s) were built at a cost of  10  MC.");
    }
}

// The selection is shared: race 5 opens the hull list on item 5; Esc there
// shows the hull list again, never the race list.
TEST_F(ShipBuilderTest, SharedSelectionAndCancelledHullList) {
    down(4);
    enter();     // race 5, "Privateers Band"
    dev.esc();
    enter();     // the hull list again, now on item 1
    run_until_script_ends();

    const std::vector<Screen>& frames = dev.frames();
    ASSERT_FALSE(frames.empty());
    const Screen& races = frames.front();
    EXPECT_EQ(row_text(races, 5, 12, 27), "Solar Federation") << dump(races);
    EXPECT_EQ(races.at(5, 12).attr, kBarAttr);
    EXPECT_NE(row_text(races, 25).find("Orbitry SHIP Builder v3.0 BY ZARQUELL"), std::string::npos);

    const std::vector<std::size_t> hull_frames = frames_with(2, "Select Ship");
    ASSERT_GE(hull_frames.size(), 2u);
    const Screen& hulls = frames[hull_frames.front()];
    EXPECT_EQ(row_text(hulls, 8, 23, 46), "Little Pest Class Escort") << dump(hulls);
    EXPECT_EQ(hulls.at(8, 23).attr, kBarAttr);
    EXPECT_EQ(hulls.at(4, 23).attr, kWindowAttr);
    for (std::size_t i = hull_frames.front(); i < frames.size(); ++i)
        EXPECT_EQ(row_text(frames[i], 3).find("Select Race ..."), std::string::npos) << i;
    // After the Esc the list reopens on item 1 and the freighter is taken.
    const Screen& again = frames[hull_frames.back()];
    EXPECT_EQ(again.at(4, 23).attr, kBarAttr);
    EXPECT_TRUE(any_frame_shows("Select Engine Tech"));
}

// A visit of two passes: the second closing question opens on "Yes", a pass
// without tubes after one with torpedoes shows no row 17, and No returns
// with the screen cleared in 15 on 0.
TEST_F(ShipBuilderTest, SecondPassAndClosingQuestions) {
    // Pass 1: Nocturne, tech 2 throughout, 10 torpedoes; then Yes.
    enter();
    down(1);
    enter();
    enter();
    enter();
    enter();
    dev.line("y");
    dev.line("10");
    dev.key(" ");
    dev.type("y");
    enter();
    // Pass 2: the race list opens on item 2 (the last selection); Up to
    // race 1, then hull 1, engine tech 1, beam tech 1 and "Laser".
    dev.ext(kUp);
    for (int i = 0; i < 5; ++i) enter();
    dev.key(" ");
    dev.type("n");
    enter();
    calc::SHIPBLDR(con);

    // Each closing question: its buttons on row 10, "No" from column 48 and
    // "Yes" from column 64.
    const std::vector<std::size_t> asked = frames_with(5, "Q  U  E  S  T  I  O  N");
    ASSERT_FALSE(asked.empty());
    std::size_t second = 0;
    for (std::size_t i = 1; i < asked.size(); ++i)
        if (asked[i] != asked[i - 1] + 1) second = asked[i];
    ASSERT_NE(second, 0u);
    const Screen& first_q = dev.frames()[asked.front()];
    const Screen& second_q = dev.frames()[second];
    EXPECT_EQ(row_text(first_q, 8, 48, 67), "Check Another Ship ?") << dump(first_q);
    EXPECT_EQ(first_q.at(10, 48).attr, 0x70);
    EXPECT_EQ(first_q.at(10, 64).attr, 0x60);
    EXPECT_EQ(second_q.at(10, 48).attr, 0x60) << dump(second_q);
    EXPECT_EQ(second_q.at(10, 64).attr, 0x70);

    // The second result screen: the Outrider with no row 17.
    const Screen& result = dev.frames()[second - 1];
    EXPECT_EQ(row_trimmed(result, 7, 5, 60), "Ship Name : Outrider Class Scout") << dump(result);
    EXPECT_EQ(row_trimmed(result, 17, 5, 60), "");

    for (const kit::Cell& cell : con.screen().cells) {
        ASSERT_EQ(cell.ch, ' ');
        ASSERT_EQ(cell.attr, 0x0F);
    }
}

}  // namespace

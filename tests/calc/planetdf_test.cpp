// PLANETDF through its screens by scripted keys: the prompts with their
// blanking widths and refusals, the starbase questions skipped for exactly
// 0 defences, the results rows, the closing question and the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planetdf.hpp"
#include "scripted_device.hpp"
#include "calc_run.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using kit::Console;
using kit::RunEnded;
using devices::script::ScriptedDevice;
using test::dump;
using test::line_at;
using test::row_text;

namespace {

using DefenseRun = test::CalcRun<calc::PLANETDF>;

class PlanetDfTest : public ::testing::Test, protected DefenseRun {};

}  // namespace

TEST(PlanetDf, WorkedPlanetsRowByRow) {
    struct Case {
        std::vector<const char*> typed;
        std::vector<std::pair<int, std::string>> rows;
    };
    const std::string no_base = "This Planet DOES NOT have a Starbase";
    const Case cases[] = {
        {{"0", "0"},
         {{14, "Total Beam Tech Level is = 0"},
          {15, "Total Number of Defensive Beams = 0"},
          {16, "Total Number of Fighters = 0  of Which  0  are Regenerated."},
          {17, no_base},
          {18, "The planet has shield equal to that of a 100 KT ship"},
          {19, ""},
          {20, "Press any key to continue..."}}},
        {{"200", "0"},
         {{14, "Total Beam Tech Level is = 10"},
          {15, "Total Number of Defensive Beams = 8"},
          {16, "Total Number of Fighters = 14  of Which  14  are Regenerated."},
          {17, no_base},
          {18, "The planet has shield equal to that of a 300 KT ship"}}},
        {{"221", "0"},
         {{14, "Total Beam Tech Level is = 10"},
          {18, "The planet has shield equal to that of a 321 KT ship"}}},
        {{"12.5", "0"},
         {{14, "Total Beam Tech Level is = 2"},
          {16, "Total Number of Fighters = 4  of Which  4  are Regenerated."},
          {18, "The planet has shield equal to that of a 112.5 KT ship"}}},
        {{"18", "50", "5", "20"},
         {{14, "Total Beam Tech Level is = 5"},
          {15, "Total Number of Defensive Beams = 5"},
          {16, "Total Number of Fighters = 24  of Which  4  are Regenerated."},
          {17, "The planet has shield equal to that of a 168 KT ship"},
          {18, ""},
          {19, "Press any key to continue..."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed.front() << " outposts");
        DefenseRun run;
        for (const char* l : c.typed) run.dev.line(l);
        const auto& s = run.run_out();
        EXPECT_EQ(row_text(s, 13, 27, 43), "[Planet Defenses]") << dump(s);
        for (const auto& [row, text] : c.rows) EXPECT_EQ(line_at(s, row), text) << "row " << row;
        EXPECT_EQ(s.at(16, 5).attr, 0x70);
        EXPECT_EQ(s.at(25, 1).attr, 0x13);
    }
}

// Every refusal blanks its field and asks again on the same row; the
// answers finally taken give the worked starbase planet.
TEST_F(PlanetDfTest, RefusalsOnTheSameRow) {
    struct Case {
        std::vector<const char*> typed;  // ends with one refused answer
        int row, col;                    // where the prompt waits again
    };
    const Case cases[] = {
        {{"-1"}, 5, 51},
        {{"18", "-5"}, 6, 62},
        {{"18", "50", "10.5"}, 7, 51},
        {{"18", "50", "-1"}, 7, 51},
        {{"18", "50", "10", "61"}, 8, 44},
        {{"18", "50", "10", "-1"}, 8, 44},
    };
    for (const Case& c : cases) {
        DefenseRun run;
        for (const char* l : c.typed) run.dev.line(l);
        const auto& s = run.run_out();
        EXPECT_EQ(s.cursor_row, c.row) << c.typed.back() << "\n" << dump(s);
        EXPECT_EQ(s.cursor_col, c.col) << c.typed.back();
        EXPECT_EQ(row_text(s, c.row, c.col, 65), std::string(static_cast<std::size_t>(66 - c.col), ' '));
    }

    typed({"-1", "18", "-5", "50", "10.5", "-1", "5", "61", "-1", "20"});
    const auto& s = run_out();
    EXPECT_EQ(line_at(s, 14), "Total Beam Tech Level is = 5") << dump(s);
    EXPECT_EQ(line_at(s, 16), "Total Number of Fighters = 24  of Which  4  are Regenerated.");
    EXPECT_EQ(line_at(s, 17), "The planet has shield equal to that of a 168 KT ship");
}

TEST_F(PlanetDfTest, LimitsTaken) {
    typed({"0", "1", "10", "60"});
    const auto& s = run_out();
    EXPECT_EQ(line_at(s, 14), "Total Beam Tech Level is = 10") << dump(s);
    EXPECT_EQ(line_at(s, 16), "Total Number of Fighters = 60  of Which  0  are Regenerated.");
    EXPECT_EQ(line_at(s, 17), "The planet has shield equal to that of a 101 KT ship");
}

// Figures past the 16-bit range come out whole. Defences that would take the
// shield past the single-precision range are refused as prompted input
// refuses a number too large for single precision: the typed answer stays,
// "Overflow" and "Redo from start" follow, and the prompt is asked again
// from column 1 below them; the value typed there is taken.
TEST_F(PlanetDfTest, LargeCountsAndTheSinglePrecisionBound) {
    {
        DefenseRun refused;
        refused.typed({"3e38", "1e38"});
        const auto& s = refused.run_out();
        const std::string prompt = "Starbase Defenses ( 0 for no Star Base) =";
        EXPECT_EQ(line_at(s, 6, 20), prompt + " 1e38") << dump(s);
        EXPECT_EQ(row_text(s, 8, 1, 9), "Overflow ");
        EXPECT_EQ(row_text(s, 9, 1, 16), "Redo from start ");
        // Over the window's bottom border.
        EXPECT_EQ(row_text(s, 10, 1, 42), prompt + " ");
        EXPECT_EQ(s.cursor_row, 10);
        EXPECT_EQ(s.cursor_col, 43);
    }
    typed({"3e38", "1e38", "0"});
    const auto& s = run_out();
    const std::string all = dump(s);
    EXPECT_EQ(all.find("inf"), std::string::npos) << all;
    EXPECT_EQ(all.find("nan"), std::string::npos);
    EXPECT_EQ(line_at(s, 17), "This Planet DOES NOT have a Starbase");
    EXPECT_EQ(line_at(s, 18), "The planet has shield equal to that of a 3E+38 KT ship");

    DefenseRun run;
    run.typed({"1e10", "0"});
    const auto& t = run.run_out();
    EXPECT_EQ(line_at(t, 16, 5, 80),
              "Total Number of Fighters = 100000  of Which  100000  are Regenerated.");
}


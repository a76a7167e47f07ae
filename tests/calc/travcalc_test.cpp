// TRAVCALC through its screens by scripted keys: the five prompts with their
// limits, the accelerator answer, the results and warp table rows, the
// closing question and the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "travcalc.hpp"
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

using TravelRun = test::CalcRun<calc::TRAVCALC>;

class TravCalcTest : public ::testing::Test, protected TravelRun {};

std::string warp_line(int w, const char* time) {
    return "At Warp " + std::to_string(w) + " , The Time Needed is = " + time;
}

}  // namespace

TEST(TravCalc, HundredAtWarpNineRowByRow) {
    struct Case {
        const char* answer;
        const char* theory;
        const char* actual;
        std::vector<const char*> table;  // warps 1 to 9
    };
    const std::vector<const char*> plain = {"100", "25", "12", "7", "4", "3", "3", "2", "2"};
    const std::vector<const char*> doubled = {"50", "13", "6", "4", "2", "2", "2", "1", "1"};
    const Case cases[] = {
        {"n", "1.234568", "2", plain},
        {"Y", ".6172839", "1", doubled},
        {"y", ".6172839", "1", doubled},
        {"yes", "1.234568", "2", plain},  // only exactly y counts
        {" y ", ".6172839", "1", doubled},  // prompted input drops the blanks
        {"", "1.234568", "2", plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer \"" << c.answer << "\"");
        TravelRun run;
        run.typed({"0", "0", "100", "0", "9", c.answer});
        const auto& s = run.run_out();
        EXPECT_EQ(row_text(s, 5, 25, 43), "[Distances & Times]") << dump(s);
        EXPECT_EQ(line_at(s, 6), std::string("Time Needed (in Theory)= ") + c.theory);
        EXPECT_EQ(line_at(s, 7), std::string("Time Needed (Actually)= ") + c.actual);
        EXPECT_EQ(line_at(s, 8), "Distance Travelled = 100");
        EXPECT_EQ(line_at(s, 9), "");
        for (int w = 1; w <= 9; ++w) {
            EXPECT_EQ(line_at(s, 9 + w), warp_line(w, c.table[static_cast<std::size_t>(w - 1)]));
        }
        EXPECT_EQ(line_at(s, 19), "");
        EXPECT_EQ(line_at(s, 20), "Press any key to continue...");
        EXPECT_EQ(s.at(12, 5).attr, 0x70);
        EXPECT_EQ(s.at(25, 1).attr, 0x13);
    }
}

TEST(TravCalc, DistancesAndTimes) {
    struct Case {
        std::vector<const char*> typed;
        const char* rounded;
        const char* theory;
        const char* actual;
        const char* warp1;
    };
    const Case cases[] = {
        {{"0", "0", "2.5", "0", "1", "n"}, "2", "2.5", "3", "3"},  // half to even
        {{"0", "0", "3.5", "0", "1", "n"}, "4", "3.5", "4", "4"},
        {{"0", "0", "81", "0", "9", "n"}, "81", "1", "1", "81"},  // exact division
        {{"1000", "1000", "1000", "1000", "9", "n"}, "0", "0", "0", "0"},
        // The same point is no trip: any warp taken gives 0, even one whose
        // square comes out 0 or past single precision.
        {{"1000", "1000", "1000", "1000", "1e-30", "n"}, "0", "0", "0", "0"},
        {{"1000", "1000", "1000", "1000", "-1e20", "n"}, "0", "0", "0", "0"},
        {{"1000", "1000", "1000", "1000", "0", "n"}, "0", "0", "0", "0"},
        {{"0", "0", "0", "0", "0", "y"}, "0", "0", "0", "0"},
        {{"-100", "-100", "-40", "-20", "5", "n"}, "100", "4", "4", "100"},
        {{"0", "0", "35", "0", "1", "n"}, "35", "35", "35", "35"},
        {{"0", "0", "0", "100", "-5", "n"}, "100", "4", "4", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed[2] << "," << c.typed[3]);
        TravelRun run;
        for (const char* l : c.typed) run.dev.line(l);
        const auto& s = run.run_out();
        EXPECT_EQ(line_at(s, 8), std::string("Distance Travelled = ") + c.rounded) << dump(s);
        EXPECT_EQ(line_at(s, 6), std::string("Time Needed (in Theory)= ") + c.theory);
        EXPECT_EQ(line_at(s, 7), std::string("Time Needed (Actually)= ") + c.actual);
        EXPECT_EQ(line_at(s, 10), warp_line(1, c.warp1));
    }
}

// An answer holding a comma is asked again by prompted input; the answer
// then given counts.
TEST_F(TravCalcTest, AcceleratorAnswerWithACommaAskedAgain) {
    typed({"0", "0", "100", "0", "9", "y,n", "y"});
    const auto& s = run_out();
    EXPECT_EQ(line_at(s, 6), "Time Needed (in Theory)= .6172839") << dump(s);
}

// The warp table line for a distance of 35: a blank stands between the 1
// and the comma, and one before and after the 35.
TEST_F(TravCalcTest, WarpLineBlanks) {
    typed({"0", "0", "35", "0", "1", "n"});
    const auto& s = run_out();
    EXPECT_EQ(row_text(s, 10, 5, 40), "At Warp 1 , The Time Needed is = 35 ");
    EXPECT_EQ(line_at(s, 10, 41), "");
}

// A refused answer blanks twelve columns from the answer column and asks
// again on the same row.
TEST_F(TravCalcTest, RefusalsOnTheSameRow) {
    struct Case {
        std::vector<const char*> typed;  // ends with one refused answer
        int row, col;
    };
    const Case cases[] = {
        {{"3500.5"}, 5, 45},
        {{"0", "3501"}, 6, 45},
        {{"0", "0", "1e4"}, 7, 43},
        {{"0", "0", "1", "3500.5"}, 8, 43},
        {{"0", "0", "1", "1", "9.1"}, 9, 40},
        {{"0", "0", "1", "1", "0"}, 9, 40},        // warp 0 between two planets
        {{"0", "0", "1", "0", "-0"}, 9, 40},
        {{"0", "0", "1", "1", "1e30"}, 9, 40},     // above 9, however large
    };
    for (const Case& c : cases) {
        TravelRun run;
        for (const char* l : c.typed) run.dev.line(l);
        const auto& s = run.run_out();
        EXPECT_EQ(s.cursor_row, c.row) << c.typed.back() << "\n" << dump(s);
        EXPECT_EQ(s.cursor_col, c.col) << c.typed.back();
        EXPECT_EQ(row_text(s, c.row, c.col, c.col + 11), std::string(12, ' ')) << c.typed.back();
    }

    typed({"3500.5", "3500", "3500", "3400", "3500", "0", "9.1", "9", "n"});
    const auto& s = run_out();
    EXPECT_EQ(line_at(s, 8), "Distance Travelled = 100") << dump(s);
    EXPECT_EQ(line_at(s, 7), "Time Needed (Actually)= 2");
}

// An answer whose figures would pass the single-precision range is refused
// as prompted input refuses a number too large for single precision: the
// typed answer stays, "Overflow" and "Redo from start" follow, and the prompt
// is asked again from column 1 below them; the value typed there is taken.
TEST(TravCalc, BoundsRefusedWithOverflow) {
    struct Case {
        std::vector<const char*> typed;  // ends with the refused answer
        int row;                         // where it was typed
        std::string prompt;
        std::vector<const char*> then;   // the rest of the answers
    };
    const Case cases[] = {
        {{"-2e19"}, 5, "Starting Planet X Cord. =", {"0", "0", "100", "0", "9", "n"}},
        {{"0", "0", "100", "-1.1e19"}, 8, "Ending Planet Y Cord. =", {"0", "9", "n"}},
        // A time past single precision, a warp whose square does.
        {{"0", "0", "100", "0", "1e-20"}, 9, "Warp Speed Desired =", {"9", "n"}},
        {{"0", "0", "100", "0", "-1e20"}, 9, "Warp Speed Desired =", {"9", "n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back());
        TravelRun run;
        for (const char* l : c.typed) run.dev.line(l);
        const auto& s = run.run_out();
        EXPECT_EQ(line_at(s, c.row, 20), c.prompt + c.typed.back()) << dump(s);
        EXPECT_EQ(row_text(s, c.row + 2, 1, 9), "Overflow ");
        EXPECT_EQ(row_text(s, c.row + 3, 1, 16), "Redo from start ");
        EXPECT_EQ(line_at(s, c.row + 4, 1), c.prompt);
        EXPECT_EQ(s.cursor_row, c.row + 4);
        EXPECT_EQ(s.cursor_col, static_cast<int>(c.prompt.size()) + 1);

        TravelRun taken;
        for (const char* l : c.typed) taken.dev.line(l);
        for (const char* l : c.then) taken.dev.line(l);
        const auto& t = taken.run_out();
        EXPECT_EQ(line_at(t, 8), "Distance Travelled = 100") << dump(t);
        EXPECT_EQ(line_at(t, 7), "Time Needed (Actually)= 2");
    }
}

// The farthest points taken give finite figures; a rounded distance past
// the 16-bit range is whole, and one past even 64 bits is shown as the
// single-precision number it is.
TEST_F(TravCalcTest, FarthestPoints) {
    typed({"-1e19", "0", "3500", "0", "9", "n"});
    const auto& s = run_out();
    const std::string all = dump(s);
    EXPECT_EQ(all.find("inf"), std::string::npos) << all;
    EXPECT_EQ(all.find("nan"), std::string::npos);
    EXPECT_EQ(line_at(s, 8), "Distance Travelled = 1E+19") << all;

    // Whole numbers of every size are printed with all their digits, never
    // as a single-precision figure (1E+07, 1.234568E+07).
    struct Far {
        const char* start_x;
        const char* distance;
    };
    for (const Far& f : {Far{"-36500", "40000"}, Far{"-9996500", "10000000"},
                         Far{"-12342178", "12345678"}}) {
        TravelRun run;
        run.typed({f.start_x, "0", "3500", "0", "9", "n"});
        EXPECT_EQ(line_at(run.run_out(), 8), std::string("Distance Travelled = ") + f.distance);
    }
}

TEST_F(TravCalcTest, NoLeaves) {
    typed({"0", "0", "100", "0", "9", "n"});
    dev.key(" ").key("n").enter();
    calc::TRAVCALC(con);
    EXPECT_EQ(dev.remaining(), 0u);
}

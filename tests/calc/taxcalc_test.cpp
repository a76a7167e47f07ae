// TAXCALC through its screens by scripted keys: prompts and refusals, the
// two lists and their shared selection, the results rows, the closing
// question and the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "taxcalc.hpp"
#include "keys.hpp"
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

using namespace kit::keys;  // key codes and key texts
constexpr int kMonarchy = 6, kInsectoid = 6;

// One visit of the calculator: the scripted keys and the console they drive.
struct TaxRun : test::CalcRun<calc::TAXCALC> {
    // Move a list's highlight from item from to item to and take it.
    void pick(int from, int to) {
        for (; from < to; ++from) dev.ext(kDown);
        for (; from > to; --from) dev.ext(kUp);
        dev.enter();
    }
    // One pass's answers: rate, natives and colonists, a Monarchy (the
    // government list opens on item 1) and the race (the race list opens on
    // the government's number).
    void planet(const char* colonists, int race, const char* natives = "1000000",
                const char* rate = "10") {
        dev.line(rate).line(natives).line(colonists);
        pick(1, kMonarchy);
        pick(kMonarchy, race);
    }
    // A key for "Press any key to continue...", then the keys for the
    // closing question ("y" and Enter for Yes, Enter alone for the
    // highlighted answer, Esc to cancel).
    void then_answer(const std::string& keys) {
        dev.key(" ");
        for (char k : keys) dev.key(std::string(1, k));
    }
    // Run to the end: the calculator must return by itself.
    void run_through() {
        calc::TAXCALC(con);
        EXPECT_EQ(dev.remaining(), 0u);
    }
};

class TaxCalcTest : public ::testing::Test, protected TaxRun {};

struct Expected {
    const char* colonists;
    int race;
    std::vector<std::pair<int, std::string>> rows;  // row, text from column 5
};

}  // namespace

TEST(TaxCalc, ResultsRowsForAMillionNativesUnderMonarchy) {
    const std::string head7 = " The Planet Has The Following :";
    const Expected cases[] = {
        {"10000", 1,
         {{7, head7},
          {8, "  1,000,000 Humanoid Natives."},
          {9, "     10,000 Colonists."},
          {10, "The Goverment is Monarchy"},
          {11, "Max amount of tax collected @ % 10 is =  120"},
          {12, "Amount collected now is = 100 due to the Number of Colonists"},
          {13, "               You Need    2,000 more Colonists."},
          {14, "Max Tax Collected at %5  is= 60"},
          {15, "Max Tax Collected at %7  is= 84"},
          {16, "Max Tax Collected at %10 is= 120"},
          {17, ""},
          {18, "Press any key to continue..."}}},
        {"12000", 1,
         {{11, "Max amount of tax collected @ % 10 is =  120"},
          {12, "Max Tax Collected at %5  is= 60"},
          {13, "Max Tax Collected at %7  is= 84"},
          {14, "Max Tax Collected at %10 is= 120"},
          {15, ""},
          {16, "Press any key to continue..."}}},
        {"20000", 1,
         {{12, "You Have     8,000 extra Colonists."},
          {13, "Max Tax Collected at %5  is= 60"},
          {14, "Max Tax Collected at %7  is= 84"},
          {15, "Max Tax Collected at %10 is= 120"},
          {17, "Press any key to continue..."}}},
        {"20000", kInsectoid,
         {{8, "  1,000,000 Insectoid Natives."},
          {11, "Max amount of tax collected @ % 10 is =  240"},
          {12, "You Have     8,000 extra Colonists."},
          {13, "Max Tax Collected at %5  is= 120"},
          {14, "Max Tax Collected at %7  is= 168"},
          {15, "Max Tax Collected at %10 is= 240"}}},
        {"20000", 5,
         {{8, "  1,000,000 Amorphous Natives."},
          {11, "Max amount of tax collected @ % 10 is =  0"},
          {12, "You Have     8,000 extra Colonists."},
          {13, "Max Tax Collected at %5  is= 0"},
          {15, "Max Tax Collected at %10 is= 0"},
          {17, "Press any key to continue..."}}},
        {"5000", 2,
         {{8, "  1,000,000 Bovinoid Natives."},
          {12, "Amount collected now is = 50 due to the Number of Colonists"},
          {13, "               You Need    7,000 more Colonists."},
          {16, "Max Tax Collected at %10 is= 120"},
          {17, "Extra Supplies Every turn= 50"},
          {18, ""},
          {19, "Press any key to continue..."}}},
        {"50000", 2,
         {{12, "You Have    38,000 extra Colonists."},
          {15, "Max Tax Collected at %10 is= 120"},
          {16, "Extra Supplies Every turn= 100"},
          {18, "Press any key to continue..."}}},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colonists << " colonists, race " << c.race);
        TaxRun run;
        run.planet(c.colonists, c.race);
        const auto& s = run.run_out();
        EXPECT_EQ(row_text(s, 6, 27, 42), "[Planet Results]") << dump(s);
        for (const auto& [row, text] : c.rows) EXPECT_EQ(line_at(s, row), text) << "row " << row;
        EXPECT_EQ(s.at(11, 5).attr, 0x70);
        EXPECT_EQ(s.at(25, 1).attr, 0x13);  // the row-25 line is gone
    }
}

// The rate is refused below 0 and above 101: the field is blanked and the
// prompt asked again on row 5.
TEST_F(TaxCalcTest, RateRefusedOnTheSameRow) {
    dev.line("101.5");
    const auto& s = run_out();
    EXPECT_EQ(line_at(s, 5, 20), "Tax Rate Imposed =") << dump(s);
    EXPECT_EQ(row_text(s, 6, 20, 65), std::string(46, ' '));
    EXPECT_EQ(s.cursor_row, 5);
    EXPECT_EQ(s.cursor_col, 39);
}

TEST(TaxCalc, RatesTakenAndRefused) {
    struct Case {
        std::vector<const char*> typed;
        const char* shown;  // the rate on the results' tax line
    };
    const Case cases[] = {
        {{"101"}, "Max amount of tax collected @ % 101 is =  1212"},
        {{"101.5", "-1", "10"}, "Max amount of tax collected @ % 10 is =  120"},
        {{"-1", "0"}, "Max amount of tax collected @ % 0 is =  0"},
    };
    for (const Case& c : cases) {
        TaxRun run;
        for (const char* r : c.typed) run.dev.line(r);
        run.dev.line("1000000").line("10000");
        run.pick(1, kMonarchy);
        run.pick(kMonarchy, 1);
        const auto& s = run.run_out();
        EXPECT_EQ(line_at(s, 11), c.shown) << c.typed.front();
    }
}

// The race list opens on the government's number.
TEST_F(TaxCalcTest, RaceListOpensOnTheGovernmentsNumber) {
    dev.line("10").line("1000000").line("20000");
    pick(1, kMonarchy);
    dev.enter();
    const auto& s = run_out();
    EXPECT_EQ(line_at(s, 8), "  1,000,000 Insectoid Natives.") << dump(s);
    EXPECT_EQ(line_at(s, 11), "Max amount of tax collected @ % 10 is =  240");
}

// A second pass's government list opens on the last race's number; a
// cancelled list comes back with the highlight on item 1.
TEST_F(TaxCalcTest, SelectionKeptFromPassToPassAndCancelledLists) {
    planet("20000", 3);  // Monarchy, Reptilian
    then_answer("y" + character(kEnter));
    dev.line("10").line("1000000").line("20000");
    dev.enter().enter();
    then_answer(character(kEnter));  // the next question opens on Yes
    dev.line("10").line("1000000").line("20000");
    dev.esc().enter();
    dev.esc().enter();
    EXPECT_THROW(calc::TAXCALC(con), RunEnded);

    // The second pass's results as its key wait showed them, then the third's.
    std::vector<std::string> seen;
    for (const auto& f : dev.frames()) {
        if (line_at(f, 17) != "Press any key to continue...") continue;
        // Left of the question box, which opens over the window's right part.
        const std::string pair = line_at(f, 10, 5, 44) + " / " + line_at(f, 8, 5, 44);
        if (seen.empty() || seen.back() != pair) seen.push_back(pair);
    }
    const std::vector<std::string> expected = {
        "The Goverment is Monarchy /   1,000,000 Reptilian Natives.",
        "The Goverment is Early Tribal /   1,000,000 Reptilian Natives.",
        "The Goverment is Anarchy /   1,000,000 Humanoid Natives.",
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(TaxCalcTest, NoOnTheFirstQuestionLeaves) {
    planet("10000", 1);
    then_answer(character(kEnter));  // "No" is highlighted first
    run_through();
}

// A tax of 10,000,000 or more is printed as the whole number it is, every
// digit shown (not as 1.8E+07).
TEST_F(TaxCalcTest, LargeTaxesPrintedWhole) {
    dev.line("100").line("1e10").line("0");
    pick(1, 9);  // Unity
    pick(9, 1);  // Humanoid
    const auto& s = run_out();
    const std::string head = "Max amount of tax collected @ % 100 is =  ";
    const std::string line = line_at(s, 11);
    ASSERT_EQ(line.rfind(head, 0), 0u) << dump(s);
    const std::string tax = line.substr(head.size());
    EXPECT_EQ(tax.size(), 8u) << tax;  // about 18,000,000
    EXPECT_EQ(tax.find_first_not_of("0123456789"), std::string::npos) << tax;
    EXPECT_EQ(tax.substr(0, 2), "18") << tax;
}

// Populations whose taxes would pass the single-precision range are refused
// as prompted input refuses a number too large for single precision: the
// typed answer stays, "Overflow" and "Redo from start" follow, and the prompt
// is asked again from column 1 below them. The largest taken still show
// figures.
TEST_F(TaxCalcTest, PopulationsBeyondSinglePrecisionRefused) {
    dev.line("101").line("2e36");
    {
        const auto& s = run_out();
        EXPECT_EQ(line_at(s, 6, 20), "Native Population on Planet = 2e36") << dump(s);
        EXPECT_EQ(row_text(s, 8, 1, 9), "Overflow ");
        EXPECT_EQ(row_text(s, 9, 1, 16), "Redo from start ");
        EXPECT_EQ(line_at(s, 10, 1), "Native Population on Planet =");
        EXPECT_EQ(s.cursor_row, 10);
        EXPECT_EQ(s.cursor_col, 31);
    }
    {
        TaxRun colonists;
        colonists.dev.line("101").line("1e36").line("-2e38");
        const auto& s = colonists.run_out();
        EXPECT_EQ(line_at(s, 7, 20), "Colonists On The Planet = -2e38") << dump(s);
        EXPECT_EQ(row_text(s, 9, 1, 9), "Overflow ");
        EXPECT_EQ(row_text(s, 10, 1, 16), "Redo from start ");
        EXPECT_EQ(line_at(s, 11, 1), "Colonists On The Planet =");
        EXPECT_EQ(s.cursor_row, 11);
        EXPECT_EQ(s.cursor_col, 27);
    }
    TaxRun run;
    run.dev.line("101").line("2e36").line("1e36").line("-2e38").line("0");
    run.pick(1, 9);
    run.pick(9, kInsectoid);
    const auto& s = run.run_out();
    EXPECT_EQ(line_at(s, 10), "The Goverment is Unity") << dump(s);
    const std::string all = dump(s);
    EXPECT_EQ(all.find("inf"), std::string::npos);
    EXPECT_EQ(all.find("nan"), std::string::npos);
    EXPECT_EQ(line_at(s, 9), "          0 Colonists.");
    EXPECT_EQ(line_at(s, 11).rfind("Max amount of tax collected @ % 101 is = ", 0), 0u);
    EXPECT_NE(line_at(s, 11).find("E+33"), std::string::npos);
}

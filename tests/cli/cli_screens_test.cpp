// Each calculator's command line against its screen: for a table of cases,
// the rows `orbitry <calculator>` prints are, line for line, the result
// window the screen shows for the same answers typed and picked through the
// scripted device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planetdf.hpp"
#include "shipbldr.hpp"
#include "taxcalc.hpp"
#include "travcalc.hpp"
#include "keys.hpp"
#include "calc_run.hpp"
#include "cli_run.hpp"
#include "screen_text.hpp"

using namespace orbitry;
using test::dump;
using test::lines_of;
using test::run_cli;

namespace {

using namespace kit::keys;

// A list's item taken by keys: Home, then Down to it, then Enter.
void pick(devices::script::ScriptedDevice& dev, int item) {
    dev.ext(kHome);
    for (int i = 1; i < item; ++i) dev.ext(kDown);
    dev.enter();
}

// The window's rows from top, up to the row before "Press any key to
// continue...", from column 5 to the window's right edge (or, for a row
// that ran over the frame, to column 80), trailing blanks dropped, empty
// rows left out.
std::vector<std::string> window_rows(const kit::Screen& s, int top, int right) {
    constexpr int kFrame = 179;  // the single line's upright
    std::vector<std::string> rows;
    for (int row = top; row <= kit::kRows; ++row) {
        const bool framed = s.at(row, right + 1).ch == kFrame;
        const std::string text = test::line_at(s, row, 5, framed ? right : kit::kCols);
        if (text == "Press any key to continue...") return rows;
        if (!text.empty()) rows.push_back(text);
    }
    ADD_FAILURE() << "no \"Press any key to continue...\"\n" << dump(s);
    return rows;
}

// The command line's lines for args, which must succeed.
std::vector<std::string> printed(const std::vector<std::string>& args) {
    const test::CliResult r = run_cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return lines_of(r.out);
}

}  // namespace

TEST(CommandLineAsScreen, Distance) {
    struct Case {
        std::vector<std::string> typed;  // start X, Y, end X, Y, warp, the accelerator answer
        bool accelerators;               // whether that answer counts as yes
    };
    const Case cases[] = {
        {{"0", "0", "100", "0", "9", "n"}, false},
        {{"1000", "1000", "1500", "1500", "9", "y"}, true},
        {{"1000", "1000", "1000", "1000", "0", "n"}, false},  // the same point: warp 0 taken
        {{"0", "0", "2.5", "0", "1", " Y "}, true},          // a half rounds to even
        {{"-3500", "-1e3", "3500", "&H10", "7.5", "yes"}, false},
        {{"10", "20", "13", "24", "2D0", ""}, false},
    };
    for (const Case& c : cases) {
        const auto& t = c.typed;
        const std::string from = t[0] + "," + t[1], to = t[2] + "," + t[3];
        SCOPED_TRACE(from + " to " + to + " at warp " + t[4] + ", answer \"" + t[5] + "\"");
        test::CalcRun<calc::TRAVCALC> screen;
        for (const std::string& line : t) screen.dev.line(line);
        const std::vector<std::string> shown = window_rows(screen.run_out(), 6, 65);

        std::vector<std::string> args = {"distance", "--from", from, "--to", to, "--warp", t[4]};
        if (c.accelerators) args.push_back("--accelerators");
        EXPECT_EQ(printed(args), shown);
        // The answer as it was typed, in a sheet's cell, where the screen
        // takes it as yes; where it takes it as no, the sheet's no.
        const std::string cell = c.accelerators || t[5].empty() ? t[5] : "no";
        const test::CliResult sheet =
            run_cli({"distance", "--input", "-", "--format", "text"},
                    "from,to,warp,accelerators\n\"" + from + "\",\"" + to + "\"," + t[4] + ",\"" + cell +
                        "\"\n");
        EXPECT_EQ(sheet.status, 0) << sheet.err;
        EXPECT_EQ(lines_of(sheet.out), shown);
    }
}

TEST(CommandLineAsScreen, Tax) {
    struct Case {
        const char* rate;
        const char* natives;
        const char* colonists;
        int government;
        int race;
        const char* government_given;  // as the command line gives it
        const char* race_given;
    };
    const Case cases[] = {
        {"10", "1000000", "10000", 6, 1, "6", "1"},
        {"10", "1000000", "12000", 6, 1, "Monarchy", "humanoid"},
        {"10", "1000000", "20000", 6, 1, "MONARCHY", "Humanoid"},
        {"10", "1000000", "20000", 6, 6, "6", "insectoid"},  // the race factor after the comparison
        {"10", "1000000", "20000", 6, 5, "6", "Amorphous"},
        {"10", "1000000", "5000", 6, 2, "6", "Bovinoid"},
        {"10", "1000000", "50000", 6, 2, "6", "2"},
        {"101", "1.5E6", "-300", 9, 8, "Unity", "ghipsoidal"},
        {"0", "", "12.5", 1, 9, "anarchy", " 9 "},  // an empty answer is 0
        {"55%", "1234567.5", "&O777", 3, 4, "Early Tribal", "avian"},
        {"7", "99999999", "1", 7, 7, "7", "7"},  // masks past their width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " % of " + c.natives + ", " + c.colonists + " colonists");
        test::CalcRun<calc::TAXCALC> screen;
        screen.dev.line(c.rate).line(c.natives).line(c.colonists);
        pick(screen.dev, c.government);
        pick(screen.dev, c.race);
        const std::vector<std::string> shown = window_rows(screen.run_out(), 7, 65);
        EXPECT_EQ(printed({"tax", "--rate", c.rate, "--natives", c.natives, "--colonists", c.colonists,
                           "--government", c.government_given, "--race", c.race_given}),
                  shown);
    }
}

TEST(CommandLineAsScreen, Defense) {
    const std::vector<std::vector<std::string>> cases = {
        {"0", "0"},
        {"200", "0"},
        {"221", "0"},
        {"12.5", "0"},
        {"18", "50", "5", "20"},
        {"1e4", "3", "10", "60"},
        {"7", "1", "", ""},  // starbase answers left empty are 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0] + " outposts, base " + c[1]);
        test::CalcRun<calc::PLANETDF> screen;
        for (const std::string& line : c) screen.dev.line(line);
        const std::vector<std::string> shown = window_rows(screen.run_out(), 14, 65);
        std::vector<std::string> args = {"defense", "--outposts", c[0], "--base-defenses", c[1]};
        if (c.size() > 2) args.insert(args.end(), {"--base-beam-tech", c[2], "--base-fighters", c[3]});
        EXPECT_EQ(printed(args), shown);
    }
}

TEST(CommandLineAsScreen, Ship) {
    struct Case {
        int race, hull, engine, beam, beam_choice, torpedo, torpedo_choice;  // 0: not asked
        const char* torpedo_answer;  // typed at the torpedo question; nullptr: not asked
        const char* count;           // typed when the answer is "y"
        std::vector<std::string> args;  // the same ship on the command line
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1, 0, 0, nullptr, nullptr,
         {"--race", "1", "--hull", "1", "--engine-tech", "1", "--beam-tech", "1", "--beam-choice", "laser"}},
        {1, 2, 2, 2, 0, 2, 0, "y", "10",
         {"--race", "Solar Federation", "--hull", "Nocturne Class Scout", "--engine-tech", "2",
          "--beam-tech", "Tech Level 2", "--torpedo-tech", "2", "--torpedoes", "10"}},
        {1, 2, 10, 1, 2, 3, 1, "n", nullptr,
         {"--race", "1", "--hull", "2", "--engine-tech", "10", "--beam-tech", "1", "--beam-choice",
          "x-ray laser", "--torpedo-tech", "3", "--torpedo-choice", "Gamma Bombs"}},
        {1, 2, 8, 9, 0, 3, 2, "y", "-4",
         {"--race", "1", "--hull", "2", "--engine-tech", "8", "--beam-tech", "9", "--torpedo-tech", "3",
          "--torpedo-choice", "2", "--torpedoes", "-4"}},
        {1, 4, 5, 0, 0, 0, 0, nullptr, nullptr,  // a freighter: engines only; the rest is ignored
         {"--race", "1", "--hull", "4", "--engine-tech", "5", "--beam-tech", "99", "--torpedoes", "x"}},
        {4, 6, 7, 10, 0, 10, 0, "y", "2.5",
         {"--race", "facist empire", "--hull", "d7 coldpain class cruiser(c)", "--engine-tech", "7",
          "--beam-tech", "10", "--torpedo-tech", "10", "--torpedoes", "2.5"}},
        {1, 2, 2, 2, 0, 2, 0, "y", "5000000",  // a cost of exactly 10,000,000: "1E+07"
         {"--race", "1", "--hull", "2", "--engine-tech", "2", "--beam-tech", "2", "--torpedo-tech", "2",
          "--torpedoes=5000000"}},
        {8, 17, 3, 4, 0, 0, 0, nullptr, nullptr,
         {"--race", "8", "--hull", "Merlin Class Alchemy Ship", "--engine-tech", "3", "--beam-tech", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "race " << c.race << ", hull " << c.hull);
        test::CalcRun<calc::SHIPBLDR> screen;
        auto& dev = screen.dev;
        pick(dev, c.race);
        pick(dev, c.hull);
        pick(dev, c.engine);
        if (c.beam != 0) pick(dev, c.beam);
        if (c.beam_choice != 0) pick(dev, c.beam_choice);
        if (c.torpedo != 0) pick(dev, c.torpedo);
        if (c.torpedo_choice != 0) pick(dev, c.torpedo_choice);
        if (c.torpedo_answer != nullptr) dev.line(c.torpedo_answer);
        if (c.count != nullptr) dev.line(c.count);
        const std::vector<std::string> shown = window_rows(screen.run_out(), 3, 60);
        std::vector<std::string> args = {"ship"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(printed(args), shown);
    }
}

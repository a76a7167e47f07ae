// What the command line makes of what people write: sheet headers in any
// case and word joins, near misses and the output's names refused, yes/no
// cells, text that is not UTF-8, options in both forms and never twice, and
// the refusals that name the word and the help.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calculators.hpp"
#include "format.hpp"
#include "csv.hpp"
#include "run.hpp"
#include "streams.hpp"
#include "cli_run.hpp"

namespace cli = orbitry::cli;
using orbitry::test::CliResult;
using orbitry::test::lines_of;
using orbitry::test::run_cli;

namespace {

CliResult sheet(const std::string& calculator, const std::string& text, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {calculator, "--input", "-"};
    args.insert(args.end(), more.begin(), more.end());
    return run_cli(args, text);
}

// One case's answers on the command line, as --name value.
const std::vector<std::string> kTax = {"tax", "--rate", "10", "--natives", "1000000", "--colonists",
                                       "10000", "--government", "6", "--race", "1"};

}  // namespace

// The column of the starbase's beam tech, however it is written; what it
// gives the beam tech figure, or the refusal.
TEST(SheetHeaders, AFieldWhateverItsCaseAndJoins) {
    struct Case {
        std::string column, beam_tech, err;
    };
    const std::string near = "\" names no field of defense: did you mean base-beam-tech? (orbitry defense --help)\n";
    const std::string figure = "\" is the name of a figure of the output: rename the column\n";
    const Case cases[] = {
        {"base-beam-tech", "5", ""},
        {"base_beam_tech", "5", ""},
        {"BaseBeamTech", "5", ""},
        {"basebeamtech", "5", ""},
        {"BASE-BEAM-TECH", "5", ""},
        {"base beam tech", "5", ""},
        {"base_beam_tec", "", "orbitry defense: standard input line 1, column 3: \"base_beam_tec" + near},
        {"bse-beam-tech", "", "orbitry defense: standard input line 1, column 3: \"bse-beam-tech" + near},
        {"beam_tech", "", "orbitry defense: standard input line 1, column 3: \"beam_tech" + figure},
        {"BeamsText", "", "orbitry defense: standard input line 1, column 3: \"BeamsText" + figure},
        {"notes", "3",
         "orbitry defense: standard input: carried as they are, naming no field: \"notes\" (--quiet leaves "
         "this out)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const CliResult r = sheet("defense", "outposts,base-defenses," + c.column + "\n18,50,5\n",
                                  {"--columns", "beam_tech"});
        EXPECT_EQ(r.err, c.err);
        if (c.beam_tech.empty()) {
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
        } else {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(lines_of(r.out).back(), (c.column == "notes" ? "5," : "") + c.beam_tech);
        }
    }
    // The mistypes a sheet built from the output's own names would hold.
    const std::vector<std::pair<std::string, std::string>> slips = {
        {"torpedos", "orbitry ship: standard input line 1, column 4: \"torpedos\" names no field of ship: did "
                     "you mean torpedoes? (orbitry ship --help)\n"},
        {"engine_tec", "orbitry ship: standard input line 1, column 4: \"engine_tec\" names no field of ship: "
                       "did you mean engine-tech? (orbitry ship --help)\n"},
    };
    for (const auto& [column, err] : slips) EXPECT_EQ(sheet("ship", "race,hull,engine-tech," + column + "\n").err, err);
    EXPECT_EQ(sheet("distance", "from,to,warp,accelerator\n").err,
              "orbitry distance: standard input line 1, column 4: \"accelerator\" names no field of distance: did "
              "you mean accelerators? (orbitry distance --help)\n");
    EXPECT_EQ(sheet("defense", "outposts,base-defenses,base_defenses\n").err,
              "orbitry defense: standard input line 1, column 3: \"base_defenses\" names a column twice\n");
    // --quiet leaves out the note of the carried columns.
    EXPECT_EQ(sheet("defense", "outposts,base-defenses,notes\n18,50,x\n", {"--quiet"}).err, "");
}

TEST(SheetCells, YesAndNo) {
    const std::string yes = "4.3648567", no = "8.729713";  // the theory time with and without
    const std::pair<const char*, std::string> cells[] = {
        {"y", yes}, {"Y", yes}, {"yes", yes}, {"YES", yes}, {"true", yes}, {"True", yes}, {"1", yes},
        {" yes ", yes}, {"n", no}, {"N", no}, {"no", no}, {"false", no}, {"FALSE", no}, {"0", no}, {"", no},
    };
    for (const auto& [cell, time] : cells) {
        const CliResult r = sheet("distance", "from,to,warp,accelerators\n\"1000,1000\",\"1500,1500\",9,\"" +
                                                  std::string(cell) + "\"\n",
                                  {"--columns", "theory_time"});
        EXPECT_EQ(r.status, 0) << cell << r.err;
        EXPECT_EQ(lines_of(r.out).back(), time) << cell;
    }
    for (const char* cell : {"maybe", "2", "yess", "oui", "-1"}) {
        const CliResult r = sheet("distance", std::string("from,to,warp,accelerators\n\"0,0\",\"0,0\",0,") + cell + "\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "orbitry distance: standard input line 2, column 4 (accelerators): \"" + std::string(cell) +
                             "\" is not yes or no (y, yes, true, 1; n, no, false, 0)\n");
    }
}

// A Latin-1 cell ("M\xfcnchen") is refused in every format, with its line and
// column, or converted where --input-encoding latin1 says so.
TEST(SheetCells, TextThatIsNotUtf8) {
    const std::string text = "planet,from,to,warp\nAlpha,\"0,0\",\"0,0\",0\nM\xfcnchen,\"1,1\",\"2,2\",9\n";
    for (const char* format : {"csv", "json", "text"}) {
        SCOPED_TRACE(format);
        const CliResult refused = sheet("distance", text, {"--format", format, "--quiet"});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err,
                  "orbitry distance: standard input line 3, column 1 (planet): not UTF-8 text (--input-encoding "
                  "latin1)\n");
        EXPECT_EQ(refused.out.find('\xfc'), std::string::npos);
        const CliResult converted =
            sheet("distance", text, {"--format", format, "--quiet", "--input-encoding=latin1", "--columns", "distance"});
        if (std::string(format) == "text") {
            EXPECT_EQ(converted.status, 2);  // the window's rows have no columns
            continue;
        }
        EXPECT_EQ(converted.status, 0) << converted.err;
        EXPECT_NE(converted.out.find("M\xc3\xbcnchen"), std::string::npos) << converted.out;
        EXPECT_TRUE(cli::is_utf8(converted.out));
    }
    const CliResult text_rows = sheet("distance", text, {"--format", "text", "--quiet", "--input-encoding", "latin1"});
    EXPECT_EQ(text_rows.status, 0);
    EXPECT_NE(text_rows.out.find("planet: M\xc3\xbcnchen\n"), std::string::npos);
    // A header's own name too.
    EXPECT_EQ(sheet("distance", "Stra\xdf" "e,from,to,warp\n").err,
              "orbitry distance: standard input line 1, column 1: the column's name is not UTF-8 (--input-encoding "
              "latin1)\n");
    // Well-formed UTF-8 only: no overlong forms, surrogates or values past U+10FFFF.
    for (const char* bad : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\x80"})
        EXPECT_FALSE(cli::is_utf8(bad)) << bad;
    EXPECT_TRUE(cli::is_utf8("\xe2\x82\xac \xf0\x9f\x9a\x80 \xc3\xbc"));
}

// Every option given twice is refused, the common ones included.
TEST(Options, NeverTwice) {
    for (const cli::Calculator& c : cli::calculators()) {
        std::vector<const cli::Option*> all;
        for (const cli::Option& o : c.options) all.push_back(&o);
        for (const cli::Option& o : cli::common_options()) all.push_back(&o);
        for (const cli::Option* o : all) {
            const std::string dashed = "--" + std::string(o->name);
            std::vector<std::string> args = {std::string(c.name), dashed};
            if (!o->value.empty()) args.push_back("1");
            args.push_back(dashed);
            if (!o->value.empty()) args.push_back("2");
            const CliResult r = run_cli(args);
            EXPECT_EQ(r.status, 2) << dashed;
            EXPECT_EQ(r.err, "orbitry " + std::string(c.name) + ": " + dashed + " is given twice (orbitry " +
                                 std::string(c.name) + " --help)\n");
        }
    }
}

// Every option that takes a value reads the same as --name=value.
TEST(Options, EqualsFormReadsTheSame) {
    const std::vector<std::vector<std::string>> cases = {
        {"distance", "--from", "1000,1000", "--to", "1500,1500", "--warp", "9", "--format", "json", "--columns",
         "distance,theory_time", "--delimiter", ";"},
        {"tax", "--rate", "10", "--natives", "1000000", "--colonists", "10000", "--government", "Feudal", "--race",
         "Insectoid", "--format", "csv", "--delimiter", "tab"},
        {"defense", "--outposts", "18", "--base-defenses", "50", "--base-beam-tech", "5", "--base-fighters", "20"},
        {"ship", "--race", "Evil Empire", "--hull", "Mig Class Scout", "--engine-tech", "3", "--beam-tech", "1",
         "--beam-choice", "2", "--torpedo-tech", "3", "--torpedo-choice", "1", "--torpedoes", "4"},
        {"tax", "--input", "-", "--format", "text", "--input-encoding", "latin1"},
    };
    const std::string input = "rate,natives,colonists,government,race\n10,1000000,10000,6,1\n";
    for (const auto& spaced : cases) {
        std::vector<std::string> joined = {spaced[0]};
        for (std::size_t i = 1; i + 1 < spaced.size(); i += 2) joined.push_back(spaced[i] + "=" + spaced[i + 1]);
        const CliResult a = run_cli(spaced, input), b = run_cli(joined, input);
        EXPECT_EQ(a.status, 0) << spaced[0] << a.err;
        EXPECT_EQ(a.out, b.out) << spaced[0];
        EXPECT_EQ(a.err, b.err);
    }
}

// A carried cell with a blank or tab at either end is quoted, and reads back
// the same.
TEST(SheetCells, BlanksAtTheEndsAreQuotedAndReadBack) {
    const std::vector<std::string> cells = {" Alpha", "Beta ", "\tGamma", "Delta\t", " ", "a;b", "plain"};
    std::string text = "planet,rate,natives,colonists,government,race\n";
    for (const std::string& c : cells) text += "\"" + c + "\",10,1000,0,1,1\n";
    const CliResult r = sheet("tax", text, {"--quiet", "--columns", "rate"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\" Alpha\",10\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"Delta\t\",10\n"), std::string::npos) << r.out;
    cli::StringSource in(r.out);
    cli::CsvReader back(in);
    ASSERT_EQ(back.next(), cli::CsvReader::Status::record);
    for (const std::string& c : cells) {
        ASSERT_EQ(back.next(), cli::CsvReader::Status::record);
        EXPECT_EQ(back.fields()[0], c);
    }
    // With ; between cells, a cell holding ; is quoted.
    const CliResult semi = run_cli({"tax", "--input", "-", "--delimiter", ";", "--quiet", "--columns", "rate"},
                                   "planet;rate;natives;colonists;government;race\n\"a;b\";10;1000;0;1;1\n");
    EXPECT_EQ(semi.out, "planet;rate\n\"a;b\";10\n");
}

// A figure of exactly 10,000,000, the first past plain digits: the same
// plain value and text in CSV and JSON as the screen prints ("1E+07").
TEST(Figures, TenMillionAlike) {
    const std::vector<std::string> ship = {"ship", "--race", "1", "--hull", "2", "--engine-tech", "2", "--beam-tech",
                                           "2", "--torpedo-tech", "2", "--torpedoes", "5000000", "--columns",
                                           "torpedo_cost,torpedo_cost_text"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = ship;
        args.insert(args.end(), more.begin(), more.end());
        return run_cli(args).out;
    };
    EXPECT_EQ(with({"--format", "csv"}), "torpedo_cost,torpedo_cost_text\n10000000,1E+07\n");
    EXPECT_EQ(with({"--format", "json"}), "{\"torpedo_cost\": 10000000, \"torpedo_cost_text\": \"1E+07\"}\n");
    const CliResult below = run_cli({"ship", "--race", "1", "--hull", "2", "--engine-tech", "2", "--beam-tech", "2",
                                     "--torpedo-tech", "2", "--torpedoes", "4999999", "--format", "csv", "--columns",
                                     "torpedo_cost,torpedo_cost_text"});
    EXPECT_EQ(below.out, "torpedo_cost,torpedo_cost_text\n9999998,9999998\n");
    // The screen's own text is compared row by row in cli_screens_test.
    EXPECT_NE(run_cli({"ship", "--race", "1", "--hull", "2", "--engine-tech", "2", "--beam-tech", "2",
                       "--torpedo-tech", "2", "--torpedoes", "5000000"})
                  .out.find(" 5000000 torpedo(s) were built at a cost of  1E+07  MC."),
              std::string::npos);
}

// The Windows edition writes a plain value's shortest digits through
// printf; they are the digits and the notation to_chars gives.
TEST(Figures, ShortestDigitsThroughPrintfAsToChars) {
    std::vector<double> values = {0.1, 1.5e30, 1e20, 123456790.0, 1.2345679, 0.017459426, 16777217.0, 1e-30,
                                  3.4028234663852886e38, 1.17549435e-38, 1e15, 9.999999e14, 0.001, 100.5,
                                  1e-5, 12345.678, 5e-324, 1.7976931348623157e308, 1e-308, 2.5e-7};
    std::uint64_t seed = 19;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const double mantissa = static_cast<double>(seed >> 11) / 9007199254740992.0;
        const int exponent = static_cast<int>((seed >> 3) % 80) - 40;
        values.push_back((i % 2 ? -1 : 1) * mantissa * std::pow(10.0, exponent));
    }
    for (const double v : values) {
        if (v == 0) continue;
        // A single's value, and a double's (the kind whole, past its whole numbers).
        for (const auto kind : {orbitry::calc::PlainKind::single, orbitry::calc::PlainKind::whole}) {
            const double value = kind == orbitry::calc::PlainKind::single ? static_cast<double>(static_cast<float>(v)) : v;
            // Whole numbers are written as integers, by neither.
            if (value == 0 || !std::isfinite(value) || (value == std::floor(value) && std::fabs(value) < 9.2e18))
                continue;
            std::string by_library, by_printf;
            cli::append_plain(by_library, kind, value);
            cli::append_shortest_by_printf(by_printf, kind, value);
            EXPECT_EQ(by_printf, by_library) << value;
        }
    }
}

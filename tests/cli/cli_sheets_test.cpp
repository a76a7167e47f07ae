// Sheets: CSV cases read row by row, in any column order, with columns of
// the sheet's own carried to the output; bad rows refused with their row and
// column, with and without --keep-going; whole rows written in blocks and
// none held back while the program waits for input; the formats, files and
// standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "csv.hpp"
#include "streams.hpp"
#include "cli_run.hpp"

using orbitry::test::lines_of;
using orbitry::test::run_cli;
namespace cli = orbitry::cli;

namespace {

const std::string kTaxHeader =
    "natives,natives_text,race,colonists,colonists_text,government,rate,rate_text,maximum_tax,"
    "maximum_tax_text,collected,collected_text,colonists_needed,colonists_needed_text,"
    "spare_colonists,spare_colonists_text,tax_at_5,tax_at_5_text,tax_at_7,tax_at_7_text,tax_at_10,"
    "tax_at_10_text,supplies,supplies_text";

// A sheet given on standard input.
orbitry::test::CliResult sheet(const std::string& calculator, const std::string& text,
                               std::vector<std::string> more = {}) {
    std::vector<std::string> args = {calculator, "--input", "-"};
    args.insert(args.end(), more.begin(), more.end());
    return run_cli(args, text);
}

}  // namespace

// The header names the options in any order; a column that names none is
// the sheet's own, carried ahead of the figures and quoted where it must be,
// and named once on standard error.
TEST(Sheets, ColumnsInAnyOrderAndTheSheetsOwnCarried) {
    const auto r = sheet("tax",
                         "race,planet,colonists,government,natives,rate\n"
                         "1,\"Alpha, the 2nd\",10000,Monarchy,1000000,10\n"
                         "6,\"Say \"\"hi\"\"\",20000,6,1000000,10\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "orbitry tax: standard input: carried as they are, naming no field: \"planet\" (--quiet leaves "
              "this out)\n");
    EXPECT_EQ(lines_of(r.out),
              (std::vector<std::string>{
                  "planet," + kTaxHeader,
                  "\"Alpha, the 2nd\",1000000,\"1,000,000\",Humanoid,10000,\"10,000\",Monarchy,10,10,"
                  "120,120,100,100,2000,\"2,000\",,,60,60,84,84,120,120,,",
                  "\"Say \"\"hi\"\"\",1000000,\"1,000,000\",Insectoid,20000,\"20,000\",Monarchy,10,10,"
                  "240,240,,,,,8000,\"8,000\",120,120,168,168,240,240,,"}));
}

// Each calculator's header: its figures in the order of its window, a
// number's plain value first and then its text.
TEST(Sheets, HeaderOfEachCalculator) {
    struct Case {
        std::string calculator, sheet, header;
    };
    const Case cases[] = {
        {"tax", "rate,natives,colonists,government,race\n", kTaxHeader},
        {"distance", "from,to,warp\n",
         "theory_time,theory_time_text,actual_time,actual_time_text,distance,distance_text,"
         "time_at_warp_1,time_at_warp_1_text,time_at_warp_2,time_at_warp_2_text,time_at_warp_3,"
         "time_at_warp_3_text,time_at_warp_4,time_at_warp_4_text,time_at_warp_5,time_at_warp_5_text,"
         "time_at_warp_6,time_at_warp_6_text,time_at_warp_7,time_at_warp_7_text,time_at_warp_8,"
         "time_at_warp_8_text,time_at_warp_9,time_at_warp_9_text"},
        {"defense", "outposts,base-defenses\n",
         "beam_tech,beam_tech_text,beams,beams_text,fighters,fighters_text,regenerated,"
         "regenerated_text,shield,shield_text"},
        {"ship", "race,hull,engine-tech\n",
         "mc,mc_text,tritanium,tritanium_text,duranium,duranium_text,molybdenum,molybdenum_text,hull,"
         "tech_level,tech_level_text,engines,engines_text,engine,fuel,fuel_text,crew,crew_text,mass,"
         "mass_text,cargo,cargo_text,beams,beams_text,beam,tubes,tubes_text,torpedo,bays,bays_text,"
         "torpedoes,torpedoes_text,torpedo_cost,torpedo_cost_text"},
    };
    for (const Case& c : cases) {
        const auto r = sheet(c.calculator, c.sheet);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.header + "\n");
    }
}

// A sheet row gives the figures one case of the same answers gives; an
// empty line is no case.
TEST(Sheets, ARowIsTheCaseOfTheSameAnswers) {
    const auto scout = run_cli({"ship", "--race", "1", "--hull", "2", "--engine-tech", "2", "--beam-tech",
                                "2", "--torpedo-tech", "3", "--torpedo-choice", "Gamma Bombs",
                                "--torpedoes", "10", "--format", "csv"});
    const auto freighter = run_cli({"ship", "--race", "Solar Federation", "--hull",
                                    "Medium Deep Space Freighter", "--engine-tech", "1", "--format", "csv"});
    const auto rows = sheet("ship",
                            "torpedoes,torpedo-choice,torpedo-tech,beam-tech,engine-tech,hull,race\n"
                            "10,Gamma Bombs,3,2,2,2,1\r\n"
                            "\r\n"
                            ",,,,1,Medium Deep Space Freighter,Solar Federation\r\n");
    EXPECT_EQ(rows.status, 0) << rows.err;
    EXPECT_EQ(rows.out, scout.out + lines_of(freighter.out)[1] + "\n");
}

TEST(Sheets, AnEmptyCellIsAnAnswerNotGiven) {
    const auto r = sheet("ship",
                         "race,hull,engine-tech,beam-tech,beam-choice,torpedoes\n"
                         "1,4,1,,,\n"    // a freighter asks nothing more
                         "1,1,1,,,\n");  // a scout's beams need a tech level
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(lines_of(r.out).size(), 2u);
    EXPECT_EQ(r.err,
              "orbitry ship: standard input line 3, column 4 (beam-tech): no value (the hull carries beam "
              "weapons)\n");
    const auto no_column = sheet("ship", "race,hull,engine-tech\n1,1,1\n");
    EXPECT_EQ(no_column.err,
              "orbitry ship: standard input line 2: no column beam-tech (the hull carries beam weapons)\n");
}

// Without --keep-going a bad row ends the sheet (the rows before it are
// written) with status 2; with it every bad row is reported, the good ones
// written, and the status is 1.
TEST(Sheets, BadRowsWithAndWithoutKeepGoing) {
    const std::string text =
        "rate,natives,colonists,government,race\n"
        "10,1000000,10000,6,1\n"
        "102,1000000,10000,6,1\n"
        "10,1000000,lots,6,1\n"
        "10,1000000,10000,6\n"
        "10,1000000,10000,Tyranny,1\n"
        ",1000000,10000,6,1\n"
        "10,\"1000000\"x,10000,6,1\n"
        "20,2000000,10000,6,1\n";
    const auto stop = sheet("tax", text);
    EXPECT_EQ(stop.status, 2);
    EXPECT_EQ(lines_of(stop.out).size(), 2u);
    EXPECT_EQ(stop.err,
              "orbitry tax: standard input line 3, column 1 (rate): \"102\" is out of range (0 to 101)\n");

    const auto going = sheet("tax", text, {"--keep-going"});
    EXPECT_EQ(going.status, 1);
    const auto out = lines_of(going.out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].substr(0, 8), "1000000,");
    EXPECT_EQ(out[2].substr(0, 8), "2000000,");
    EXPECT_EQ(lines_of(going.err),
              (std::vector<std::string>{
                  "orbitry tax: standard input line 3, column 1 (rate): \"102\" is out of range (0 to 101)",
                  "orbitry tax: standard input line 4, column 3 (colonists): \"lots\" is not a number",
                  "orbitry tax: standard input line 5: 4 cells where the header has 5",
                  "orbitry tax: standard input line 6, column 4 (government): \"Tyranny\" is not in the "
                  "list (orbitry list governments)",
                  "orbitry tax: standard input line 7, column 1 (rate): no value",
                  "orbitry tax: standard input line 8, column 2: text after the closing quote of a cell",
              }));
}

TEST(Sheets, WhatEndsASheetAtOnce) {
    struct Case {
        std::string text, err;
    };
    const std::string long_cell(cli::CsvReader::kMaxRecord, '1');
    const Case cases[] = {
        {"", "orbitry tax: standard input: no header row"},
        {"rate,natives,colonists,race\n", "orbitry tax: standard input line 1: no column government (orbitry tax --help)"},
        {"rate,natives,colonists,government,race,rate\n",
         "orbitry tax: standard input line 1, column 6: \"rate\" names a column twice"},
        {"rate,natives,colonists,government,race,tax_at_5\n",
         "orbitry tax: standard input line 1, column 6: \"tax_at_5\" is the name of a figure of the output: "
         "rename the column"},
        {"rate,natives,colonists,government,race,\"note\n1,2,3,4,5,6\n",
         "orbitry tax: standard input line 1, column 6: a quoted cell is never closed"},
        {"rate,natives,colonists,government,race\n1,2,3,4," + long_cell + "\n",
         "orbitry tax: standard input line 2: longer than 65536 bytes"},
    };
    for (const Case& c : cases) {
        const auto r = sheet("tax", c.text);
        EXPECT_EQ(r.status, 2) << c.err;
        EXPECT_EQ(r.err, c.err + "\n");
    }
    // A quoted cell may hold commas, quotes and line ends; a byte order mark
    // before the header is skipped.
    const auto r = sheet("defense", "\xEF\xBB\xBFnote,outposts,base-defenses\n\"two\nlines, \"\"quoted\"\"\",0,0\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines_of(r.out)[1], "\"two");
    EXPECT_EQ(lines_of(r.out)[2], "lines, \"\"quoted\"\"\",0,0,0,0,0,0,0,0,100,100");
}

// Read a byte at a time or a block at a time, a sheet gives the same output.
TEST(Sheets, RecordsAcrossReads) {
    std::string text = "note,from,to,warp,accelerators\n";
    for (int i = 0; i < 300; ++i)
        text += "\"p" + std::to_string(i) + ", \"\"x\"\"\",\"" + std::to_string(i) + ",0\",\"0," +
                std::to_string(2 * i) + "\"," + std::to_string(1 + i % 9) + "," + (i % 2 ? "y" : "n") + "\r\n";
    const auto whole = run_cli({"distance", "--input", "-", "--format", "json"}, text);
    const auto bytes = run_cli({"distance", "--input", "-", "--format", "json"}, text, 1);
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(bytes.out, whole.out);
    EXPECT_EQ(lines_of(whole.out).size(), 300u);
    EXPECT_EQ(lines_of(whole.out)[1].substr(0, 40), "{\"note\": \"p1, \\\"x\\\"\", \"theory_time\": 0.2");
}

namespace {

// Standard input handing out one line a read, noting how many complete
// output lines had been written before each read.
class LineByLine : public cli::ByteSource {
public:
    LineByLine(std::vector<std::string> lines, const cli::StringSink& out)
        : lines_(std::move(lines)), out_(out) {}
    long read(char* into, std::size_t room) override {
        seen_.push_back(lines_of(out_.text()).size());
        if (next_ == lines_.size()) return 0;
        const std::string& l = lines_[next_++];
        EXPECT_LE(l.size(), room);
        l.copy(into, l.size());
        return static_cast<long>(l.size());
    }
    const std::vector<std::size_t>& seen() const { return seen_; }

private:
    std::vector<std::string> lines_;
    const cli::StringSink& out_;
    std::size_t next_ = 0;
    std::vector<std::size_t> seen_;
};

}  // namespace

// Rows come out as their lines come in: before the program waits for the
// next line, every row it has made is written.
TEST(Sheets, NoRowHeldBackWhileWaitingForInput) {
    cli::StringSink out, err;
    LineByLine in({"outposts,base-defenses\n", "0,0\n", "200,0\n", "18,50\n"}, out);
    const char* argv[] = {"orbitry", "defense", "--input", "-"};
    EXPECT_EQ(cli::run(4, argv, cli::Streams{in, out, err}), 0);
    // Before each read after the first, the header and every row so far.
    EXPECT_EQ(in.seen(), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    // Many rows arriving at once are written in blocks.
    std::string text = "outposts,base-defenses\n";
    for (int i = 0; i < 20000; ++i) text += std::to_string(i) + ",0\n";
    cli::StringSource many(text);
    cli::StringSink blocks;
    EXPECT_EQ(cli::run(4, argv, cli::Streams{many, blocks, err}), 0);
    EXPECT_LT(blocks.writes(), 40u);
    EXPECT_EQ(lines_of(blocks.text()).size(), 20001u);
}

// Output that cannot be written ends the run with status 1; what was
// written is whole rows.
TEST(Sheets, AFailedWriteEndsWithStatus1AndNoHalfRow) {
    std::string text = "outposts,base-defenses\n";
    for (int i = 0; i < 20000; ++i) text += std::to_string(i) + ",0\n";
    const auto r = run_cli({"defense", "--input", "-"}, text, 65536, 1);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "orbitry defense: cannot write to standard output: No space left on device\n");
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), '\n');
    for (const std::string& line : lines_of(r.out)) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 9) << line;
    const auto one = run_cli({"defense", "--outposts", "1", "--base-defenses", "0"}, "", 65536, 0);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.out, "");
}

TEST(Sheets, TextAndJsonAndFiles) {
    const std::string text = "outposts,base-defenses\n0,0\n18,50\n";
    const auto rows = sheet("defense", "outposts,base-defenses,base-beam-tech,base-fighters\n0,0,,\n18,50,5,20\n",
                            {"--format", "text"});
    EXPECT_EQ(rows.out,
              "Total Beam Tech Level is = 0\n"
              "Total Number of Defensive Beams = 0\n"
              "Total Number of Fighters = 0  of Which  0  are Regenerated.\n"
              "This Planet DOES NOT have a Starbase\n"
              "The planet has shield equal to that of a 100 KT ship\n"
              "\n"
              "Total Beam Tech Level is = 5\n"
              "Total Number of Defensive Beams = 5\n"
              "Total Number of Fighters = 24  of Which  4  are Regenerated.\n"
              "The planet has shield equal to that of a 168 KT ship\n");
    const auto json = sheet("defense", text, {"--format", "json"});
    EXPECT_EQ(lines_of(json.out)[0],
              "{\"beam_tech\": 0, \"beam_tech_text\": \"0\", \"beams\": 0, \"beams_text\": \"0\", "
              "\"fighters\": 0, \"fighters_text\": \"0\", \"regenerated\": 0, \"regenerated_text\": \"0\", "
              "\"shield\": 100, \"shield_text\": \"100\"}");

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orbitry_cli_sheets_test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "planets.csv";
    std::ofstream(file) << text;
    const auto from_file = run_cli({"defense", "--input", file.string()});
    EXPECT_EQ(from_file.status, 0);
    EXPECT_EQ(from_file.out, sheet("defense", text).out);
    const auto missing = run_cli({"defense", "--input", (dir / "none.csv").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err,
              "orbitry defense: cannot open " + (dir / "none.csv").string() + ": No such file or directory\n");
    const auto folder = run_cli({"defense", "--input", dir.string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, "orbitry defense: cannot read " + dir.string() + ": Is a directory\n");
    std::filesystem::remove_all(dir);
}

TEST(Lists, ChoicesAsNumberedLines) {
    EXPECT_EQ(run_cli({"list", "governments"}).out,
              "1 Anarchy\n2 Pre-Tribal\n3 Early Tribal\n4 Tribal\n5 Fuedal\n6 Monarchy\n"
              "7 Representative\n8 Participatory\n9 Unity\n");
    EXPECT_EQ(run_cli({"list", "beam-choices"}).out, "1 Laser\n2 X-Ray Laser\n");
    EXPECT_EQ(run_cli({"list", "torpedo-choices"}).out, "1 Gamma Bombs\n2 Mark 2 Photon\n");
    EXPECT_EQ(lines_of(run_cli({"list", "native-races"}).out)[7], "8 ghipsoidal");
    EXPECT_EQ(lines_of(run_cli({"list", "tech-levels"}).out)[9], "10 Tech Level 10");
    const auto races = lines_of(run_cli({"list", "races"}).out);
    ASSERT_EQ(races.size(), 11u);
    EXPECT_EQ(races[6], "7 Crystalline Fedaration");
    const auto hulls = lines_of(run_cli({"list", "hulls", "evil empire"}).out);
    ASSERT_EQ(hulls.size(), 17u);
    EXPECT_EQ(hulls.front(), "1 Small Deep Space Freighter");
    EXPECT_EQ(hulls.back(), "17 Merlin Class Alchemy Ship");
    EXPECT_EQ(run_cli({"list", "hulls", "9"}).out, run_cli({"list", "hulls", "Robotic Imperium"}).out);
}

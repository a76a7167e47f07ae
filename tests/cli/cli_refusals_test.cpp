// What the command line refuses: every answer a screen refuses, a missing
// answer, a choice no list offers, and arguments it cannot read, each with
// one line on standard error naming the option, nothing on standard output
// and status 2; and options the screen would not ask for, ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.hpp"

using orbitry::test::run_cli;

namespace {

// Accepted as it stands: each tax case changes or removes one answer or adds a word, so the
// refusal can be put down to that one change.
const std::vector<std::string> kTax = {"tax", "--rate", "10", "--natives", "1000000", "--colonists",
                                       "10000", "--government", "6", "--race", "1"};
// The two points differ, which makes the warp matter: warp 0 is refused here, yet the same trip
// with --to 0,0 takes it.
const std::vector<std::string> kTrip = {"distance", "--from", "0,0", "--to", "100,0", "--warp", "9"};
// Base defenses above 0 make the command read the starbase's beam tech and fighters, so a wrong
// value there is refused. Neither has to be given: a beam tech of 10 with no fighters is accepted.
const std::vector<std::string> kBase = {"defense", "--outposts", "18", "--base-defenses", "50"};
// Not a complete set of answers, unlike the three above. Run alone it is refused for want of
// --beam-tech, and once that is given --torpedo-tech is asked for, so the cases below add these
// one step at a time.
const std::vector<std::string> kScout = {"ship", "--race", "1", "--hull", "2", "--engine-tech", "2"};

// base with option's value replaced (or the option added), or taken out
// when value is nullptr.
std::vector<std::string> with(std::vector<std::string> base, const std::string& option,
                              const char* value) {
    // Steps by one, not by pairs, because element 0 is the subcommand and the options start at 1.
    // Writing i + 1 < size keeps base[i + 1] valid and also holds for an empty vector, where size
    // - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < base.size(); ++i) {
        if (base[i] == option) {
            if (value == nullptr) {
                // Takes out the option and its value together, the range [i, i + 2). Removing only
                // one would leave a stray word and bring a different refusal. Iterator offsets are
                // signed, hence the casts from size_t.
                base.erase(base.begin() + static_cast<long>(i), base.begin() + static_cast<long>(i) + 2);
            } else {
                base[i + 1] = value;
            }
            // Stops at the first match, so the loop does not go on over a vector that erase has
            // just shortened.
            return base;
        }
    }
    // Reached only when the option is not in base. A null value then means there is nothing to
    // take out, and the check also keeps nullptr from being made into a std::string, which is
    // undefined.
    if (value != nullptr) base.insert(base.end(), {option, value});
    return base;
}

// Appends the words without looking for them in base, unlike with(). That is what lets a case give
// --rate a second time, leave --format without a value or add a bare word. Both vectors are taken
// by value, so the shared constants stay as they are.
std::vector<std::string> plus(std::vector<std::string> base, std::vector<std::string> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

}  // namespace

// Runs each command line and compares its whole error line, so the wording, the option named and
// the help it points to are all fixed here. A change to any message has to be made in this table
// too.
TEST(CommandLineRefusals, AsTheScreensRefuse) {
    // Torpedo tech 2 needs no --torpedo-choice, whereas 3 does, so with this part settled the
    // cases built on it can only fail on the beams or the number of torpedoes. Beam tech 1 then
    // asks for --beam-choice, and beam tech 2 does not.
    const std::vector<std::string> beams = plus(kScout, {"--torpedo-tech", "2"});
    struct Case {
        std::vector<std::string> args;
        // Held without the final newline, which the comparison adds.
        std::string err;
    };
    // Overflow has two messages. For --natives, 1e39 is refused on reading, while 3e38 is read and
    // refused only for the figure it makes. Hexadecimal has a lower limit than decimal: &H10000 is
    // 65536 and too large, though kTax passes 1000000 to the same option. Where several things are
    // wrong or absent, the expected line also fixes which is reported: kScout lacks both tech
    // levels, and the beam's is named.
    const Case cases[] = {
        // The tax rate: 0 to 101; numbers as prompted input reads them.
        {with(kTax, "--rate", "102"), "orbitry tax: --rate: \"102\" is out of range (0 to 101)"},
        {with(kTax, "--rate", "101.5"), "orbitry tax: --rate: \"101.5\" is out of range (0 to 101)"},
        {with(kTax, "--rate", "-1"), "orbitry tax: --rate: \"-1\" is out of range (0 to 101)"},
        {with(kTax, "--rate", "12x"), "orbitry tax: --rate: \"12x\" is not a number"},
        {with(kTax, "--rate", "1,2"), "orbitry tax: --rate: \"1,2\" is not a number"},
        {with(kTax, "--rate", "&H1G"), "orbitry tax: --rate: \"&H1G\" is not a number"},
        {with(kTax, "--rate", "1!!"), "orbitry tax: --rate: \"1!!\" is not a number"},
        {with(kTax, "--natives", "1e39"), "orbitry tax: --natives: \"1e39\" is too large (Overflow)"},
        {with(kTax, "--natives", "&H10000"), "orbitry tax: --natives: \"&H10000\" is too large (Overflow)"},
        {with(kTax, "--natives", "3e38"),
         "orbitry tax: --natives: \"3e38\" makes a figure too large (Overflow)"},
        {with(kTax, "--government", "10"),
         "orbitry tax: --government: \"10\" is not in the list (orbitry list governments)"},
        {with(kTax, "--race", "Martian"),
         "orbitry tax: --race: \"Martian\" is not in the list (orbitry list native-races)"},
        {with(kTax, "--race", "0"),
         "orbitry tax: --race: \"0\" is not in the list (orbitry list native-races)"},
        {with(kTax, "--colonists", nullptr), "orbitry tax: --colonists is missing (orbitry tax --help)"},
        // Coordinates at most 3500, the warp at most 9 and not 0 for a trip.
        {with(kTrip, "--from", "3500.5,0"),
         "orbitry distance: --from: X \"3500.5\" is out of range (at most 3500)"},
        {with(kTrip, "--to", "0,1e20"),
         "orbitry distance: --to: Y \"1e20\" is out of range (at most 3500)"},
        {with(kTrip, "--to", "0,-2e19"),
         "orbitry distance: --to: Y \"-2e19\" makes a figure too large (Overflow)"},
        {with(kTrip, "--from", "1000"), "orbitry distance: --from: \"1000\" is not X,Y"},
        {with(kTrip, "--from", "1,2,3"), "orbitry distance: --from: \"1,2,3\" is not X,Y"},
        {with(kTrip, "--from", "1,y"), "orbitry distance: --from: Y \"y\" is not a number"},
        {with(kTrip, "--warp", "9.1"),
         "orbitry distance: --warp: \"9.1\" is out of range (at most 9, and not 0 between two "
         "different points)"},
        {with(kTrip, "--warp", "0"),
         "orbitry distance: --warp: \"0\" is out of range (at most 9, and not 0 between two "
         "different points)"},
        {with(kTrip, "--warp", "1e-30"),
         "orbitry distance: --warp: \"1e-30\" makes a figure too large (Overflow)"},
        // Outposts and defences 0 or more; starbase beam tech 0 to 10, fighters 0 to 60.
        {with(kBase, "--outposts", "-1"), "orbitry defense: --outposts: \"-1\" is out of range (0 or more)"},
        {with(kBase, "--base-defenses", "-0.5"),
         "orbitry defense: --base-defenses: \"-0.5\" is out of range (0 or more)"},
        {with(kBase, "--base-beam-tech", "10.5"),
         "orbitry defense: --base-beam-tech: \"10.5\" is out of range (0 to 10)"},
        {with(kBase, "--base-fighters", "61"),
         "orbitry defense: --base-fighters: \"61\" is out of range (0 to 60)"},
        {with(with(kBase, "--outposts", "3e38"), "--base-defenses", "1e38"),
         "orbitry defense: --base-defenses: \"1e38\" makes a figure too large (Overflow)"},
        // A race's hulls only, the lists' items only, and the picks the hull asks for.
        {with(kScout, "--race", "12"), "orbitry ship: --race: \"12\" is not in the list (orbitry list races)"},
        {with(kScout, "--hull", "Small Deep Space Freighter"),
         "orbitry ship: --hull: \"Small Deep Space Freighter\" is not in the list (orbitry list hulls 1)"},
        {with(kScout, "--hull", "21"), "orbitry ship: --hull: \"21\" is not in the list (orbitry list hulls 1)"},
        {with(kScout, "--engine-tech", "11"),
         "orbitry ship: --engine-tech: \"11\" is not in the list (orbitry list tech-levels)"},
        {kScout, "orbitry ship: --beam-tech is missing (the hull carries beam weapons) (orbitry ship --help)"},
        {plus(beams, {"--beam-tech", "1"}), "orbitry ship: --beam-choice is missing (at tech level 1) (orbitry ship --help)"},
        {plus(beams, {"--beam-tech", "1", "--beam-choice", "3"}),
         "orbitry ship: --beam-choice: \"3\" is not in the list (orbitry list beam-choices)"},
        {plus(kScout, {"--beam-tech", "2"}),
         "orbitry ship: --torpedo-tech is missing (the hull has torpedo tubes) (orbitry ship --help)"},
        {plus(kScout, {"--beam-tech", "2", "--torpedo-tech", "3"}),
         "orbitry ship: --torpedo-choice is missing (at tech level 3) (orbitry ship --help)"},
        {plus(beams, {"--beam-tech", "2", "--torpedoes", "2e38"}),
         "orbitry ship: --torpedoes: \"2e38\" makes a figure too large (Overflow)"},
        {plus(beams, {"--beam-tech", "2", "--torpedoes", "ten"}),
         "orbitry ship: --torpedoes: \"ten\" is not a number"},
        // Arguments it cannot read.
        {plus(kTax, {"--rat", "1"}), "orbitry tax: unknown option \"--rat\" (orbitry tax --help)"},
        {plus(kTax, {"--rate", "1"}), "orbitry tax: --rate is given twice (orbitry tax --help)"},
        {plus(kTax, {"10"}), "orbitry tax: unexpected argument \"10\" (orbitry tax --help)"},
        {plus(kTax, {"--format", "xml"}), "orbitry tax: --format \"xml\": text, csv or json (orbitry tax --help)"},
        {plus(kTax, {"--format"}), "orbitry tax: --format needs a value (orbitry tax --help)"},
        {plus(kTrip, {"--accelerators=y"}), "orbitry distance: --accelerators takes no value (orbitry distance --help)"},
        {plus(kTax, {"--keep-going=yes"}), "orbitry tax: --keep-going takes no value (orbitry tax --help)"},
        {plus(kTax, {"--input", "-"}),
         "orbitry tax: --rate with --input: the sheet's columns give the answers (orbitry tax --help)"},
        {{"list"}, "orbitry list: which list? (orbitry list --help)"},
        {{"list", "planets"},
         "orbitry list: no list \"planets\" (races, hulls RACE, tech-levels, beam-choices, "
         "torpedo-choices, governments, native-races) (orbitry list --help)"},
        {{"list", "hulls"}, "orbitry list: list hulls needs a race (orbitry list races) (orbitry list --help)"},
        {{"list", "races", "1"}, "orbitry list: list races takes nothing after it: \"1\" is one too many (orbitry list --help)"},
        {{"list", "hulls", "12"},
         "orbitry list: \"12\" is not in the list (orbitry list races) (orbitry list --help)"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The joined text serves only the trace, which prints it with any failure in this pass of
        // the loop, since the table's cases have no names.
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const auto r = run_cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // An exact comparison, so a second line or a missing newline fails as well.
        EXPECT_EQ(r.err, c.err + "\n");
    }
}

// A value that cannot be shown as it is stays one line, cut and with its
// control characters replaced.
TEST(CommandLineRefusals, AValueShownInOneLine) {
    const auto r = run_cli(with(kTax, "--rate", "1\n2\t3456789012345678901234567890123456789012345"));
    EXPECT_EQ(r.status, 2);
    // The value has 47 characters: 45 digits, a newline and a tab. Each control character becomes
    // one "?", the first 40 characters are kept ("1?2?" and 36 digits), and three dots mark the
    // cut.
    EXPECT_EQ(r.err,
              "orbitry tax: --rate: \"1?2?345678901234567890123456789012345678...\" is not a number\n");
}

// What the screen would not ask for that case is neither read nor checked.
TEST(CommandLineRefusals, QuestionsNotAskedAreIgnored) {
    // Each ignored value would be refused if it were read. With no base defenses, beam tech 99 and
    // fighters "x" pass; at tech 2 neither choice is looked at; and hull 4 takes "x" for both tech
    // levels and the torpedoes. The last two entries are the highest accepted values, 101 and 10,
    // the other side of the refusals of 101.5 and 10.5 above.
    const std::vector<std::vector<std::string>> taken = {
        plus(with(kBase, "--base-defenses", "0"), {"--base-beam-tech", "99", "--base-fighters", "x"}),
        plus(kScout, {"--beam-tech", "2", "--beam-choice", "x", "--torpedo-tech", "2",
                      "--torpedo-choice", "99"}),
        {"ship", "--race", "1", "--hull", "4", "--engine-tech", "1", "--beam-tech", "x",
         "--torpedo-tech", "x", "--torpedoes", "x"},
        with(with(kTrip, "--to", "0,0"), "--warp", "0"),  // no trip: nothing is divided by the warp
        with(kTax, "--rate", "101"),
        with(kBase, "--base-beam-tech", "10"),
    };
    for (const auto& args : taken) {
        const auto r = run_cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // Ignoring an answer is silent: no note about it goes to standard error.
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out, "");
    }
}

// Each subcommand's --help: its usage on standard output, status 0, every
// line within an 80-column terminal.
TEST(CommandLineHelp, EachSubcommand) {
    for (const char* sub : {"distance", "tax", "defense", "ship", "list"}) {
        const auto r = run_cli({sub, "--help"});
        EXPECT_EQ(r.status, 0) << sub;
        EXPECT_EQ(r.err, "");
        // rfind from position 0 can match only at the very start, so this asks whether the output
        // begins with the usage line.
        EXPECT_EQ(r.out.rfind(std::string("usage: orbitry ") + sub, 0), 0u) << r.out;
        // size() counts bytes, so a character outside ASCII would count more than once towards the
        // 79.
        for (const std::string& line : orbitry::test::lines_of(r.out)) EXPECT_LE(line.size(), 79u) << line;
    }
}

// Each refusal names the word it refuses and where the help is; status 2,
// nothing on standard output.
TEST(CommandLineRefusals, NameTheWordAndTheHelp) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string err;
    };
    // Ends every refusal of an unknown command, after the suggestion if there is one: "taxx" is
    // near "tax", while "calculate" is near nothing and gets the list alone.
    const std::string commands = "; the commands: distance, tax, defense, ship, list, help (orbitry --help)";
    const Case cases[] = {
        {{"taxx"}, "", "orbitry: no command \"taxx\" (did you mean tax?)" + commands},
        {{"ships", "--help"}, "", "orbitry: no command \"ships\" (did you mean ship?)" + commands},
        {{"calculate"}, "", "orbitry: no command \"calculate\"" + commands},
        {{"help", "lst"}, "", "orbitry: no command \"lst\" (did you mean list?)" + commands},
        {{"help", "tax", "ship"}, "", "orbitry help: help takes one command, not 2 (orbitry help --help)"},
        {{"distance", "--warp", "--from", "1,1"}, "",
         "orbitry distance: --warp needs a value before \"--from\" (orbitry distance --help)"},
        {with(kTrip, "--warp", nullptr), "", "orbitry distance: --warp is missing (orbitry distance --help)"},
        {plus(kTrip, {"--keep-going"}), "",
         "orbitry distance: --keep-going without --input: it is for sheets (orbitry distance --help)"},
        {plus(kTrip, {"--quiet"}), "",
         "orbitry distance: --quiet without --input: it is for sheets (orbitry distance --help)"},
        {plus(kTrip, {"--input-encoding", "latin1"}), "",
         "orbitry distance: --input-encoding without --input: it is for sheets (orbitry distance --help)"},
        {plus(kTrip, {"--values"}), "",
         "orbitry distance: --values with --format text: the window's rows have no columns (orbitry distance "
         "--help)"},
        {plus(kTrip, {"--format", "csv", "--columns", "distance,tme_at_warp_1"}), "",
         "orbitry distance: --columns: \"tme_at_warp_1\" is not a figure of distance: did you mean "
         "time_at_warp_1? (orbitry distance --help)"},
        {plus(kTrip, {"--delimiter", "|"}), "", "orbitry distance: --delimiter \"|\": , ; or tab (orbitry distance --help)"},
        {plus(kTrip, {"--format", "csv", "--format=json"}), "",
         "orbitry distance: --format is given twice (orbitry distance --help)"},
        {{"list", "hulls", "1", "2"}, "",
         "orbitry list: list hulls takes one race: \"2\" is one too many (orbitry list --help)"},
        {{"list", "races", "--format", "xml"}, "", "orbitry list: --format \"xml\": text, csv or json (orbitry list --help)"},
        // A sheet in another separator, and positions that are line numbers.
        {{"tax", "--input", "-"}, "rate;natives;colonists;government;race\n",
         "orbitry tax: standard input line 1: no column rate; the header is separated by \";\": --delimiter ; "
         "(orbitry tax --help)"},
        {{"tax", "--input", "-"}, "rate\tnatives\tcolonists\tgovernment\trace\n",
         "orbitry tax: standard input line 1: no column rate; the header is separated by tabs: --delimiter tab "
         "(orbitry tax --help)"},
        {{"tax", "--input", "-", "--delimiter", ";"}, "rate,natives,colonists,government,race\n",
         "orbitry tax: standard input line 1: no column rate; the header is separated by \",\": --delimiter , "
         "(orbitry tax --help)"},
        {{"tax", "--input", "-", "--quiet"},
         "planet,rate,natives,colonists,government,race\n\"two\nlines\",10,1,1,1,1\n\"three\n\nlines\",10,1,1,1,"
         "1\nGamma,102,1,1,1,1\n",
         "orbitry tax: standard input line 7, column 2 (rate): \"102\" is out of range (0 to 101)"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const auto r = run_cli(c.args, c.input);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err + "\n");
        // Sheets are left out of this check: the last one has two acceptable rows ahead of the
        // refused one, and what is written for them is not settled here.
        if (c.input.empty()) {
            EXPECT_EQ(r.out, "");
        }
    }
}

// -h and help COMMAND are --help; the lists' right spellings are taken, and
// the output keeps the screens'.
TEST(CommandLineHelp, HAndHelpCommand) {
    for (const char* sub : {"distance", "tax", "defense", "ship", "list"}) {
        // Serves as the reference for the other two forms; that it is a real usage text is checked
        // in EachSubcommand.
        const std::string help = run_cli({sub, "--help"}).out;
        EXPECT_EQ(run_cli({sub, "-h"}).out, help) << sub;
        EXPECT_EQ(run_cli({"help", sub}).out, help) << sub;
    }
    // The answer is given in lower case and the usual spelling, and the output still shows the
    // list's own "Fuedal". The commas on both sides make the match a whole cell.
    const auto tax = run_cli(plus(with(kTax, "--government", "feudal"), {"--format", "csv", "--values"}));
    EXPECT_EQ(tax.status, 0) << tax.err;
    EXPECT_NE(tax.out.find(",Fuedal,"), std::string::npos) << tax.out;
    // Both "Fascist" and the list's "Facist" are taken, and case does not matter. Only the status
    // is checked, not which hulls are listed.
    for (const char* race : {"Fascist Empire", "crystalline federation", "Rebel Confederation", "Facist Empire"}) {
        const auto r = run_cli({"list", "hulls", race});
        EXPECT_EQ(r.status, 0) << race << r.err;
    }
    // The first 22 characters are the header (10 with its newline), the first row (10) and "2,",
    // so the second item's number is fixed but not its text.
    EXPECT_EQ(run_cli({"list", "governments", "--format", "csv"}).out.substr(0, 22), "item,text\n1,Anarchy\n2,");
    // JSON has no header line, so index 7 is item 8; in CSV it would be item 7. The option stands
    // before the list's name here, which shows that either order is read.
    EXPECT_EQ(orbitry::test::lines_of(run_cli({"list", "--format=json", "native-races"}).out)[7],
              "{\"item\": 8, \"text\": \"ghipsoidal\"}");
}

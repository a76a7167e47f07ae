// The command line: --version and --help answered on standard output with
// status 0, anything else one line of usage on standard error with status 2,
// no argument starts the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cmdline.hpp"

using orbitry::shell::CommandLine;
using orbitry::shell::read_command_line;

namespace {

// An edition's own lines of --help, as a device library gives them.
constexpr orbitry::kit::EditionHelp kEdition{
    "in 16 colours. Without arguments it starts its main menu on the terminal.\n",
    "a result screen. The mouse clicks where the terminal reports it. Ctrl+C\n"
    "ends the program, Ctrl+Z suspends it.\n"
    "\n"
    "The manual: man 6 orbitry\n"};

// Puts the program's name in slot 0, as a real argv has it, so tests list only the words after it.
// The vector is this function's own copy and dies on return, but the words are string literals in
// every call here, so a pointer to one stays valid in the result.
CommandLine asked(std::vector<const char*> args) {
    args.insert(args.begin(), "orbitry");
    return read_command_line(static_cast<int>(args.size()), args.data(), kEdition);
}

TEST(CommandLine, NoArgumentStartsTheProgram) {
    const CommandLine c = asked({});
    EXPECT_TRUE(c.start);
    EXPECT_EQ(c.out + c.err, "");
    // A system that passes not even the program's name.
    EXPECT_TRUE(read_command_line(0, nullptr, kEdition).start);
}

TEST(CommandLine, VersionIsTheNumberAndTheLicence) {
    const CommandLine c = asked({"--version"});
    EXPECT_FALSE(c.start);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.err, "");
    EXPECT_EQ(c.out,
              "orbitry 3.0\n"
              "Copyright (c) 2026 the Orbitry authors; free software under the MIT licence.\n");
}

TEST(CommandLine, HelpSaysWhatItIsTheKeysAndWhereTheManualIs) {
    const CommandLine c = asked({"--help"});
    EXPECT_FALSE(c.start);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.err, "");
    // Searching backwards from position 0 can match only at the very start, so the usage line has
    // to come first.
    EXPECT_EQ(c.out.rfind("usage: orbitry [--help | --version]\n", 0), 0u);
    // "Ctrl+C" and "man 6 orbitry" are in kEdition, so the edition's own lines are looked for too.
    for (const char* part : {"calculators for players of VGA Planets", "--help", "--version", "Enter",
                             "Esc", "Ctrl+C", "man 6 orbitry"}) {
        EXPECT_NE(c.out.find(part), std::string::npos) << part;
    }
    // Every line fits an 80-column terminal.
    std::size_t start = 0;
    while (start < c.out.size()) {
        const std::size_t end = c.out.find('\n', start);
        // This has to be an ASSERT: with npos, end + 1 would wrap to 0 and the loop would start
        // over without end.
        ASSERT_NE(end, std::string::npos) << "the help ends without a newline";
        // The length leaves out the newline and is counted in bytes, which equals columns only
        // while the help is plain ASCII.
        EXPECT_LE(end - start, 79u) << c.out.substr(start, end - start);
        start = end + 1;
    }
}

TEST(CommandLine, HAndHelpAreHelp) {
    for (const char* arg : {"-h", "help"}) {
        const CommandLine c = asked({arg});
        EXPECT_EQ(c.status, 0) << arg;
        EXPECT_EQ(c.out, asked({"--help"}).out) << arg;
    }
}

TEST(CommandLine, AnythingElseNamesTheWordAndIsOneLineOfUsageAndStatus2) {
    struct Case {
        std::vector<const char*> args;
        std::string refused;
    };
    // A word must match exactly, and a second word is refused even if it would be valid alone:
    // "--help --help" names the second one. Each row needs at least one word, as the failure
    // messages read args[0].
    const Case wrong[] = {
        {{"-v"}, "-v"}, {{"--Help"}, "--Help"}, {{"--versionx"}, "--versionx"}, {{""}, ""}, {{"--"}, "--"},
        {{"--help=yes"}, "--help=yes"}, {{"--help", "--help"}, "--help"}, {{"--version", "x"}, "x"},
        {{"x", "--help"}, "x"}, {{"-h", "y"}, "y"},
    };
    for (const Case& w : wrong) {
        const CommandLine c = asked(w.args);
        EXPECT_FALSE(c.start) << w.args[0];
        EXPECT_EQ(c.status, 2) << w.args[0];
        EXPECT_EQ(c.out, "") << w.args[0];
        // Stops the test on null, since comparing a null pointer with a std::string below would be
        // undefined.
        ASSERT_NE(c.refused, nullptr) << w.args[0];
        EXPECT_EQ(c.refused, w.refused);
        // The refused word is reported only through refused; the usage line is the same for every
        // case.
        EXPECT_EQ(c.err, "usage: orbitry [--help | --version]\n") << w.args[0];
    }
}

}  // namespace

// Each calculator's fields are declared once (cli/calculators.cpp), with the
// options every calculator takes (cli/usage.cpp); what tells a person about
// them is checked against that declaration: --help, the manual page's
// SYNOPSIS (one option a line) and its section for each calculator, the
// completion, and the option tables of the command line's documentation.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calculators.hpp"
#include "complete.hpp"
#include "run.hpp"
#include "cli_run.hpp"

namespace cli = orbitry::cli;
using orbitry::test::lines_of;
using orbitry::test::run_cli;

namespace {

using Names = std::set<std::string>;

std::string source_file(const std::string& path) {
    std::ifstream in(std::string(ORBITRY_TEST_FIXTURES) + "/../../" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Names fields_of(const cli::Calculator& c) {
    Names names;
    for (const cli::Option& o : c.options) names.insert(std::string(o.name));
    return names;
}

Names commons() {
    Names names;
    for (const cli::Option& o : cli::common_options()) names.insert(std::string(o.name));
    return names;
}

Names both(Names a, const Names& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The option names in text, written --name (or, in roff, \-\-name).
Names options_in(const std::string& text, bool roff = false) {
    const std::regex option(roff ? R"(\\-\\-([a-z][a-z\\-]*[a-z]))" : R"(--([a-z][a-z-]*[a-z]))");
    Names names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1];
        if (roff) name = std::regex_replace(name, std::regex(R"(\\-)"), "-");
        names.insert(name);
    }
    return names;
}

// The roff of an option's SYNOPSIS line: "    [\fB\-\-name\fR \fIV\fR]".
std::string synopsis_line(const cli::Option& o) {
    std::string name = std::regex_replace(std::string(o.name), std::regex("-"), "\\-");
    std::string line = "\\fB\\-\\-" + name + "\\fR";
    if (!o.value.empty()) line.append(" \\fI").append(o.value).append("\\fR");
    return "    " + (o.required ? line : "[" + line + "]");
}

// The lines after the one that is head, up to the next that is not indented.
std::vector<std::string> block_after(const std::string& text, const std::string& head) {
    const std::vector<std::string> lines = lines_of(text);
    std::vector<std::string> block;
    bool in = false;
    for (const std::string& l : lines) {
        if (in && l.rfind("    ", 0) != 0) break;
        if (in) block.push_back(l);
        if (l.rfind(head, 0) == 0) in = true;
    }
    return block;
}

// The text of a manual section, from its heading to the next.
std::string section(const std::string& text, const std::string& heading) {
    const std::size_t at = text.find(heading + "\n");
    if (at == std::string::npos) return {};
    const std::size_t end = text.find("\n.S", at + heading.size());
    return text.substr(at, end - at);
}

}  // namespace

TEST(Declaration, HelpNamesEveryOptionAndNoOther) {
    for (const cli::Calculator& c : cli::calculators()) {
        const auto r = run_cli({std::string(c.name), "--help"});
        EXPECT_EQ(options_in(r.out), both(fields_of(c), both(commons(), {"help"}))) << c.name;
    }
}

TEST(Declaration, ManualSynopsisIsOneOptionALine) {
    const std::string manual = source_file("man/orbitry.6");
    ASSERT_FALSE(manual.empty());
    for (const cli::Calculator& c : cli::calculators()) {
        std::vector<std::string> wanted;
        for (const cli::Option& o : c.options) wanted.push_back(synopsis_line(o));
        EXPECT_EQ(block_after(manual, "\\fBorbitry " + std::string(c.name) + "\\fR"), wanted) << c.name;
    }
    std::vector<std::string> wanted;
    for (const cli::Option& o : cli::common_options()) {
        if (o.name != "input") wanted.push_back(synopsis_line(o));
    }
    EXPECT_EQ(block_after(manual, "\\fBorbitry\\fR \\fIcalculator\\fR"), wanted);
}

TEST(Declaration, ManualSectionsNameEveryField) {
    const std::string manual = source_file("man/orbitry.6");
    for (const cli::Calculator& c : cli::calculators()) {
        const std::string text = section(manual, ".SS orbitry " + std::string(c.name));
        ASSERT_FALSE(text.empty()) << c.name;
        // Every field, and besides them only the options every calculator
        // takes (in the examples).
        Names named = options_in(text, true);
        for (const std::string& common : commons()) named.erase(common);
        EXPECT_EQ(named, fields_of(c)) << c.name;
    }
    EXPECT_EQ(options_in(section(manual, ".SS Options of every calculator"), true), both(commons(), {"help"}));
}

TEST(Declaration, CompletionOffersEveryOption) {
    for (const cli::Calculator& c : cli::calculators()) {
        cli::StringSink out;
        const std::string line = "orbitry " + std::string(c.name) + " ";
        const std::string_view args[] = {line};
        ASSERT_TRUE(cli::complete(args, out));
        EXPECT_EQ(options_in(out.text()), both(fields_of(c), both(commons(), {"help"}))) << c.name;
    }
    // The script asks the program and names no option of its own.
    const std::string script = source_file("packaging/orbitry.bash-completion");
    ASSERT_FALSE(script.empty());
    for (const cli::Calculator& c : cli::calculators()) {
        for (const std::string& name : both(fields_of(c), commons()))
            EXPECT_EQ(script.find("--" + name), std::string::npos) << name;
    }
}

// The tables of docs/command-line.md: a row for each option, "| `--name V` |
// what it answers | needed |", in the declaration's order and words.
TEST(Declaration, DocumentationTablesAreTheDeclaration) {
    const std::string page = source_file("docs/command-line.md");
    ASSERT_FALSE(page.empty());
    auto rows_under = [&](const std::string& heading) {
        std::vector<std::string> rows;
        const std::size_t at = page.find("\n" + heading + "\n");
        if (at == std::string::npos) return rows;
        const std::size_t end = page.find("\n#", at + 1);
        for (const std::string& line : lines_of(page.substr(at, end - at))) {
            if (line.rfind("| `--", 0) == 0) rows.push_back(line);
        }
        return rows;
    };
    auto row = [](const cli::Option& o) {
        std::string name = "--" + std::string(o.name);
        if (!o.value.empty()) name.append(" ").append(o.value);
        std::string help = std::regex_replace(cli::option_help(o), std::regex(R"(\|)"), "\\|");
        return "| `" + name + "` | " + help + " |";
    };
    for (const cli::Calculator& c : cli::calculators()) {
        std::vector<std::string> wanted;
        for (const cli::Option& o : c.options) wanted.push_back(row(o) + (o.required ? " yes |" : " no |"));
        EXPECT_EQ(rows_under("### orbitry " + std::string(c.name)), wanted) << c.name;
    }
    std::vector<std::string> wanted;
    for (const cli::Option& o : cli::common_options()) wanted.push_back(row(o));
    EXPECT_EQ(rows_under("### Options of every calculator"), wanted);
}

// The options every calculator takes, and the usage --help prints, made
// from the calculators' fields and those options.
#include <array>

#include "lists.hpp"
#include "run.hpp"

namespace orbitry::cli {

namespace {

// Holds the table of shared options and builds the help texts from it. A calculator's usage passes
// each option through synopsis_word and append_wrapped for the synopsis, then through option_line
// for its help; the list usage wraps its names the same way. The table is read by position as well
// as in order, so its entries must stay in step with kFormat, kInput and the other index
// constants.
constexpr std::array<Option, kCommons> kCommonOptions = {{
    {"format", "F", "text: the window's rows (one case); csv (a sheet), json", false, Takes::word, {},
     "text|csv|json"},
    {"input", "FILE", "a sheet: CSV, its header naming the fields, one case a row (-: standard input)",
     false, Takes::file},
    {"keep-going", "", "report a bad row of a sheet and go on (status 1)", false, Takes::flag},
    {"quiet", "", "leave out the note of the sheet's own columns, carried as they are", false,
     Takes::flag},
    {"delimiter", "D", "what separates the cells of a sheet and of csv: , ; or tab", false, Takes::word,
     {}, ",|;|tab"},
    {"columns", "A,B", "the figures to write (csv, json), by their names in the header", false,
     Takes::names},
    {"values", "", "plain values only, without the NAME_text columns (csv, json)", false, Takes::flag},
    {"input-encoding", "E", "the sheet's text: utf-8, or latin1 (converted to UTF-8)", false, Takes::word,
     {}, "utf-8|latin1"},
}};

constexpr std::array<std::string_view, 6> kSubcommands = {"distance", "tax", "defense", "ship", "list", "help"};

// Words wrapped after head so that no line passes 79 columns.
void append_wrapped(std::string& out, std::string_view head, std::span<const std::string> words,
                    std::size_t indent) {
    // The head counts towards the first line's width, so it must hold its own trailing space: none
    // is added before the first word.
    std::size_t col = head.size();
    out.append(head);
    bool first = true;
    for (const std::string& w : words) {
        // The 1 is the joining space: at column 70 a word of 8 letters ends at 79 and stays, one
        // of 9 moves down. A first word is never moved, however long.
        if (!first && col + 1 + w.size() > 79) {
            out.push_back('\n');
            out.append(indent, ' ');
            col = indent;
        } else if (!first) {
            out.push_back(' ');
            ++col;
        }
        out.append(w);
        col += w.size();
        first = false;
    }
    out.push_back('\n');
}

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        // Without another space, find gives npos and min turns it into the text's end, so the last
        // word is taken too.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        // Skips the empty pieces that leading or repeated spaces would give.
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// An optional flag gives "[--quiet]", an option with a value "[--format F]". Name and value form
// one word, so wrapping never parts them.
std::string synopsis_word(const Option& o) {
    std::string w = "--" + std::string(o.name);
    if (!o.value.empty()) w.append(" ").append(o.value);
    return o.required ? w : "[" + w + "]";
}

// "  --name V      what it answers", the text wrapped at column 24.
void option_line(std::string& out, const Option& o) {
    std::string name = "--" + std::string(o.name);
    if (!o.value.empty()) name.append(" ").append(o.value);
    std::string head = "  " + name;
    // "  --format F" has 12 characters and gets 12 spaces. A head of 24 or more would leave no
    // gap, so its help starts on the next line.
    if (head.size() < 24) head.append(24 - head.size(), ' ');
    else head.append("\n").append(24, ' ');
    append_wrapped(out, head, words_of(option_help(o)), 24);
}

}  // namespace

std::span<const Option> common_options() { return kCommonOptions; }

bool only_for_sheets(int common) {
    return common == kInput || common == kKeepGoing || common == kQuiet || common == kInputEncoding;
}

std::span<const std::string_view> subcommand_names() { return kSubcommands; }

std::string usage_of(const Calculator& c) {
    std::string out;
    std::vector<std::string> words;
    for (const Option& o : c.options) words.push_back(synopsis_word(o));
    // The one-case form shows just the common options that only_for_sheets turns down; a new
    // common option has to be placed in both.
    for (int k : {kFormat, kDelimiter, kColumns, kValues}) words.push_back(synopsis_word(kCommonOptions[k]));
    const std::string head = "usage: orbitry " + std::string(c.name) + " ";
    append_wrapped(out, head, words, head.size());
    words.clear();
    // The sheet form is chosen by giving --input, so it stands here without the brackets its
    // optional entry would get.
    for (const Option& o : kCommonOptions) words.push_back(o.name == "input" ? "--input FILE|-" : synopsis_word(o));
    const std::string second = "       orbitry " + std::string(c.name) + " ";
    append_wrapped(out, second, words, second.size());
    out.append("\nThe figures of ").append(c.title).append(" as its result window shows them.\n\n");
    for (const Option& o : c.options) option_line(out, o);
    for (const Option& o : kCommonOptions) option_line(out, o);
    out.append("  -h, --help            this usage\n");
    out.append(
        "\nNumbers are read as the screen's prompts read them (E or D exponents, type\n"
        "letters, &H and &O); a list choice is its item number or its text; a yes or\n"
        "no in a sheet is y, yes, true, 1 or n, no, false, 0. A sheet's header may\n"
        "write a field as base-beam-tech, base_beam_tech or BaseBeamTech. The manual:\n"
        "man 6 orbitry\n");
    return out;
}

std::string list_usage() {
    std::vector<std::string> words;
    // The bar is part of each word, so a line may end with it but never start with it.
    for (std::string_view name : list_names())
        words.push_back(name == "hulls" ? "hulls RACE |" : std::string(name) + " |");
    // Two pops take the " |" off the last name; list_names() must not be empty, as back() needs an
    // element.
    words.back().pop_back();
    words.back().pop_back();
    std::string out;
    append_wrapped(out, "usage: orbitry list ", words, 20);
    out.append("                    [--format text|csv|json]\n");
    out.append("\nThe choices of a list the screens show, as \"N text\" lines (csv: item,text;\n"
               "json: one object a line): a choice is given to the calculators by its\n"
               "number N or its text.\n");
    return out;
}

}  // namespace orbitry::cli

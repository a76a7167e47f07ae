// The subcommands: their arguments read, one case answered, the lists, and
// the refusals that name what they refuse and where the help is.
#include "cli.hpp"

#include <string>
#include <vector>

#include "complete.hpp"
#include "lists.hpp"
#include "names.hpp"
#include "resultrows.hpp"
#include "run.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace orbitry::cli {

// Builds the complete line first and hands it to the error sink in one write. The result of that
// write is not looked at, so callers settle the exit status themselves.
void Run::say(std::string_view text) {
    std::string line = "orbitry ";
    line.append(sub_).append(": ").append(text).push_back('\n');
    s_.err.write(line);
}

// Returns status 2, so a caller can report and leave in one statement. This also converts to the
// std::optional<int> of the read_ methods, where a value means stop with this status.
int Run::usage_error(std::string_view text) {
    say(std::string(text) + " (orbitry " + std::string(sub_) + " --help)");
    return 2;
}

// The text goes through an OutputBuffer, and the flush decides the status: 0 when it succeeds,
// otherwise what write_failed returns.
int Run::print(std::string_view text) {
    OutputBuffer out(s_.out);
    out.add_row(text);
    return out.flush() ? 0 : write_failed(out);
}

// Status 1 sets a failed write apart from the 2 that usage errors and refused answers give.
int Run::write_failed(const OutputBuffer& out) {
    say("cannot write to standard output: " + error_text(out.error()));
    return 1;
}

namespace {

bool is_help(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Whether an argument is written as an option ("--name"), not a value.
bool looks_like_option(std::string_view arg) { return arg.size() > 2 && arg.substr(0, 2) == "--"; }

// The option a name stands for: a field of the case, then the common ones
// after them; -1 for none.
int option_index(const Calculator& c, std::string_view name) {
    // The result numbers both groups in one sequence, the same one that given uses. With 5
    // calculator options, the common option at index 2 comes back as 7. A calculator's own option
    // wins over a common one of the same name.
    for (std::size_t o = 0; o < c.options.size(); ++o) {
        if (c.options[o].name == name) return static_cast<int>(o);
    }
    const std::span<const Option> common = common_options();
    for (std::size_t o = 0; o < common.size(); ++o) {
        if (common[o].name == name) return static_cast<int>(c.options.size() + o);
    }
    return -1;
}

// One of the words of a "a|b|c" list, or -1.
int word_index(std::string_view words, std::string_view word) {
    int n = 0;
    // The <= lets the last word be read, since no separator follows it. For "text|csv|json", at is
    // 0, 5 and 9, then 14, which is past the size of 13 and ends the loop. Callers turn the
    // position into a value, so the order of words in the list matters.
    for (std::size_t at = 0; at <= words.size(); ++n) {
        const std::size_t end = std::min(words.find('|', at), words.size());
        if (words.substr(at, end - at) == word) return n;
        at = end + 1;
    }
    return -1;
}

}  // namespace

std::optional<int> Run::read_arguments(const Calculator& c, std::span<const std::string_view> args,
                                       std::vector<std::optional<std::string_view>>& given) {
    // One slot for each option, in the order of option_index. An empty slot means not given, which
    // differs from a given but empty value such as "--name=".
    given.assign(c.options.size() + kCommons, std::nullopt);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!looks_like_option(arg)) return usage_error("unexpected argument " + CaseReader::quoted(arg));
        std::string_view name = arg.substr(2);
        std::optional<std::string_view> value;
        // The split is at the first '=', so "--name=a=b" has the name "name" and the value "a=b".
        if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const std::string dashed = "--" + std::string(name);
        const int k = option_index(c, name);
        if (k < 0) return usage_error("unknown option " + CaseReader::quoted(dashed));
        const Option& o = k < static_cast<int>(c.options.size())
                              ? c.options[static_cast<std::size_t>(k)]
                              : common_options()[static_cast<std::size_t>(k) - c.options.size()];
        // An option with no value text in its table entry is a switch, and "--switch=x" is
        // refused.
        if (o.value.empty()) {
            if (value) return usage_error(dashed + " takes no value");
            value = "y";  // a switch is the answer "y"
        } else if (!value) {
            if (i + 1 >= args.size()) return usage_error(dashed + " needs a value");
            // A following word that starts with "--" is taken for a forgotten value. A negative
            // number such as "-5" still passes, and a value that does start with "--" can be
            // written as "--name=--value".
            if (looks_like_option(args[i + 1]))
                return usage_error(dashed + " needs a value before " + CaseReader::quoted(args[i + 1]));
            // Steps i past the value, so that the loop does not meet it again as an argument of
            // its own.
            value = args[++i];
        }
        auto& slot = given[static_cast<std::size_t>(k)];
        // A repeat is refused even when both values are equal, so neither silently replaces the
        // other.
        if (slot) return usage_error(dashed + " is given twice");
        slot = value;
    }
    return std::nullopt;
}

std::optional<int> Run::read_columns(const Calculator& c, std::string_view names, Layout& layout) {
    std::vector<std::string> all;
    // The CSV writer's own header supplies the known column names, which serve for the "did you
    // mean" suggestion. The views in header point into all[0], so that string must stay unchanged
    // while they are in use.
    CaseWriter(Format::csv, c.fields).header(all.emplace_back());
    std::vector<std::string_view> header;
    // The split counts on the header ending in a line break: without one, end would be npos and
    // end + 1 would wrap round to 0.
    for (std::size_t at = 0; at < all[0].size();) {
        const std::size_t end = all[0].find_first_of(",\n", at);
        header.push_back(std::string_view(all[0]).substr(at, end - at));
        at = end + 1;
    }
    for (std::size_t at = 0; at <= names.size();) {
        const std::size_t end = std::min(names.find(',', at), names.size());
        const std::string_view name = names.substr(at, end - at);
        const std::optional<Column> column = column_named(c.fields, name);
        if (!column) {
            std::string why = "--columns: " + CaseReader::quoted(name) + " is not a figure of " + std::string(c.name);
            if (const auto near = nearest(name, header)) why.append(": did you mean ").append(*near).append("?");
            return usage_error(why);
        }
        // With --values, a text column that is named is left out without a message, though a name
        // that is unknown is still refused above. This reads layout.values, so the caller has to
        // set it first.
        if (!(layout.values && column->text_column)) layout.chosen.push_back(*column);
        at = end + 1;
    }
    return std::nullopt;
}

std::optional<int> Run::read_settings(const Calculator& c,
                                      const std::vector<std::optional<std::string_view>>& given,
                                      Settings& settings) {
    // Common options sit after the calculator's own in given, hence the offset by
    // c.options.size().
    const auto common = [&](int k) { return given[c.options.size() + static_cast<std::size_t>(k)]; };
    settings.answers.assign(given.begin(), given.begin() + static_cast<long>(c.options.size()));
    settings.input = common(kInput);
    // The default depends on --input, so it is set before --format is looked at and may replace
    // it.
    settings.format = settings.input ? Format::csv : Format::text;
    if (const auto f = common(kFormat)) {
        const int n = word_index(common_options()[kFormat].list, *f);
        if (n < 0) return usage_error("--format " + CaseReader::quoted(*f) + ": text, csv or json");
        // The position in the option's word list becomes the Format directly, so the list and the
        // enumerators must keep the same order.
        settings.format = static_cast<Format>(n);
    }
    if (const auto d = common(kDelimiter)) {
        const int n = word_index(common_options()[kDelimiter].list, *d);
        if (n < 0) return usage_error("--delimiter " + CaseReader::quoted(*d) + ": , ; or tab");
        // The position picks the character: 0 is the comma, 1 the semicolon, 2 the tab. Reordering
        // the option's list means reordering this string too.
        settings.layout.separator = ",;\t"[n];
    }
    if (const auto e = common(kInputEncoding)) {
        const int n = word_index(common_options()[kInputEncoding].list, *e);
        if (n < 0) return usage_error("--input-encoding " + CaseReader::quoted(*e) + ": utf-8 or latin1");
        settings.latin1 = n == 1;
    }
    settings.keep_going = common(kKeepGoing).has_value();
    settings.quiet = common(kQuiet).has_value();
    // Must come before read_columns, which consults it to drop text columns.
    settings.layout.values = common(kValues).has_value();
    // Text is also the default without --input, so a single case with --columns but no --format is
    // refused here.
    if (settings.format == Format::text) {
        for (int k : {kColumns, kValues}) {
            if (common(k))
                return usage_error("--" + std::string(common_options()[k].name) +
                                   " with --format text: the window's rows have no columns");
        }
    }
    if (const auto names = common(kColumns)) {
        if (const auto refused = read_columns(c, *names, settings.layout)) return refused;
    }
    for (int k = 0; k < kCommons; ++k) {
        if (!settings.input && only_for_sheets(k) && k != kInput && common(k))
            return usage_error("--" + std::string(common_options()[k].name) + " without --input: it is for sheets");
    }
    // The condition on settings.input keeps the loop from running for a single case. A sheet takes
    // its answers from its columns, so the first field option given beside it is refused.
    for (std::size_t o = 0; settings.input && o < c.options.size(); ++o) {
        if (given[o])
            return usage_error("--" + std::string(c.options[o].name) +
                               " with --input: the sheet's columns give the answers");
    }
    return std::nullopt;
}

int Run::calculator(const Calculator& c, std::span<const std::string_view> args) {
    // Looked for before anything is parsed, so "--help" wins wherever it stands, even after an
    // unknown option or where a value is expected.
    for (std::string_view a : args) {
        if (is_help(a)) return print(usage_of(c));
    }
    std::vector<std::optional<std::string_view>> given;
    if (const auto refused = read_arguments(c, args, given)) return *refused;
    Settings settings;
    // Needs the slots filled from the complete argument list, because defaults and conflicts
    // depend on options that may come later in the line.
    if (const auto refused = read_settings(c, given, settings)) return *refused;
    if (settings.input) return sheet(c, settings);
    return one_case(c, settings);
}

int Run::one_case(const Calculator& c, const Settings& settings) {
    calc::ResultRows rows(c.fields);
    if (const std::optional<Refusal> refused = c.compute(settings.answers, rows)) {
        const std::string dashed = "--" + std::string(c.options[static_cast<std::size_t>(refused->option)].name);
        // An answer that was given but refused gets the bare message; a missing one goes through
        // usage_error, which adds the pointer to the help. Both end with status 2.
        if (!refused->missing) {
            say(dashed + ": " + refused->message);
            return 2;
        }
        return usage_error(dashed + " is missing" + (refused->message.empty() ? "" : " (" + refused->message + ")"));
    }
    // The output is gathered in text and printed at the end, so a refused case leaves standard
    // output empty.
    CaseWriter writer(settings.format, c.fields, {}, settings.layout);
    std::string text;
    writer.header(text);
    writer.write(text, {}, rows);
    return print(text);
}

int Run::list(std::span<const std::string_view> args) {
    std::vector<std::string_view> rest;
    std::optional<std::string_view> format;
    // Unlike read_arguments, this loop accepts plain words, which name the list and what narrows
    // it. Arguments are judged from left to right, so an unknown option ahead of "--help" is
    // reported instead of the usage.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (is_help(a)) return print(list_usage());
        std::optional<std::string_view> value;
        if (a.substr(0, 9) == "--format=") value = a.substr(9);
        else if (a == "--format" && i + 1 < args.size()) value = args[++i];
        else if (a == "--format") return usage_error("--format needs a value");
        else if (looks_like_option(a)) return usage_error("unknown option " + CaseReader::quoted(a));
        if (value && format) return usage_error("--format is given twice");
        if (value) format = value;
        else rest.push_back(a);
    }
    // Without --format, n stays 0, the first word of the format list.
    int n = 0;
    if (format && (n = word_index(common_options()[kFormat].list, *format)) < 0)
        return usage_error("--format " + CaseReader::quoted(*format) + ": text, csv or json");
    if (rest.empty()) return usage_error("which list?");
    std::string out, why;
    // The first word names the list and the remaining ones are passed on as its arguments. On
    // failure, why holds the text to report.
    if (!list_lines(rest[0], std::span(rest).subspan(1), static_cast<Format>(n), out, why))
        return usage_error(why);
    return print(out);
}

namespace {

// A word that names no subcommand: the subcommands, and the nearest.
int unknown_subcommand(std::string_view word, Streams s) {
    std::string line = "orbitry: no command " + CaseReader::quoted(word);
    if (const auto near = nearest(word, subcommand_names())) line.append(" (did you mean ").append(*near).append("?)");
    line.append("; the commands: ");
    // The comma is left out after "help", so the sentence reads properly as long as "help" is the
    // last name.
    for (std::string_view name : subcommand_names()) line.append(name).append(name == "help" ? "" : ", ");
    line.append(" (orbitry --help)\n");
    s.err.write(line);
    return 2;
}

int run_subcommand(std::string_view sub, std::span<const std::string_view> args, Streams s) {
    if (sub == "list") return Run(sub, s).list(args);
    if (sub == "help") {
        // help COMMAND: that command's usage.
        if (args.size() == 1 && args[0] == "list") return Run(args[0], s).print(list_usage());
        // Run is given the command asked about, not "help", so a failed write is reported under
        // that command's name.
        if (const Calculator* c = args.size() == 1 ? find_calculator(args[0]) : nullptr)
            return Run(args[0], s).print(usage_of(*c));
        if (args.size() == 1) return unknown_subcommand(args[0], s);
        return Run(sub, s).usage_error("help takes one command, not " + std::to_string(args.size()));
    }
    // Completion reports failure by status alone, without a message on the error stream.
    if (sub == kCompleteCommand) return complete(args, s.out) ? 0 : 1;
    if (const Calculator* c = find_calculator(sub)) return Run(sub, s).calculator(*c, args);
    return unknown_subcommand(sub, s);
}

}  // namespace

bool is_subcommand(int argc, const char* const* argv) {
    if (argc < 2) return false;
    const std::string_view sub = argv[1];
    // "help" alone is the program's own --help; any other word is a command.
    if (sub == "help") return argc > 2;
    // Unknown words count too, so that run can refuse them with a suggestion. An empty word or one
    // starting with '-' does not.
    return !sub.empty() && sub[0] != '-';
}

int run(int argc, const char* const* argv, Streams streams) {
    // Needs argc of at least 2, which is_subcommand has checked when it returns true. The views
    // point into argv, so argv must outlive the call.
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    return run_subcommand(argv[1], args, streams);
}

int run_process(int argc, const char* const* argv) {
#ifdef _WIN32
    // Sheets are read as they are, line ends and all.
    _setmode(0, _O_BINARY);
#endif
    // Streams holds references, so these three objects have to live until run returns.
    FdSource in(0);
    FdSink out(1);
    FdSink err(2);
    return run(argc, argv, Streams{in, out, err});
}

}  // namespace orbitry::cli

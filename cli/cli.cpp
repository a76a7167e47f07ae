// The subcommands: their arguments, one case answered, a sheet streamed row
// by row, the lists, and the usage of each.
#include "cli.hpp"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "resultrows.hpp"
#include "calculators.hpp"
#include "csv.hpp"
#include "format.hpp"
#include "lists.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace orbitry::cli {

namespace {

// Shown in both usage lines. Run::calculator compares the words on its own, so a format added here
// must be added there too.
constexpr std::string_view kFormats = "text|csv|json";

// --- usage ------------------------------------------------------------------

// Words wrapped after "usage: " so that no line passes 79 columns.
void append_wrapped(std::string& out, std::string_view head, const std::vector<std::string>& words) {
    // The head ends in a space, so its length is both the column of the first word and the indent
    // of the lines that follow: "usage: orbitry tax " gives 19.
    const std::size_t indent = head.size();
    std::size_t col = head.size();
    out.append(head);
    bool first = true;
    for (const std::string& w : words) {
        // The 1 is the space before the word: at column 70 a word of 8 makes 79 and stays, one of
        // 9 starts a new line. The first word is never moved, and words are not split.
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

// Builds the help from c.options, so an option added to the table appears in both the synopsis and
// the list below it. Options that are not required stand in brackets, and an empty value marks a
// switch, shown without a value word.
std::string usage_of(const Calculator& c) {
    std::string out;
    std::vector<std::string> words;
    for (const Option& o : c.options) {
        std::string w = "--" + std::string(o.name);
        if (!o.value.empty()) w.append(" ").append(o.value);
        words.push_back(o.required ? w : "[" + w + "]");
    }
    words.push_back("[--format " + std::string(kFormats) + "]");
    const std::string head = "usage: orbitry " + std::string(c.name) + " ";
    append_wrapped(out, head, words);
    append_wrapped(out, "       orbitry " + std::string(c.name) + " ",
                   {"--input FILE|-", "[--keep-going]", "[--format " + std::string(kFormats) + "]"});
    out.append("\nThe figures of ").append(c.title).append(" as its result window shows them.\n\n");
    // Starts each help text at column 24: two spaces, then the name padded to 22. A name of 22
    // characters or more keeps its line to itself and the help begins on the next one. An empty
    // name continues the help of the line above.
    auto option_line = [&](std::string name, std::string_view help) {
        if (name.size() < 22) name.append(22 - name.size(), ' ');
        else name.append("\n").append(24, ' ');
        out.append("  ").append(name).append(help).push_back('\n');
    };
    for (const Option& o : c.options) {
        std::string name = "--" + std::string(o.name);
        if (!o.value.empty()) name.append(" ").append(o.value);
        option_line(name, o.help);
    }
    option_line("--format F", "text: the window's rows (one case); csv (a sheet), json");
    option_line("--input FILE", "a sheet: CSV, its header naming the options without");
    option_line("", "their dashes, one case a row (-: standard input)");
    option_line("--keep-going", "report a bad row of a sheet and go on (status 1)");
    out.append(
        "\nNumbers are read as the screen's prompts read them (E or D exponents, type\n"
        "letters, &H and &O); a list choice is its item number or its text. The\n"
        "manual: man 6 orbitry\n");
    return out;
}

std::string list_usage() {
    return "usage: orbitry list races | hulls RACE | tech-levels | beam-choices |\n"
           "                    torpedo-choices | governments | native-races\n"
           "\nThe choices of a list the screens show, as \"N text\" lines: a choice is\n"
           "given to the calculators by its number N or its text.\n";
}

// --- running ----------------------------------------------------------------

class Run {
public:
    // Holds a view of sub and references to the streams, so both must outlive the Run.
    Run(std::string_view sub, Streams s) : sub_(sub), s_(s) {}

    // One line on standard error: "orbitry SUB: text".
    void say(std::string_view text) {
        std::string line = "orbitry ";
        line.append(sub_).append(": ").append(text).push_back('\n');
        s_.err.write(line);
    }
    // Returns the status as well, so a caller can report and leave in one statement.
    int usage_error(std::string_view text) {
        say(std::string(text) + " (orbitry " + std::string(sub_) + " --help)");
        return 2;
    }
    // Writes text to standard output; 1 and a message when it cannot.
    int print(std::string_view text) {
        OutputBuffer out(s_.out);
        out.add_row(text);
        return out.flush() ? 0 : write_failed(out);
    }
    int write_failed(const OutputBuffer& out) {
        say("cannot write to standard output: " + error_text(out.error()));
        return 1;
    }

    int list(int argc, const char* const* argv);
    int calculator(const Calculator& c, int argc, const char* const* argv);

private:
    int one_case(const Calculator& c, const std::vector<std::optional<std::string_view>>& answers,
                 Format format);
    int sheet(const Calculator& c, std::string_view input, Format format, bool keep_going);
    std::string where_in_sheet(std::size_t row, std::optional<std::size_t> column,
                               std::string_view column_name) const;

    std::string_view sub_;
    Streams s_;
    // Set by sheet() before where_in_sheet() is used, since each position it reports begins with
    // this name.
    std::string sheet_name_;
};

int Run::list(int argc, const char* const* argv) {
    // The arguments start after the program and the subcommand. argc must be at least 2, which
    // is_subcommand has checked, or the range would run backwards.
    std::vector<std::string_view> args(argv + 2, argv + argc);
    for (std::string_view a : args) {
        if (a == "--help") return print(list_usage());
    }
    if (args.empty()) return usage_error("which list?");
    std::string out, why;
    // The first argument names the list and the rest belong to it, such as the race that hulls
    // needs.
    if (!list_lines(args[0], std::span(args).subspan(1), out, why)) return usage_error(why);
    return print(out);
}

int Run::calculator(const Calculator& c, int argc, const char* const* argv) {
    // One slot per option, in the order of c.options; the same index ties an option to its answer
    // and to Refusal::option. An empty slot means the option was not given, which differs from the
    // empty text that --name= leaves.
    std::vector<std::optional<std::string_view>> answers(c.options.size());
    std::optional<Format> format;
    std::optional<std::string_view> input;
    bool keep_going = false;
    // A pass of its own, so that --help wins even when a bad argument stands before it. It looks
    // at every argument, those in the place of a value included.
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") return print(usage_of(c));
    }
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // At least one character must follow the dashes, so "--", "-x" and bare words end here. A
        // value given as a separate word does not reach this test, because takes_value has stepped
        // over it.
        if (arg.size() < 3 || arg.substr(0, 2) != "--")
            return usage_error("unexpected argument " + CaseReader::quoted(arg));
        std::string_view name = arg.substr(2);
        std::optional<std::string_view> value;
        // Only the first equals sign splits the argument: --name=a=b gives the value "a=b".
        if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const std::string dashed = "--" + std::string(name);
        // Uses the text after the equals sign, or else the next argument whatever it looks like,
        // leading dashes included. It advances the loop's own index, so the word taken is not
        // parsed again as an option.
        auto takes_value = [&]() -> bool {
            if (value) return true;
            if (i + 1 >= argc) return false;
            value = argv[++i];
            return true;
        };
        // This name, format and input are matched before the calculator's own options, so an entry
        // of c.options with one of these names could not be reached.
        if (name == "keep-going") {
            if (value) return usage_error(dashed + " takes no value");
            keep_going = true;
            continue;
        }
        if (name == "format" || name == "input") {
            if (!takes_value()) return usage_error(dashed + " needs a value");
            if (name == "input") {
                if (input) return usage_error(dashed + " is given twice");
                input = value;
                continue;
            }
            if (format) return usage_error(dashed + " is given twice");
            if (*value == "text") format = Format::text;
            else if (*value == "csv") format = Format::csv;
            else if (*value == "json") format = Format::json;
            else return usage_error(dashed + " " + CaseReader::quoted(*value) + ": text, csv or json");
            continue;
        }
        int option = -1;
        for (std::size_t o = 0; o < c.options.size(); ++o) {
            if (c.options[o].name == name) option = static_cast<int>(o);
        }
        if (option < 0) return usage_error("unknown option " + CaseReader::quoted(dashed));
        const Option& named = c.options[static_cast<std::size_t>(option)];
        if (named.value.empty()) {
            if (value) return usage_error(dashed + " takes no value");
            value = "y";  // a switch is the answer "y"
        } else if (!takes_value()) {
            return usage_error(dashed + " needs a value");
        }
        auto& answer = answers[static_cast<std::size_t>(option)];
        if (answer) return usage_error(dashed + " is given twice");
        answer = value;
    }
    // The format stays unset until here because its default depends on the mode: csv for a sheet,
    // text for one case.
    if (input) {
        for (std::size_t o = 0; o < answers.size(); ++o) {
            if (answers[o])
                return usage_error("--" + std::string(c.options[o].name) +
                                   " with --input: the sheet's columns give the answers");
        }
        return sheet(c, *input, format.value_or(Format::csv), keep_going);
    }
    return one_case(c, answers, format.value_or(Format::text));
}

// Computes before it writes anything, so a refused case leaves standard output empty and returns
// 2. The refusal carries an index into c.options, from which the message takes the option's name.
int Run::one_case(const Calculator& c, const std::vector<std::optional<std::string_view>>& answers,
                  Format format) {
    calc::ResultRows rows(c.fields);
    if (const std::optional<Refusal> refused = c.compute(answers, rows)) {
        const std::string dashed = "--" + std::string(c.options[static_cast<std::size_t>(refused->option)].name);
        if (refused->missing) {
            say(dashed + " is missing" + (refused->message.empty() ? "" : " (" + refused->message + ")"));
        } else {
            say(dashed + ": " + refused->message);
        }
        return 2;
    }
    CaseWriter writer(format, c.fields);
    std::string text;
    writer.header(text);
    writer.write(text, {}, rows);
    return print(text);
}

std::string Run::where_in_sheet(std::size_t row, std::optional<std::size_t> column,
                                std::string_view column_name) const {
    // Columns come in counted from 0 and are shown from 1: row 3, column 1 and the name "race"
    // give "fleet.csv row 3, column 2 (race): ".
    std::string w = sheet_name_ + " row " + std::to_string(row);
    if (column) {
        w.append(", column ").append(std::to_string(*column + 1));
        if (!column_name.empty()) w.append(" (").append(column_name).append(")");
    }
    return w.append(": ");
}

int Run::sheet(const Calculator& c, std::string_view input, Format format, bool keep_going) {
    // Declared out here because source and the reader go on using them until the function returns.
    // They stay empty for standard input, where source remains the caller's stream.
    std::optional<InputFile> file;
    std::optional<FdSource> file_source;
    ByteSource* source = &s_.in;
    if (input == "-") {
        sheet_name_ = "standard input";
    } else {
        sheet_name_ = std::string(input);
        // A folder is refused alike everywhere: POSIX opens it and fails the
        // read, Windows refuses to open it at all.
        std::error_code ignored;
        // The error_code form does not throw. A path that cannot be examined gives false and goes
        // on to the open below, which reports the reason.
        if (std::filesystem::is_directory(sheet_name_, ignored)) {
            say("cannot read " + sheet_name_ + ": " + error_text(EISDIR));
            return 2;
        }
        file.emplace(sheet_name_);
        if (file->fd() < 0) {
            say("cannot open " + sheet_name_ + ": " + error_text(file->error()));
            return 2;
        }
        file_source.emplace(file->fd());
        source = &*file_source;
    }
    OutputBuffer out(s_.out);
    FlushingSource flushing(*source, out);
    CsvReader reader(flushing);
    // Flushes first, so the rows already answered come out ahead of the message. A failed read
    // ends the run with 2 even under --keep-going, since the reader does not read again after one.
    auto cannot_read = [&] {
        out.flush();
        say("cannot read " + sheet_name_ + ": " + error_text(reader.error()));
        return 2;
    };

    // The header: the options' columns, and the sheet's own, carried to the output.
    std::vector<std::optional<std::size_t>> column_of(c.options.size());
    std::vector<std::string> carried_names;
    std::vector<std::size_t> carried_columns;
    // Any fault in the header ends the run, whatever keep_going says, because no later row could
    // be matched to options without it.
    switch (reader.next()) {
        case CsvReader::Status::record: break;
        case CsvReader::Status::end:
            say(sheet_name_ + ": no header row");
            return 2;
        case CsvReader::Status::read_error: return cannot_read();
        case CsvReader::Status::malformed:
            // bad_field() counts from 1 and where_in_sheet() takes an index from 0, so a third
            // field goes in as 2 and is printed as column 3.
            say(where_in_sheet(1, reader.bad_field() - 1, {}) + std::string(reader.malformed_reason()));
            return 2;
        case CsvReader::Status::too_long:
            say(where_in_sheet(1, std::nullopt, {}) + "longer than " +
                std::to_string(CsvReader::kMaxRecord) + " bytes");
            return 2;
    }
    const std::size_t columns = reader.fields().size();
    {
        // The real writer needs the carried names this loop is still collecting, so one without
        // them is made just to ask which names are figures.
        CaseWriter probe(format, c.fields);
        for (std::size_t col = 0; col < columns; ++col) {
            const std::string_view name = reader.fields()[col];
            int option = -1;
            for (std::size_t o = 0; o < c.options.size(); ++o) {
                if (c.options[o].name == name) option = static_cast<int>(o);
            }
            bool twice = false;
            for (const std::string& n : carried_names) twice = twice || n == name;
            // Option names do not enter carried_names, so for them the test is whether the option
            // already has its column.
            if (option >= 0) twice = column_of[static_cast<std::size_t>(option)].has_value();
            if (twice) {
                say(where_in_sheet(1, col, {}) + CaseReader::quoted(name) + " names a column twice");
                return 2;
            }
            if (option >= 0) {
                column_of[static_cast<std::size_t>(option)] = col;
            } else if (probe.names_a_figure(name)) {
                say(where_in_sheet(1, col, {}) + CaseReader::quoted(name) +
                    " is the name of a figure of the output: rename the column");
                return 2;
            } else {
                // Copied into a string because the views from fields() do not outlast the next
                // call of reader.next().
                carried_names.emplace_back(name);
                carried_columns.push_back(col);
            }
        }
        // Without a required column each row would lack that answer, so the sheet is refused once,
        // before any output.
        for (std::size_t o = 0; o < c.options.size(); ++o) {
            if (c.options[o].required && !column_of[o]) {
                say(where_in_sheet(1, std::nullopt, {}) + "no column " + std::string(c.options[o].name));
                return 2;
            }
        }
    }
    CaseWriter writer(format, c.fields, carried_names);
    {
        std::string header;
        writer.header(header);
        out.add_row(header);
    }

    calc::ResultRows rows(c.fields, format == Format::text ? calc::ResultRows::Keep::rows
                                                          : calc::ResultRows::Keep::figures);
    // Both lists are reused from row to row. Their views point into the reader's buffer and hold
    // only until the next reader.next(), so a row must be written before another is read.
    std::vector<std::optional<std::string_view>> answers(c.options.size());
    std::vector<std::string_view> carried(carried_columns.size());
    bool bad = false;
    // Flushes so that the message follows the output of the rows before it, and remembers the
    // fault for the final status. The result tells the caller whether to go on; on false it
    // returns 2.
    auto bad_row = [&](const std::string& what) {
        out.flush();
        say(what);
        bad = true;
        return keep_going;
    };
    for (;;) {
        // Tested on each turn, so an output that can no longer be written ends the run instead of
        // the whole sheet being worked through.
        if (out.failed()) return write_failed(out);
        const CsvReader::Status status = reader.next();
        // The header was record 1, so the first row under it is 2. Records are counted, not lines:
        // a line break inside quotes adds nothing, while an empty line counts.
        const std::size_t row = reader.record();
        if (status == CsvReader::Status::end) break;
        if (status == CsvReader::Status::read_error) return cannot_read();
        if (status == CsvReader::Status::malformed) {
            if (!bad_row(where_in_sheet(row, reader.bad_field() - 1, {}) +
                         std::string(reader.malformed_reason())))
                return 2;
            continue;
        }
        if (status == CsvReader::Status::too_long) {
            if (!bad_row(where_in_sheet(row, std::nullopt, {}) + "longer than " +
                         std::to_string(CsvReader::kMaxRecord) + " bytes"))
                return 2;
            continue;
        }
        const auto fields = reader.fields();
        // Must precede the cell count, or an empty line in a sheet of several columns would be
        // reported as having 1 cell. In a sheet of one column, an empty cell is passed over the
        // same way.
        if (fields.size() == 1 && fields[0].empty()) continue;  // an empty line
        if (fields.size() != columns) {
            if (!bad_row(where_in_sheet(row, std::nullopt, {}) + std::to_string(fields.size()) +
                         " cells where the header has " + std::to_string(columns)))
                return 2;
            continue;
        }
        // The reset drops the answer of the row before. An empty cell counts as not given, just
        // like an option left off the command line.
        for (std::size_t o = 0; o < answers.size(); ++o) {
            answers[o].reset();
            if (column_of[o] && !fields[*column_of[o]].empty()) answers[o] = fields[*column_of[o]];
        }
        if (const std::optional<Refusal> refused = c.compute(answers, rows)) {
            const auto o = static_cast<std::size_t>(refused->option);
            const std::string_view name = c.options[o].name;
            std::string text;
            // An option the sheet has no column for is reported by name alone, as there is no cell
            // to point at; otherwise the message gives the cell's column.
            if (!column_of[o]) {
                text = where_in_sheet(row, std::nullopt, {}) + "no column " + std::string(name);
            } else {
                text = where_in_sheet(row, column_of[o], name) +
                       (refused->missing ? "no value" : refused->message);
            }
            if (refused->missing && !refused->message.empty()) text.append(" (" + refused->message + ")");
            if (!bad_row(text)) return 2;
            continue;
        }
        for (std::size_t k = 0; k < carried.size(); ++k) carried[k] = fields[carried_columns[k]];
        // The row is written straight into the output buffer: most() sizes the room that
        // begin_row() is asked for, and write() returns the end that end_row() takes.
        out.end_row(writer.write(out.begin_row(writer.most(carried, rows)), carried, rows));
    }
    // Rows may still be waiting in the buffer, so success is known only after this flush. Status 1
    // for bad rows is reached only with keep_going, as bad_row() otherwise led to 2.
    if (!out.flush()) return write_failed(out);
    return bad ? 1 : 0;
}

}  // namespace

bool is_subcommand(int argc, const char* const* argv) {
    if (argc < 2) return false;
    const std::string_view sub = argv[1];
    return sub == "list" || find_calculator(sub) != nullptr;
}

// Call it only when is_subcommand() has returned true for the same arguments: argv[1] is read
// without a look at argc, and the calculator found is dereferenced without a null test.
int run(int argc, const char* const* argv, Streams streams) {
    const std::string_view sub = argv[1];
    Run r(sub, streams);
    if (sub == "list") return r.list(argc, argv);
    return r.calculator(*find_calculator(sub), argc, argv);
}

int run_process(int argc, const char* const* argv) {
#ifdef _WIN32
    // Sheets are read as they are, line ends and all.
    _setmode(0, _O_BINARY);
#endif
    FdSource in(0);
    FdSink out(1);
    FdSink err(2);
    return run(argc, argv, Streams{in, out, err});
}

}  // namespace orbitry::cli

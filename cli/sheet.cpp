// A sheet answered row by row: its header matched to the calculator's
// fields (whatever their case and word joins; near misses and the output's
// own names refused), then each row read, answered and written as it
// streams.
#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "csv.hpp"
#include "names.hpp"
#include "resultrows.hpp"
#include "run.hpp"

namespace orbitry::cli {

namespace {

// What every row's cells are: which column holds each field, and the
// sheet's own columns, carried to the output.
struct SheetColumns {
    // Indexed like the calculator's options; empty where the sheet has no column for the field.
    std::vector<std::optional<std::size_t>> of_field;
    std::vector<std::string> carried_names;
    // The column of each name in carried_names, index for index.
    std::vector<std::size_t> carried;
    // Cells in the header; a row with another number of cells is refused.
    std::size_t count = 0;
};

// Whether a folded name is that of a figure of the output, or of its text.
bool names_a_figure(std::span<const calc::FieldSpec> fields, std::string_view f) {
    // f must be folded already. A field that is not of kind name also claims its name with "text"
    // added, so for a figure "mass" both "mass" and "masstext" are taken.
    for (const calc::FieldSpec& field : fields) {
        const std::string name = folded(field.name);
        if (f == name || (field.kind != calc::PlainKind::name && f == name + "text")) return true;
    }
    return false;
}

// The separators a sheet may use, and how --delimiter names each.
struct Separator {
    char separator;
    std::string_view option;  // the value of --delimiter
    std::string_view named;   // as a message names it
};
constexpr Separator kSeparators[] = {{',', ",", "\",\""}, {';', ";", "\";\""}, {'\t', "tab", "tabs"}};

// Members are built in the order they are declared: flushing_ must stay before reader_, which is
// constructed over it, so that each read of the sheet first writes out the finished rows.
class Sheet {
public:
    Sheet(Run& run, const Calculator& c, const Settings& settings, std::string name, ByteSource& source,
          OutputBuffer& out)
        : run_(run), c_(c), settings_(settings), name_(std::move(name)), out_(out), flushing_(source, out),
          reader_(flushing_, settings.layout.separator) {}

    // The exit status: 0 when every row was answered, 1 when some were refused and passed over, 2
    // when the sheet was given up, or what write_failed returns.
    int answer();

private:
    std::string where(std::size_t line, std::optional<std::size_t> column = std::nullopt,
                      std::string_view column_name = {}) const;
    // The rows already answered are flushed first, so they come out before the message that ends
    // the run.
    int refuse(const std::string& text) {
        out_.flush();
        run_.say(text);
        return 2;
    }
    int cannot_read() { return refuse("cannot read " + name_ + ": " + error_text(reader_.error())); }
    std::optional<std::string> bad_record(CsvReader::Status status) const;
    std::optional<int> read_header();
    std::optional<int> take_column(std::size_t col, std::string_view name);
    std::optional<int> check_header() const;
    std::optional<std::string> row_refusal(std::span<const std::string_view> fields, calc::ResultRows& rows);
    std::optional<std::string> carry(std::span<const std::string_view> fields);
    void note_carried() const;

    Run& run_;
    const Calculator& c_;
    const Settings& settings_;
    std::string name_;
    OutputBuffer& out_;
    FlushingSource flushing_;
    CsvReader reader_;
    SheetColumns columns_;
    // Reused for each row: answers_ views the reader's current cells, and carried_ views either
    // those cells or, for Latin-1, the strings in converted_. None of the views may be used once
    // the next record is read.
    std::vector<std::optional<std::string_view>> answers_;
    std::vector<std::string_view> carried_;
    std::vector<std::string> converted_;  // carried cells in UTF-8, from Latin-1
};

std::string Sheet::where(std::size_t line, std::optional<std::size_t> column,
                         std::string_view column_name) const {
    std::string w = name_ + " line " + std::to_string(line);
    if (column) {
        w.append(", column ").append(std::to_string(*column + 1));
        if (!column_name.empty()) w.append(" (").append(column_name).append(")");
    }
    return w.append(": ");
}

// What is wrong with a record that could not be read as cells, if anything.
std::optional<std::string> Sheet::bad_record(CsvReader::Status status) const {
    // bad_field counts from 1, and where adds one again, hence the - 1.
    if (status == CsvReader::Status::malformed)
        return where(reader_.line(), reader_.bad_field() - 1) + std::string(reader_.malformed_reason());
    if (status == CsvReader::Status::too_long)
        return where(reader_.line()) + "longer than " + std::to_string(CsvReader::kMaxRecord) + " bytes";
    return std::nullopt;
}

// A header cell: a field's column, a refusal, or one of the sheet's own.
std::optional<int> Sheet::take_column(std::size_t col, std::string_view name) {
    // The tests run from the surest to the loosest: a field's own name, a figure's name, a near
    // miss, and only then a column of the sheet's own.
    const std::string f = folded(name);
    std::vector<std::string_view> fields;
    for (std::size_t o = 0; o < c_.options.size(); ++o) {
        fields.push_back(c_.options[o].name);
        if (folded(c_.options[o].name) != f) continue;
        // Names are compared folded, so "Base-Beam" and "base_beam" claim the same field and the
        // second is refused.
        if (columns_.of_field[o]) return refuse(where(1, col) + CaseReader::quoted(name) + " names a column twice");
        columns_.of_field[o] = col;
        return std::nullopt;
    }
    if (names_a_figure(c_.fields, f))
        return refuse(where(1, col) + CaseReader::quoted(name) +
                      " is the name of a figure of the output: rename the column");
    // By now fields holds every option's name, as the loop ended without a match. A near miss is
    // refused because it would otherwise be carried along as an unknown column and its values
    // never used.
    if (const auto near = nearest(name, fields))
        return refuse(where(1, col) + CaseReader::quoted(name) + " names no field of " + std::string(c_.name) +
                      ": did you mean " + std::string(*near) + "? (orbitry " + std::string(c_.name) + " --help)");
    for (const std::string& n : columns_.carried_names) {
        // The sheet's own names are compared byte for byte: "Note" and "note" may stand side by
        // side.
        if (n == name) return refuse(where(1, col) + CaseReader::quoted(name) + " names a column twice");
    }
    columns_.carried_names.emplace_back(name);
    columns_.carried.push_back(col);
    return std::nullopt;
}

// A required field without a column; a header of one cell holding another
// separator is named as such.
std::optional<int> Sheet::check_header() const {
    // Stops at the first required field without a column; later ones are not reported in the same
    // run.
    for (std::size_t o = 0; o < c_.options.size(); ++o) {
        if (!c_.options[o].required || columns_.of_field[o]) continue;
        std::string text = where(1) + "no column " + std::string(c_.options[o].name);
        // No record has been read since the header, so the reader's cells are still the header's.
        const std::string_view first = reader_.fields()[0];
        for (const Separator& s : kSeparators) {
            // A hint is given only when the whole header came out as one cell: "a;b" read with
            // commas is one cell holding a semicolon, so --delimiter ; is suggested.
            if (columns_.count != 1 || s.separator == settings_.layout.separator ||
                first.find(s.separator) == std::string_view::npos)
                continue;
            text.append("; the header is separated by ").append(s.named).append(": --delimiter ").append(s.option);
        }
        run_.say(text + " (orbitry " + std::string(c_.name) + " --help)");
        return 2;
    }
    return std::nullopt;
}

std::optional<int> Sheet::read_header() {
    const CsvReader::Status status = reader_.next();
    if (status == CsvReader::Status::end) return refuse(name_ + ": no header row");
    if (status == CsvReader::Status::read_error) return cannot_read();
    if (const auto bad = bad_record(status)) return refuse(*bad);
    columns_.count = reader_.fields().size();
    // Sized before the loop, since take_column indexes it by option.
    columns_.of_field.assign(c_.options.size(), std::nullopt);
    for (std::size_t col = 0; col < columns_.count; ++col) {
        if (const auto refused = take_column(col, reader_.fields()[col])) return refused;
    }
    if (const auto refused = check_header()) return refused;
    // Conversion comes after the matching, which therefore works on the sheet's raw bytes; from
    // here on the carried names are UTF-8, as the writer and the messages use them.
    for (std::size_t k = 0; k < columns_.carried_names.size(); ++k) {
        std::string& name = columns_.carried_names[k];
        if (settings_.latin1) {
            std::string utf8;
            latin1_to_utf8(name, utf8);
            name = std::move(utf8);
        } else if (!is_utf8(name)) {
            return refuse(where(1, columns_.carried[k]) + "the column's name is not UTF-8 (--input-encoding latin1)");
        }
    }
    return std::nullopt;
}

// The carried cells of a row, in UTF-8; what is wrong when one is not.
std::optional<std::string> Sheet::carry(std::span<const std::string_view> fields) {
    for (std::size_t k = 0; k < carried_.size(); ++k) {
        const std::string_view cell = fields[columns_.carried[k]];
        if (settings_.latin1) {
            // The string is kept from row to row, so the last row's text is emptied first.
            converted_[k].clear();
            latin1_to_utf8(cell, converted_[k]);
            carried_[k] = converted_[k];
        } else if (is_utf8(cell)) {
            carried_[k] = cell;
        } else {
            return where(reader_.line(), columns_.carried[k], columns_.carried_names[k]) +
                   "not UTF-8 text (--input-encoding latin1)";
        }
    }
    return std::nullopt;
}

// A row's cells answered into rows; what is wrong when they cannot be.
std::optional<std::string> Sheet::row_refusal(std::span<const std::string_view> fields,
                                              calc::ResultRows& rows) {
    const std::size_t line = reader_.line();
    // Checked before any cell is used: the column numbers come from the header and would run past
    // the end of a shorter row.
    if (fields.size() != columns_.count)
        return where(line) + std::to_string(fields.size()) + " cells where the header has " +
               std::to_string(columns_.count);
    for (std::size_t o = 0; o < answers_.size(); ++o) {
        // Cleared for each row, or an empty cell would keep the previous row's answer. An empty
        // cell and an absent column both reach compute as no answer.
        answers_[o].reset();
        const auto col = columns_.of_field[o];
        if (col && !fields[*col].empty()) answers_[o] = fields[*col];
    }
    const std::optional<Refusal> refused = c_.compute(answers_, rows, nullptr);
    // The carried cells are looked at only once the row has been computed, so a row wrong in both
    // ways is reported for its answer.
    if (!refused) return carry(fields);
    const auto o = static_cast<std::size_t>(refused->option);
    const std::string_view name = c_.options[o].name;
    // With a column, the message points at the cell and says "no value" or gives compute's reason;
    // without one, it can only name the column the sheet lacks. For a missing value, compute's
    // message follows in brackets.
    std::string text = columns_.of_field[o] ? where(line, columns_.of_field[o], name) +
                                                  (refused->missing ? "no value" : refused->message)
                                            : where(line) + "no column " + std::string(name);
    if (refused->missing && !refused->message.empty()) text.append(" (" + refused->message + ")");
    return text;
}

void Sheet::note_carried() const {
    if (settings_.quiet || columns_.carried_names.empty()) return;
    std::string text = name_ + ": carried as they are, naming no field:";
    for (const std::string& n : columns_.carried_names) text.append(" ").append(CaseReader::quoted(n));
    run_.say(text + " (--quiet leaves this out)");
}

int Sheet::answer() {
    // Must come first: it fills columns_, from which the writer and the row buffers below are
    // made.
    if (const auto refused = read_header()) return *refused;
    note_carried();
    CaseWriter writer(settings_.format, c_.fields, columns_.carried_names, settings_.layout);
    std::string header;
    writer.header(header);
    out_.add_row(header);
    // One ResultRows serves the whole sheet; full rows are kept for the text format alone, the
    // others need just the figures.
    calc::ResultRows rows(c_.fields, settings_.format == Format::text ? calc::ResultRows::Keep::rows
                                                                     : calc::ResultRows::Keep::figures);
    answers_.resize(c_.options.size());
    carried_.resize(columns_.carried.size());
    converted_.resize(columns_.carried.size());
    bool bad = false;
    for (;;) {
        // FlushingSource ignores a failed flush, so the failure is noticed here, before another
        // record is read, and a long sheet is not worked through for nothing.
        if (out_.failed()) return run_.write_failed(out_);
        const CsvReader::Status status = reader_.next();
        if (status == CsvReader::Status::end) break;
        if (status == CsvReader::Status::read_error) return cannot_read();
        std::optional<std::string> refused;
        if (status != CsvReader::Status::record) refused = bad_record(status);
        const auto fields = reader_.fields();
        // A single empty cell counts as an empty line even in a sheet of one column, and is
        // skipped without a message.
        if (!refused && fields.size() == 1 && fields[0].empty()) continue;  // an empty line
        if (!refused) refused = row_refusal(fields, rows);
        if (refused) {
            if (!settings_.keep_going) return refuse(*refused);
            // Written out now so that the message comes after the rows that precede the bad one.
            out_.flush();
            run_.say(*refused);
            bad = true;
            continue;
        }
        // From the inside out: most bounds the row's size, begin_row makes that much room, write
        // fills it and returns where it ended, and end_row takes the row in. A bound that is too
        // small would let write run past the buffer.
        out_.end_row(writer.write(out_.begin_row(writer.most(carried_, rows)), carried_, rows));
    }
    // Writes the last rows, which may not have filled a block.
    if (!out_.flush()) return run_.write_failed(out_);
    return bad ? 1 : 0;
}

}  // namespace

// settings.input must hold a value here; it is read without a check.
int Run::sheet(const Calculator& c, const Settings& settings) {
    const std::string_view input = *settings.input;
    if (input == "-") {
        OutputBuffer out(s_.out);
        return Sheet(*this, c, settings, "standard input", s_.in, out).answer();
    }
    const std::string name(input);
    // Declared before the source and the Sheet so that the descriptor stays open until both are
    // gone.
    InputFile file(name);
    if (file.fd() < 0) {
        say((file.error() == EISDIR ? "cannot read " : "cannot open ") + name + ": " + error_text(file.error()));
        return 2;
    }
    FdSource source(file.fd());
    OutputBuffer out(s_.out);
    return Sheet(*this, c, settings, name, source, out).answer();
}

}  // namespace orbitry::cli

// How the command line writes a case's results: the rows as the screen
// shows them, or the figures by name as CSV or JSON, each as the screen
// prints it and as its plain value.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resultrows.hpp"

namespace orbitry::cli {

enum class Format { text, csv, json };

// The plain value of a figure: a whole number below 2^24 (or, for a whole
// figure, 2^63) in its digits; otherwise the value in the fewest digits that
// read back as the same single-precision (or double) value, in fixed or E
// notation, whichever is shorter ("1.2345679", "1.5e+30").
void append_plain(std::string& out, calc::PlainKind kind, double value);
// The shortest digits of a single (kind single) or double value, non-zero
// and finite, as append_plain writes them, found through printf: the way
// the Windows edition writes them.
void append_shortest_by_printf(std::string& out, calc::PlainKind kind, double value);

// One column of the output: a figure's plain value (for a name, its text),
// or a number's text as printed (NAME_text).
struct Column {
    std::size_t field = 0;
    bool text_column = false;  // NAME_text
    bool text = false;         // written as the figure's text: NAME_text, or a name's value
    calc::PlainKind kind = calc::PlainKind::whole;
};

// The column a header's name stands for among fields', if any.
std::optional<Column> column_named(std::span<const calc::FieldSpec> fields, std::string_view name);

// What the CSV and JSON output hold besides the figures' order.
struct Layout {
    char separator = ',';     // between CSV fields
    bool values = false;      // plain values only: no NAME_text columns
    std::vector<Column> chosen;  // the columns wanted, in this order; empty: every one
};

// Writes the cases of one calculator, one after another.
//  - text: each case's carried columns as "name: value" lines, then its
//    rows from column 5 as the screen shows them, trailing blanks dropped,
//    empty rows left out; an empty line between two cases.
//  - csv: a header row, then one row a case: the sheet's own columns
//    (carried), then each figure: a name's text, or a number's plain value
//    and, in the column NAME_text, its text as printed. A figure the case's
//    window leaves out is empty.
//  - json: one object a line, with the same names and values (a number's
//    plain value as a JSON number, a figure left out as null).
class CaseWriter {
public:
    CaseWriter(Format format, std::span<const calc::FieldSpec> fields,
               std::span<const std::string> carried = {}, const Layout& layout = {});

    // The CSV header row (nothing in the other formats).
    void header(std::string& out) const;

    // The most bytes write puts for this case.
    std::size_t most(std::span<const std::string_view> carried, const calc::ResultRows& rows) const;
    // One case, the carried columns' values and then the rows' figures,
    // written at to, which has room for most() bytes; returns the end.
    char* write(char* to, std::span<const std::string_view> carried, const calc::ResultRows& rows);
    // The same, appended to out.
    void write(std::string& out, std::span<const std::string_view> carried,
               const calc::ResultRows& rows);

private:
    char* write_text(char* to, std::span<const std::string_view> carried, const calc::ResultRows& rows);
    char* write_csv(char* to, std::span<const std::string_view> carried, const calc::ResultRows& rows) const;
    char* write_json(char* to, std::span<const std::string_view> carried, const calc::ResultRows& rows) const;

    Format format_;
    std::span<const calc::FieldSpec> fields_;
    std::span<const std::string> carried_;
    char separator_;
    std::vector<Column> columns_;
    std::size_t most_besides_carried_ = 0;
    bool first_ = true;
};

}  // namespace orbitry::cli

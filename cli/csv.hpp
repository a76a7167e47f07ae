// Sheets as comma-separated values: a reader that hands out one record at a
// time from a byte source in constant memory, and the quoting of a field
// written out.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "streams.hpp"

namespace orbitry::cli {

// Reads records: fields separated by commas (or another separator), a record ended by a line feed
// (a carriage return before it is dropped) or by the end of the input. A
// field in double quotes may hold commas, line ends and doubled quotes; a
// quote inside a field that does not begin with one is an ordinary
// character. A byte order mark before the first record is skipped.
class CsvReader {
public:
    // Longest record taken, in bytes; a longer one is reported and skipped,
    // so that memory stays the same whatever the input holds.
    static constexpr std::size_t kMaxRecord = 64 * 1024;

    enum class Status {
        record,     // fields() holds the next record
        end,        // no more records
        malformed,  // text after a closing quote, or a quote never closed
        too_long,   // a record longer than kMaxRecord (skipped to its line's end)
        read_error, // the source failed; error() says why
    };

    explicit CsvReader(ByteSource& in, char separator = ',');

    Status next();
    // The fields of the last record, valid until the next call of next().
    std::span<const std::string_view> fields() const { return fields_; }
    // The line the last record begins on, counted from 1 (a header is on
    // line 1; a quoted cell may hold line ends).
    std::size_t line() const { return line_; }
    // The field (from 1) at which a malformed record went wrong.
    std::size_t bad_field() const { return bad_field_; }
    // What was wrong with a malformed record.
    std::string_view malformed_reason() const {
        return unclosed_ ? "a quoted cell is never closed" : "text after the closing quote of a cell";
    }
    int error() const { return in_.error(); }

private:
    enum class Parse { complete, next_field, need_more, malformed };
    Parse parse();
    bool fill();  // more input after what is unread; false at the end or on an error
    void skip_line();
    Parse quoted_field(std::size_t& i);
    Parse plain_field(std::size_t& i);
    void take_fields();
    void advance(std::size_t to);  // the unread bytes begin at to; lines counted

    ByteSource& in_;
    std::vector<char> buf_;
    std::size_t pos_ = 0;  // first unread byte
    std::size_t end_ = 0;  // end of the bytes read
    bool eof_ = false;
    bool failed_ = false;
    bool first_ = true;
    bool unclosed_ = false;
    char separator_;
    std::size_t line_ = 0;
    std::size_t next_line_ = 1;  // the line the first unread byte is on
    std::size_t bad_field_ = 0;
    std::size_t record_end_ = 0;  // where the parsed record ends
    std::size_t record_lines_ = 0;  // the line ends within it
    struct Span {
        std::size_t begin, end;
        bool escapes;  // a quoted field with doubled quotes to undo
    };
    std::vector<Span> spans_;
    std::vector<std::string_view> fields_;
};

// Appends field to out as a CSV field: in double quotes (inner quotes
// doubled) when it holds the separator, a quote, a line end or a blank or
// tab at either end; as it is otherwise.
void append_csv_field(std::string& out, std::string_view field, char separator = ',');
// The same written at to, which has room for 2 x field's size + 2 bytes;
// returns the end.
char* put_csv_field(char* to, std::string_view field, char separator = ',');

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF).
bool is_utf8(std::string_view text);
// Appends Latin-1 text to out as UTF-8.
void latin1_to_utf8(std::string_view text, std::string& out);

}  // namespace orbitry::cli

// The rows of a calculator's results window as data: each row's text from
// the column where it starts, split into the items the screen prints one by
// one, and the figures in it by name, each as printed and as a plain value.
// The screens print these rows; the command line writes them as text, CSV
// or JSON, so both show the same figures in the same number forms.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbitry::calc {

// What a figure's plain value is.
enum class PlainKind : std::uint8_t {
    single,  // a single-precision value
    whole,   // a whole number, held in double
    name,    // a name from a table: its text is all there is
};

// One figure a calculator's window can show, in the order of its fields.
struct FieldSpec {
    std::string_view name;
    PlainKind kind;
};

// A figure of one case.
struct Figure {
    bool shown = false;  // false where this case's window leaves it out; then
                         // neither text nor value is to be read
    double value = 0;    // the plain value (a single-precision value widened exactly)
    // The text is the plain value's own digits (a whole number below 10^7
    // printed as a free-form number), so a writer can take it for both.
    bool text_is_plain = false;
    // The text is the plain value's digits grouped by commas (a whole
    // number through a mask), so a writer can take it without them.
    bool plain_in_grouped_text = false;

    // As the screen prints it, without blanks around it.
    std::string_view text() const {
        return size_ <= kInline ? std::string_view(inline_ + first_, size_) : std::string_view(long_);
    }
    void set_text(std::string_view text) {
        first_ = 0;
        size_ = text.size();
        if (size_ <= kInline) {
            std::memcpy(inline_, text.data(), size_);
        } else {
            long_.assign(text);
        }
    }

    // A text written in place: room() holds kRoom bytes; the text is then
    // the size bytes from room() + first. At least 16 bytes can be read from
    // where the text begins, for a reader that copies short texts as one
    // block: first is at most kRoom - 16.
    static constexpr std::size_t kRoom = 48;
    char* room() { return inline_; }
    void take_room(std::size_t first, std::size_t size) {
        first_ = static_cast<std::uint8_t>(first);
        size_ = size;
    }

private:
    // Numbers' texts and the tables' names all fit within the figure itself.
    static constexpr std::size_t kInline = kRoom;
    char inline_[kInline] = {};
    std::uint8_t first_ = 0;
    std::size_t size_ = 0;
    std::string long_;
};

// One printed item of a row: a text or number printed with the fit test, or
// a number through a mask, printed without it.
struct RowItem {
    std::uint16_t end = 0;   // where the item ends in the row's text
    std::string_view mask;   // the mask of a masked item, else empty
    int field = -1;          // the figure a masked item shows
};

struct ResultRow {
    int column = 5;               // the screen column the row starts at
    std::string text;             // the row's items, as printed
    std::vector<RowItem> items;   // none for an empty row
    bool empty() const { return items.empty(); }
};

// The rows and figures of one case. Reused from case to case, it keeps its
// storage, so a long run of cases allocates nothing once it has warmed up.
class ResultRows {
public:
    // What is kept: the rows and their figures, or (for a reader that wants
    // the figures alone, such as a sheet written as CSV) the figures only,
    // rows() then staying empty.
    enum class Keep { rows, figures };

    explicit ResultRows(std::span<const FieldSpec> fields, Keep keep = Keep::rows);

    // --- filled by a calculator's rows function --------------------------
    // Forget the last case.
    void clear();
    // Begin the next row at column.
    void row(int column = 5) {
        if (keep_rows_) begin_row(column);
    }
    // An empty row.
    void empty_row() { row(); }
    // A text item.
    void text(std::string_view piece) {
        if (keep_rows_) item(piece);
    }
    // A free-form integer and one blank that is no figure of its own, such
    // as the warp of a row of the warp table.
    void integer(std::int64_t value) {
        if (keep_rows_) integer_item(value);
    }
    // A free-form number and one blank (print number).
    void number(int field, float value);
    // A whole number as a free-form integer and one blank; one past the
    // 64-bit range as the single-precision free-form number it came from.
    void whole(int field, double value);
    // A value through a number mask, without the fit test (print with mask).
    void mask(int field, std::string_view mask, double value);
    // A text from a table, shown unchanged, with value as its plain value
    // (0 for a name).
    void shown_text(int field, std::string_view text, double value = 0);

    // --- read by the screen and the command line --------------------------
    std::span<const ResultRow> rows() const { return {rows_.data(), used_}; }
    std::span<const FieldSpec> fields() const { return fields_; }
    const Figure& figure(int field) const { return figures_[static_cast<std::size_t>(field)]; }

private:
    ResultRow& current() { return rows_[used_ - 1]; }
    void begin_row(int column);
    void item(std::string_view piece, std::string_view mask = {}, int field = -1);
    void integer_item(std::int64_t value);
    void record(int field, std::string_view printed, double value);
    // A number printed in f's room up to end: its figure, and its item.
    void printed_number(Figure& f, char* end, double value, bool plain);

    std::span<const FieldSpec> fields_;
    bool keep_rows_;
    std::vector<Figure> figures_;
    std::vector<ResultRow> rows_;
    std::size_t used_ = 0;
    std::string printed_;  // a masked number being printed
};

// A row's text from column 5 as the screen shows it: blanks up to its own
// column, its items, trailing blanks dropped; empty for an empty row.
std::string row_from_column_5(const ResultRow& row);

}  // namespace orbitry::calc

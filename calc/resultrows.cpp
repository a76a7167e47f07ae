// Result rows: each item appended to its row's text, each figure kept with
// the text the screen prints for it and its plain value.
#include "resultrows.hpp"

#include <cmath>
#include <cstdint>

#include "numtext.hpp"

namespace orbitry::calc {

ResultRows::ResultRows(std::span<const FieldSpec> fields, Keep keep)
    : fields_(fields), keep_rows_(keep == Keep::rows), figures_(fields.size()) {}

void ResultRows::clear() {
    // A figure not shown has neither text nor value to read.
    for (Figure& f : figures_) {
        f.shown = false;
        f.text_is_plain = false;
        f.plain_in_grouped_text = false;
    }
    used_ = 0;
}

void ResultRows::begin_row(int column) {
    if (used_ == rows_.size()) rows_.emplace_back();
    ResultRow& r = rows_[used_++];
    r.column = column;
    r.text.clear();
    r.items.clear();
}

void ResultRows::item(std::string_view piece, std::string_view mask, int field) {
    ResultRow& r = current();
    r.text.append(piece);
    r.items.push_back({static_cast<std::uint16_t>(r.text.size()), mask, field});
}

void ResultRows::record(int field, std::string_view printed, double value) {
    Figure& f = figures_[static_cast<std::size_t>(field)];
    std::size_t first = 0;
    std::size_t last = printed.size();
    while (first < last && printed[first] == ' ') ++first;
    while (last > first && printed[last - 1] == ' ') --last;
    f.shown = true;
    f.set_text(printed.substr(first, last - first));
    f.value = value;
    f.text_is_plain = false;
    f.plain_in_grouped_text = false;
}

// Each number is written in its figure's own room, taken as the figure's
// text and, with the blank print number adds, made an item.

void ResultRows::integer_item(std::int64_t value) {
    char buf[kit::kNumberTextRoom + 1];
    char* end = kit::put_number_text(buf, value);
    *end++ = ' ';
    item({buf, static_cast<std::size_t>(end - buf)});
}

namespace {

// Whether a value is a whole number below 10^7, whose free-form text is its
// digits (and a sign).
bool plain_whole(double value) {
    return std::fabs(value) < 1e7 && static_cast<double>(static_cast<std::int32_t>(value)) == value;
}

}  // namespace

void ResultRows::printed_number(Figure& f, char* end, double value, bool plain) {
    // A free-form text is the sign position, then the number: the figure's
    // text is it without a blank sign. The room holds kRoom bytes, more than
    // the longest text and the blank after it.
    static_assert(Figure::kRoom >= kit::kNumberTextRoom + 17);
    char* const room = f.room();
    const std::size_t first = room[0] == ' ' ? 1 : 0;
    f.shown = true;
    f.value = value;
    f.take_room(first, static_cast<std::size_t>(end - room) - first);
    f.text_is_plain = plain;
    if (!keep_rows_) return;
    *end++ = ' ';
    item({room, static_cast<std::size_t>(end - room)});
}

void ResultRows::number(int field, float value) {
    Figure& f = figures_[static_cast<std::size_t>(field)];
    // A whole number below 10^7 is written as the integer it is, as the
    // free-form text writes it.
    const bool plain = plain_whole(value);
    char* const end = plain ? kit::put_number_text(f.room(), static_cast<std::int64_t>(value))
                            : kit::put_number_text(f.room(), value);
    printed_number(f, end, value, plain);
}

void ResultRows::whole(int field, double value) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    Figure& f = figures_[static_cast<std::size_t>(field)];
    char* const end = std::fabs(value) < kInt64Limit
                          ? kit::put_number_text(f.room(), static_cast<std::int64_t>(value))
                          : kit::put_number_text(f.room(), static_cast<float>(value));
    printed_number(f, end, value, plain_whole(value));
}

void ResultRows::mask(int field, std::string_view mask, double value) {
    Figure& f = figures_[static_cast<std::size_t>(field)];
    if (mask.size() + kit::kMaskTextExtra + 16 <= Figure::kRoom) {
        // Written in the figure's room: its text is what lies between the
        // blanks around it.
        char* const room = f.room();
        char* const end = kit::put_mask_text(room, mask, value);
        std::size_t first = 0;
        auto last = static_cast<std::size_t>(end - room);
        while (first < last && room[first] == ' ') ++first;
        while (last > first && room[last - 1] == ' ') --last;
        f.shown = true;
        f.take_room(first, last - first);
        f.value = value;
        f.text_is_plain = false;
        // A whole number below 10^15 fits a mask as its own digits; its
        // plain value is those digits where it is a whole figure's or below
        // 2^24 (every whole number of a single-precision figure below it).
        const double magnitude = std::fabs(value);
        const bool whole_digits = magnitude < 1e15 && room[first] != '%' &&
                                  static_cast<double>(static_cast<std::int64_t>(value)) == value;
        f.plain_in_grouped_text =
            whole_digits &&
            (magnitude < 16777216.0 || fields_[static_cast<std::size_t>(field)].kind == PlainKind::whole);
        if (keep_rows_) item({room, static_cast<std::size_t>(end - room)}, mask, field);
        return;
    }
    printed_.resize(mask.size() + kit::kMaskTextExtra);
    char* const end = kit::put_mask_text(printed_.data(), mask, value);
    const std::string_view printed(printed_.data(), static_cast<std::size_t>(end - printed_.data()));
    record(field, printed, value);
    if (keep_rows_) item(printed, mask, field);
}

void ResultRows::shown_text(int field, std::string_view text, double value) {
    record(field, text, value);
    if (keep_rows_) item(text);
}

std::string row_from_column_5(const ResultRow& row) {
    if (row.empty()) return {};
    std::string line(static_cast<std::size_t>(row.column > 5 ? row.column - 5 : 0), ' ');
    line.append(row.text);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace orbitry::calc

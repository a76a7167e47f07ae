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
    if (!keep_rows_) return;
    ResultRow& r = current();
    r.text.append(piece);
    r.items.push_back({static_cast<std::uint16_t>(r.text.size()), mask, field});
}

inline void ResultRows::record(int field, std::string_view printed, double value) {
    Figure& f = figures_[static_cast<std::size_t>(field)];
    std::size_t first = 0;
    std::size_t last = printed.size();
    while (first < last && printed[first] == ' ') ++first;
    while (last > first && printed[last - 1] == ' ') --last;
    f.shown = true;
    f.set_text(printed.substr(first, last - first));
    f.value = value;
    f.text_is_plain = false;
}

// Each number is written into a buffer, recorded as its figure and, with
// the blank print number adds, made an item.

void ResultRows::integer(std::int64_t value) {
    if (!keep_rows_) return;
    char buf[kit::kNumberTextRoom + 1];
    char* end = kit::put_number_text(buf, value);
    *end++ = ' ';
    item({buf, static_cast<std::size_t>(end - buf)});
}

void ResultRows::printed_number(int field, char* buf, char* end, double value) {
    // A free-form text is the sign position, then the number: the figure's
    // text is it without a blank sign. buf holds kNumberTextRoom + 1 bytes,
    // more than the 16 a short text is copied as.
    static_assert(kit::kNumberTextRoom >= 17);
    Figure& f = figures_[static_cast<std::size_t>(field)];
    const char* from = buf[0] == ' ' ? buf + 1 : buf;
    f.shown = true;
    f.value = value;
    f.set_text_from_room(from, static_cast<std::size_t>(end - from));
    // Below 10^7 a whole number's free-form text is its digits.
    f.text_is_plain = std::fabs(value) < 1e7 && static_cast<double>(static_cast<std::int32_t>(value)) == value;
    if (!keep_rows_) return;
    *end++ = ' ';
    item({buf, static_cast<std::size_t>(end - buf)});
}

void ResultRows::number(int field, float value) {
    char buf[kit::kNumberTextRoom + 1];
    printed_number(field, buf, kit::put_number_text(buf, value), value);
}

void ResultRows::whole(int field, double value) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    char buf[kit::kNumberTextRoom + 1];
    char* const end = std::fabs(value) < kInt64Limit
                          ? kit::put_number_text(buf, static_cast<std::int64_t>(value))
                          : kit::put_number_text(buf, static_cast<float>(value));
    printed_number(field, buf, end, value);
}

void ResultRows::mask(int field, std::string_view mask, double value) {
    char buf[64];
    char* to = buf;
    if (mask.size() + kit::kMaskTextExtra > sizeof buf) {
        printed_.resize(mask.size() + kit::kMaskTextExtra);
        to = printed_.data();
    }
    char* const end = kit::put_mask_text(to, mask, value);
    const std::string_view printed(to, static_cast<std::size_t>(end - to));
    record(field, printed, value);
    item(printed, mask, field);
}

void ResultRows::shown_text(int field, std::string_view text, double value) {
    record(field, text, value);
    item(text);
}

std::string row_from_column_5(const ResultRow& row) {
    if (row.empty()) return {};
    std::string line(static_cast<std::size_t>(row.column > 5 ? row.column - 5 : 0), ' ');
    line.append(row.text);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace orbitry::calc

// Result rows: each item appended to its row's text, each figure kept with
// the text the screen prints for it and its plain value.
#include "calc/resultrows.hpp"

#include <cmath>
#include <cstdint>

#include "kit/numtext.hpp"

namespace orbitry::calc {

ResultRows::ResultRows(std::span<const FieldSpec> fields, Keep keep)
    : fields_(fields), keep_rows_(keep == Keep::rows), figures_(fields.size()) {}

void ResultRows::clear() {
    for (Figure& f : figures_) {
        f.shown = false;
        f.text.clear();
        f.value = 0;
    }
    used_ = 0;
}

void ResultRows::row(int column) {
    if (!keep_rows_) return;
    if (used_ == rows_.size()) rows_.emplace_back();
    ResultRow& r = rows_[used_++];
    r.column = column;
    r.text.clear();
    r.items.clear();
}

void ResultRows::empty_row() { row(); }

void ResultRows::item(std::string_view piece, std::string_view mask, int field) {
    if (!keep_rows_) return;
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
    f.text.assign(printed.data() + first, last - first);
    f.value = value;
}

void ResultRows::text(std::string_view piece) { item(piece); }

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
    record(field, {buf, static_cast<std::size_t>(end - buf)}, value);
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
    printed_.resize(mask.size() + kit::kMaskTextExtra);
    char* const end = kit::put_mask_text(printed_.data(), mask, value);
    const std::string_view printed(printed_.data(), static_cast<std::size_t>(end - printed_.data()));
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

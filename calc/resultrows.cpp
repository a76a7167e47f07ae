// Result rows: each item appended to its row's text, each figure kept with
// the text the screen prints for it and its plain value.
#include "calc/resultrows.hpp"

#include <cmath>
#include <cstdint>

#include "kit/numtext.hpp"

namespace orbitry::calc {

ResultRows::ResultRows(std::span<const FieldSpec> fields)
    : fields_(fields), figures_(fields.size()) {}

void ResultRows::clear() {
    for (Figure& f : figures_) {
        f.shown = false;
        f.text.clear();
        f.value = 0;
    }
    used_ = 0;
}

void ResultRows::row(int column) {
    if (used_ == rows_.size()) rows_.emplace_back();
    ResultRow& r = rows_[used_++];
    r.column = column;
    r.text.clear();
    r.items.clear();
}

void ResultRows::empty_row() { row(); }

void ResultRows::item(std::string_view piece, std::string_view mask, int field) {
    ResultRow& r = current();
    r.text.append(piece);
    r.items.push_back({static_cast<std::uint16_t>(r.text.size()), mask, field});
}

void ResultRows::record(int field, std::string_view printed, double value) {
    Figure& f = figures_[static_cast<std::size_t>(field)];
    const std::size_t first = printed.find_first_not_of(' ');
    const std::size_t last = printed.find_last_not_of(' ');
    f.shown = true;
    f.text.assign(first == std::string_view::npos ? std::string_view{}
                                                  : printed.substr(first, last - first + 1));
    f.value = value;
}

void ResultRows::text(std::string_view piece) { item(piece); }

void ResultRows::integer(std::int64_t value) {
    std::string printed = kit::number_text(value);
    printed.push_back(' ');
    item(printed);
}

void ResultRows::number(int field, float value) {
    std::string printed = kit::number_text(value);
    record(field, printed, value);
    printed.push_back(' ');
    item(printed);
}

void ResultRows::whole(int field, double value) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    std::string printed = std::fabs(value) < kInt64Limit
                              ? kit::number_text(static_cast<std::int64_t>(value))
                              : kit::number_text(static_cast<float>(value));
    record(field, printed, value);
    printed.push_back(' ');
    item(printed);
}

void ResultRows::mask(int field, std::string_view mask, double value) {
    const std::string printed = kit::mask_text(mask, value);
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

// Writing a case: text rows, CSV fields and JSON members put straight into
// the output's room, and the plain value of a number in as few digits as
// read back the same.
#include "format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "csv.hpp"
#include "numtext.hpp"

namespace orbitry::cli {

namespace {

constexpr std::string_view kTextSuffix = "_text";
constexpr std::size_t kMostPlain = 40;  // the longest plain value ("-1.7976931348623157e+308")

// The pieces are mostly a few bytes: copied in a loop rather than by a call.
char* put(char* to, std::string_view s) {
    if (s.size() > 32) {
        std::memcpy(to, s.data(), s.size());
        return to + s.size();
    }
    for (char c : s) *to++ = c;
    return to;
}


// A figure's text of at most 16 bytes, copied as one block: the figure's
// own storage holds more than that, and the output's room is far larger.
char* put_short_figure(char* to, const calc::Figure& fig) {
    const std::string_view text = fig.text();
    if (text.size() > 16) return put(to, text);
    std::memcpy(to, text.data(), 16);
    return to + text.size();
}

// A whole number's digits from its text through a mask, without the commas.
char* put_without_commas(char* to, std::string_view text) {
    for (char c : text) {
        *to = c;
        to += c != ',' ? 1 : 0;
    }
    return to;
}

// A number's text as printed, in a CSV field: digits, signs, points, commas
// and inner blanks, never a quote or a line end and no blank at either end,
// so quoted only when it holds the separator.
char* put_number_field(char* to, const calc::Figure& fig, char separator) {
    const std::string_view text = fig.text();
    const bool quote = std::memchr(text.data(), separator, text.size()) != nullptr;
    if (quote) *to++ = '"';
    to = text.size() <= 16 ? put_short_figure(to, fig) : put(to, text);
    if (quote) *to++ = '"';
    return to;
}

// The shortest digits of value that read back the same, from printf's
// correctly rounded %e at growing precision, written as to_chars writes
// them: fixed or E notation, whichever is shorter (fixed on a tie).
template <class T>
char* put_shortest_by_printf(char* to, T value) {
    char e_form[kMostPlain];
    for (int precision = 0;; ++precision) {
        std::snprintf(e_form, sizeof e_form, "%.*e", precision, static_cast<double>(value));
        T back{};
        if constexpr (sizeof(T) == sizeof(float)) {
            back = std::strtof(e_form, nullptr);
        } else {
            back = std::strtod(e_form, nullptr);
        }
        if (back == value || precision >= 17) break;
    }
    // "-d.ddde+XX": the digits, and the power of ten of the first.
    const char* p = e_form;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[24];
    int n = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits[n++] = *p;
    }
    const int exponent = std::atoi(p + 1);
    while (n > 1 && digits[n - 1] == '0') --n;
    // Lengths of the two forms, the sign aside.
    const int exponent_digits = std::abs(exponent) >= 100 ? 3 : 2;
    const int scientific = n + (n > 1 ? 1 : 0) + 2 + exponent_digits;
    const int point = exponent + 1;  // digits before the point
    const int fixed = point <= 0 ? 2 - point + n : (point >= n ? point : n + 1);
    if (negative) *to++ = '-';
    if (fixed <= scientific) {
        if (point <= 0) {
            *to++ = '0';
            *to++ = '.';
            for (int i = 0; i < -point; ++i) *to++ = '0';
            for (int i = 0; i < n; ++i) *to++ = digits[i];
        } else if (point > n) {
            // A whole number past its shortest digits: its exact digits, as
            // to_chars writes them.
            to += std::snprintf(to, kMostPlain, "%.0f", std::fabs(static_cast<double>(value)));
        } else {
            for (int i = 0; i < n; ++i) {
                if (i == point) *to++ = '.';
                *to++ = digits[i];
            }
        }
        return to;
    }
    *to++ = digits[0];
    if (n > 1) *to++ = '.';
    for (int i = 1; i < n; ++i) *to++ = digits[i];
    return to + std::snprintf(to, 8, "e%c%0*d", exponent < 0 ? '-' : '+', exponent_digits, std::abs(exponent));
}

// value in the fewest significant digits that read back as the same value,
// in fixed or E notation, whichever is shorter ("1.2345679", "1e+20"). The
// Windows edition, which links the C++ library into the program, writes
// them through printf: the library's own shortest conversion would add
// some 170 KB for the same text.
template <class T>
char* put_shortest(char* to, T value) {
    if (!std::isfinite(value) || value == 0) {
        *to++ = '0';  // every figure is finite; a zero has no sign
        return to;
    }
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L && !defined(_WIN32)
    return std::to_chars(to, to + kMostPlain, value).ptr;
#else
    return put_shortest_by_printf(to, value);
#endif
}

char* put_plain(char* to, calc::PlainKind kind, double value) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    constexpr double kExactFloats = 16777216.0;  // 2^24: every whole number below is a float
    const double magnitude = std::fabs(value);
    const bool whole = magnitude < kInt64Limit &&
                       static_cast<double>(static_cast<std::int64_t>(value)) == value;
    if (whole && (magnitude < kExactFloats || kind == calc::PlainKind::whole))
        return kit::put_integer(to, static_cast<std::int64_t>(value));
    if (kind == calc::PlainKind::single) return put_shortest(to, static_cast<float>(value));
    return put_shortest(to, value);
}

// A JSON string: quotes and backslashes escaped, control characters as
// \u00XX; at most 6 bytes for each of s's.
char* put_json_string(char* to, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    *to++ = '"';
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            *to++ = '\\';
            *to++ = ch;
        } else if (c < 0x20) {
            to = put(to, "\\u00");
            *to++ = kHex[c >> 4];
            *to++ = kHex[c & 15];
        } else {
            *to++ = ch;
        }
    }
    *to++ = '"';
    return to;
}

}  // namespace

void append_plain(std::string& out, calc::PlainKind kind, double value) {
    char buf[kMostPlain + 8];
    out.append(buf, put_plain(buf, kind, value));
}

void append_shortest_by_printf(std::string& out, calc::PlainKind kind, double value) {
    char buf[kMostPlain + 8];
    char* const end = kind == calc::PlainKind::single ? put_shortest_by_printf(buf, static_cast<float>(value))
                                                      : put_shortest_by_printf(buf, value);
    out.append(buf, end);
}

std::optional<Column> column_named(std::span<const calc::FieldSpec> fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view f = fields[i].name;
        const bool is_name = fields[i].kind == calc::PlainKind::name;
        if (name == f) return Column{i, false, is_name, fields[i].kind};
        if (!is_name && name.size() == f.size() + kTextSuffix.size() && name.substr(0, f.size()) == f &&
            name.substr(f.size()) == kTextSuffix)
            return Column{i, true, true, fields[i].kind};
    }
    return std::nullopt;
}

CaseWriter::CaseWriter(Format format, std::span<const calc::FieldSpec> fields,
                       std::span<const std::string> carried, const Layout& layout)
    : format_(format), fields_(fields), carried_(carried), separator_(layout.separator),
      columns_(layout.chosen) {
    if (columns_.empty()) {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const bool is_name = fields_[i].kind == calc::PlainKind::name;
            columns_.push_back({i, false, is_name, fields_[i].kind});
            if (!is_name && !layout.values) columns_.push_back({i, true, true, fields_[i].kind});
        }
    }
    // Every figure's text is a number's or a name's from the tables, far
    // below kMostFigureText; a JSON string takes at most 6 bytes for each.
    constexpr std::size_t kMostFigureText = 128;
    for (const std::string& c : carried_) most_besides_carried_ += 6 * c.size() + 8;
    for (const Column& c : columns_)
        most_besides_carried_ += 2 * fields_[c.field].name.size() + 6 * kMostFigureText + kMostPlain + 16;
}

void CaseWriter::header(std::string& out) const {
    if (format_ != Format::csv) return;
    bool first = true;
    auto separate = [&] {
        if (!first) out.push_back(separator_);
        first = false;
    };
    for (const std::string& c : carried_) {
        separate();
        append_csv_field(out, c, separator_);
    }
    for (const Column& c : columns_) {
        separate();
        out.append(fields_[c.field].name);
        if (c.text_column) out.append(kTextSuffix);
    }
    out.push_back('\n');
}

std::size_t CaseWriter::most(std::span<const std::string_view> carried,
                             const calc::ResultRows& rows) const {
    std::size_t n = 2;
    for (std::string_view c : carried) n += 6 * c.size() + 8;
    if (format_ == Format::text) {
        for (const std::string& c : carried_) n += c.size() + 3;
        for (const calc::ResultRow& r : rows.rows())
            n += static_cast<std::size_t>(r.column) + r.text.size() + 1;
        return n;
    }
    return n + most_besides_carried_;
}

char* CaseWriter::write(char* to, std::span<const std::string_view> carried,
                        const calc::ResultRows& rows) {
    if (format_ == Format::text) return write_text(to, carried, rows);
    if (format_ == Format::csv) return write_csv(to, carried, rows);
    return write_json(to, carried, rows);
}

char* CaseWriter::write_text(char* to, std::span<const std::string_view> carried,
                             const calc::ResultRows& rows) {
    if (!first_) *to++ = '\n';
    first_ = false;
    for (std::size_t i = 0; i < carried.size() && i < carried_.size(); ++i) {
        to = put(to, carried_[i]);
        to = put(to, ": ");
        to = put(to, carried[i]);
        *to++ = '\n';
    }
    for (const calc::ResultRow& r : rows.rows()) {
        if (r.empty()) continue;
        char* const start = to;
        for (int c = 5; c < r.column; ++c) *to++ = ' ';
        to = put(to, r.text);
        while (to > start && to[-1] == ' ') --to;
        *to++ = '\n';
    }
    return to;
}

char* CaseWriter::write_csv(char* to, std::span<const std::string_view> carried,
                            const calc::ResultRows& rows) const {
    const char sep = separator_;
    char* const start = to;
    for (std::string_view c : carried) {
        to = put_csv_field(to, c, sep);
        *to++ = sep;
    }
    for (const Column& c : columns_) {
        const calc::Figure& fig = rows.figure(static_cast<int>(c.field));
        if (fig.text_is_plain) {
            to = put_short_figure(to, fig);
        } else if (!fig.shown) {
        } else if (c.text_column) {
            to = put_number_field(to, fig, sep);
        } else if (c.text) {
            to = put_csv_field(to, fig.text(), sep);
        } else if (fig.plain_in_grouped_text) {
            to = put_without_commas(to, fig.text());
        } else {
            to = put_plain(to, c.kind, fig.value);
        }
        *to++ = sep;
    }
    if (to > start) --to;  // the separator after the last field
    *to++ = '\n';
    return to;
}

char* CaseWriter::write_json(char* to, std::span<const std::string_view> carried,
                             const calc::ResultRows& rows) const {
    *to++ = '{';
    bool first = true;
    auto separate = [&] {
        if (!first) to = put(to, ", ");
        first = false;
    };
    for (std::size_t i = 0; i < carried.size() && i < carried_.size(); ++i) {
        separate();
        to = put_json_string(to, carried_[i]);
        to = put(to, ": ");
        to = put_json_string(to, carried[i]);
    }
    for (const Column& c : columns_) {
        const calc::Figure& fig = rows.figure(static_cast<int>(c.field));
        const calc::FieldSpec& f = fields_[c.field];
        separate();
        *to++ = '"';
        to = put(to, f.name);
        if (c.text_column) to = put(to, kTextSuffix);
        to = put(to, "\": ");
        if (!fig.shown) {
            to = put(to, "null");
        } else if (c.text) {
            to = put_json_string(to, fig.text());
        } else if (fig.text_is_plain) {
            to = put(to, fig.text());
        } else if (fig.plain_in_grouped_text) {
            to = put_without_commas(to, fig.text());
        } else {
            to = put_plain(to, f.kind, fig.value);
        }
    }
    return put(to, "}\n");
}

void CaseWriter::write(std::string& out, std::span<const std::string_view> carried,
                       const calc::ResultRows& rows) {
    const std::size_t at = out.size();
    out.resize(at + most(carried, rows));
    char* const end = write(out.data() + at, carried, rows);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace orbitry::cli

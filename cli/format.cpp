// Writing a case: text rows, CSV fields and JSON members put straight into
// the output's room, and the plain value of a number in as few digits as
// read back the same.
#include "format.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "csv.hpp"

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

char* put_integer(char* to, std::int64_t v) {
    // At most 20 characters: a sign and 19 digits.
    return std::to_chars(to, to + 20, v).ptr;
}

// A figure's text of at most 16 bytes, copied as one block: the figure's
// own storage holds more than that, and the output's room is far larger.
char* put_short_figure(char* to, const calc::Figure& fig) {
    const std::string_view text = fig.text();
    if (text.size() > 16) return put(to, text);
    std::memcpy(to, text.data(), 16);
    return to + text.size();
}

// value in the fewest significant digits that read back as the same value,
// in fixed or E notation, whichever is shorter ("1.2345679", "1e+20").
template <class T>
char* put_shortest(char* to, T value) {
    if (!std::isfinite(value) || value == 0) {
        *to++ = '0';  // every figure is finite; a zero has no sign
        return to;
    }
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::to_chars(to, to + kMostPlain, value).ptr;
#else
    // Where the library lacks to_chars for floating point: the first
    // precision whose text reads back the same.
    for (int precision = 1;; ++precision) {
        const int n = std::snprintf(to, kMostPlain, "%.*g", precision, static_cast<double>(value));
        T back{};
        if constexpr (sizeof(T) == sizeof(float)) {
            back = std::strtof(to, nullptr);
        } else {
            back = std::strtod(to, nullptr);
        }
        if (back == value || precision >= 17) return to + n;
    }
#endif
}

char* put_plain(char* to, calc::PlainKind kind, double value) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    constexpr double kExactFloats = 16777216.0;  // 2^24: every whole number below is a float
    const double magnitude = std::fabs(value);
    const bool whole = magnitude < kInt64Limit &&
                       static_cast<double>(static_cast<std::int64_t>(value)) == value;
    if (whole && (magnitude < kExactFloats || kind == calc::PlainKind::whole))
        return put_integer(to, static_cast<std::int64_t>(value));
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

CaseWriter::CaseWriter(Format format, std::span<const calc::FieldSpec> fields,
                       std::span<const std::string> carried)
    : format_(format), fields_(fields), carried_(carried) {
    // Every figure's text is a number's or a name's from the tables, far
    // below kMostFigureText; a JSON string takes at most 6 bytes for each.
    constexpr std::size_t kMostFigureText = 128;
    for (const std::string& c : carried_) most_besides_carried_ += 6 * c.size() + 8;
    for (const calc::FieldSpec& f : fields_)
        most_besides_carried_ += 2 * f.name.size() + 6 * kMostFigureText + kMostPlain + 24;
}

bool CaseWriter::names_a_figure(std::string_view column) const {
    for (const calc::FieldSpec& f : fields_) {
        if (column == f.name) return true;
        if (f.kind != calc::PlainKind::name && column.size() == f.name.size() + kTextSuffix.size() &&
            column.substr(0, f.name.size()) == f.name && column.substr(f.name.size()) == kTextSuffix)
            return true;
    }
    return false;
}

void CaseWriter::header(std::string& out) const {
    if (format_ != Format::csv) return;
    bool first = true;
    auto comma = [&] {
        if (!first) out.push_back(',');
        first = false;
    };
    for (const std::string& c : carried_) {
        comma();
        append_csv_field(out, c);
    }
    for (const calc::FieldSpec& f : fields_) {
        comma();
        out.append(f.name);
        if (f.kind != calc::PlainKind::name) {
            out.push_back(',');
            out.append(f.name).append(kTextSuffix);
        }
    }
    out.push_back('\n');
}

std::size_t CaseWriter::most(std::span<const std::string_view> carried,
                             const calc::ResultRows& rows) const {
    std::size_t n = 2;
    if (format_ == Format::text) {
        for (const calc::ResultRow& r : rows.rows())
            n += static_cast<std::size_t>(r.column) + r.text.size() + 1;
        return n;
    }
    for (std::string_view c : carried) n += 6 * c.size() + 8;
    return n + most_besides_carried_;
}

char* CaseWriter::write(char* to, std::span<const std::string_view> carried,
                        const calc::ResultRows& rows) {
    const bool first_case = first_;
    first_ = false;
    if (format_ == Format::text) {
        if (!first_case) *to++ = '\n';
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
    if (format_ == Format::csv) {
        bool first = true;
        auto comma = [&] {
            if (!first) *to++ = ',';
            first = false;
        };
        for (std::string_view c : carried) {
            comma();
            to = put_csv_field(to, c);
        }
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const calc::Figure& fig = rows.figure(static_cast<int>(i));
            comma();
            if (fields_[i].kind == calc::PlainKind::name) {
                if (fig.shown) to = put_csv_field(to, fig.text());
                continue;
            }
            if (fig.text_is_plain) {
                to = put_short_figure(to, fig);
                *to++ = ',';
                to = put_short_figure(to, fig);
                continue;
            }
            if (fig.shown) to = put_plain(to, fields_[i].kind, fig.value);
            *to++ = ',';
            if (fig.shown) to = put_csv_field(to, fig.text());
        }
        *to++ = '\n';
        return to;
    }
    // JSON
    *to++ = '{';
    bool first = true;
    auto key = [&](std::string_view name, std::string_view suffix) {
        if (!first) to = put(to, ", ");
        first = false;
        *to++ = '"';
        to = put(to, name);
        to = put(to, suffix);
        to = put(to, "\": ");
    };
    for (std::size_t i = 0; i < carried.size() && i < carried_.size(); ++i) {
        if (!first) to = put(to, ", ");
        first = false;
        to = put_json_string(to, carried_[i]);
        to = put(to, ": ");
        to = put_json_string(to, carried[i]);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const calc::Figure& fig = rows.figure(static_cast<int>(i));
        const bool name = fields_[i].kind == calc::PlainKind::name;
        key(fields_[i].name, {});
        if (!fig.shown) {
            to = put(to, "null");
        } else if (name) {
            to = put_json_string(to, fig.text());
        } else if (fig.text_is_plain) {
            to = put(to, fig.text());
        } else {
            to = put_plain(to, fields_[i].kind, fig.value);
        }
        if (name) continue;
        key(fields_[i].name, kTextSuffix);
        to = fig.shown ? put_json_string(to, fig.text()) : put(to, "null");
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

// The CSV reader: records parsed where they lie in one fixed buffer, a
// quoted field's doubled quotes undone in place once its record is whole.
#include "csv.hpp"

#include <cstring>

namespace orbitry::cli {

// Twice the limit, because next() asks for more only while it holds less than kMaxRecord bytes.
// After fill() has moved them to the front there is always room to read, so a read of 0 bytes can
// only mean the end.
CsvReader::CsvReader(ByteSource& in) : in_(in), buf_(2 * kMaxRecord) {}

// Moves the unread bytes to the front, which invalidates the views handed out in fields_. Returns
// false at the end or on an error, and both states stay set.
bool CsvReader::fill() {
    if (eof_ || failed_) return false;
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    const long got = in_.read(buf_.data() + end_, buf_.size() - end_);
    if (got < 0) {
        failed_ = true;
        return false;
    }
    if (got == 0) {
        eof_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

// Starts again from pos_ on every call and changes no bytes, so it can be repeated after each
// fill(). It gives need_more only while eof_ is false, which keeps next() from looping at the end.
CsvReader::Parse CsvReader::parse() {
    spans_.clear();
    const char* b = buf_.data();
    std::size_t i = pos_;
    for (;;) {
        if (i < end_ && b[i] == '"') {
            const std::size_t begin = i + 1;
            bool escapes = false;
            std::size_t j = begin;
            for (;;) {
                const void* q = j < end_ ? std::memchr(b + j, '"', end_ - j) : nullptr;
                if (q == nullptr) {
                    if (!eof_) return Parse::need_more;
                    // Never closed: the field runs to the end of the input.
                    bad_field_ = spans_.size() + 1;
                    unclosed_ = true;
                    return Parse::malformed;
                }
                j = static_cast<std::size_t>(static_cast<const char*>(q) - b);
                // A quote that is the last byte held may be the first of a doubled pair, so the
                // next byte must be seen before the field is closed.
                if (j + 1 >= end_ && !eof_) return Parse::need_more;
                if (j + 1 < end_ && b[j + 1] == '"') {
                    escapes = true;
                    j += 2;
                    continue;
                }
                break;
            }
            spans_.push_back({begin, j, escapes});
            i = j + 1;
            if (i < end_ && b[i] == '\r') {
                if (i + 1 < end_) {
                    if (b[i + 1] == '\n') ++i;
                } else {
                    if (!eof_) return Parse::need_more;
                    ++i;  // a carriage return ends the input
                }
            }
            if (i >= end_) {
                record_end_ = i;
                return Parse::complete;  // eof_: the last record
            }
            if (b[i] == ',') {
                ++i;
                continue;
            }
            if (b[i] == '\n') {
                record_end_ = i + 1;
                return Parse::complete;
            }
            // The field is already in spans_, so the size is its number from 1; the unclosed case
            // above adds 1 because its field was not pushed. A carriage return without a line feed
            // also ends here.
            bad_field_ = spans_.size();
            return Parse::malformed;
        }
        // Quotes after the first character are ordinary text here. A comma at the end of the input
        // still yields a last, empty field: "a," has two.
        std::size_t j = i;
        while (j < end_ && b[j] != ',' && b[j] != '\n') ++j;
        if (j >= end_) {
            if (!eof_) return Parse::need_more;
            std::size_t e = j;
            if (e > i && b[e - 1] == '\r') --e;
            spans_.push_back({i, e, false});
            record_end_ = j;
            return Parse::complete;
        }
        if (b[j] == ',') {
            spans_.push_back({i, j, false});
            i = j + 1;
            continue;
        }
        std::size_t e = j;
        if (e > i && b[e - 1] == '\r') --e;
        spans_.push_back({i, e, false});
        record_end_ = j + 1;
        return Parse::complete;
    }
}

// Resumes after the first line feed from pos_ on, even one that stood inside quotes. Dropping the
// buffer before each fill() lets a line of any length pass.
void CsvReader::skip_line() {
    for (;;) {
        const void* lf = pos_ < end_ ? std::memchr(buf_.data() + pos_, '\n', end_ - pos_) : nullptr;
        if (lf != nullptr) {
            pos_ = static_cast<std::size_t>(static_cast<const char*>(lf) - buf_.data()) + 1;
            return;
        }
        pos_ = end_;
        if (!fill()) return;
    }
}

CsvReader::Status CsvReader::next() {
    fields_.clear();
    if (first_) {
        first_ = false;
        // A read may return fewer than 3 bytes, so it repeats until the byte order mark can be
        // compared or the input ends.
        while (end_ - pos_ < 3 && fill()) {
        }
        if (end_ - pos_ >= 3 && std::memcmp(buf_.data() + pos_, "\xEF\xBB\xBF", 3) == 0) pos_ += 3;
    }
    for (;;) {
        if (pos_ >= end_ && !fill()) return failed_ ? Status::read_error : Status::end;
        const Parse p = parse();
        if (p == Parse::need_more) {
            if (end_ - pos_ >= kMaxRecord) {
                ++record_;
                skip_line();
                return Status::too_long;
            }
            // At the end of the input fill() fails without failed_, and the next parse() completes
            // the last record with eof_ set.
            if (!fill() && failed_) return Status::read_error;
            continue;
        }
        ++record_;
        if (p == Parse::malformed) {
            if (unclosed_) {
                pos_ = end_;
            } else {
                skip_line();
            }
            return Status::malformed;
        }
        // A whole record can fit the double buffer and still pass the limit. Refusing it here
        // keeps the outcome independent of how the reads were divided. The length includes the
        // line end.
        if (record_end_ - pos_ > kMaxRecord) {
            pos_ = record_end_;
            return Status::too_long;
        }
        char* b = buf_.data();
        for (const Span& s : spans_) {
            std::size_t end = s.end;
            if (s.escapes) {
                std::size_t to = s.begin;
                // Writes never overtake reads, so the field can shrink in place: the 4 bytes a""b
                // become the 3 bytes a"b.
                for (std::size_t from = s.begin; from < s.end; ++from, ++to) {
                    b[to] = b[from];
                    if (b[from] == '"') ++from;  // the second of a doubled quote
                }
                end = to;
            }
            fields_.emplace_back(b + s.begin, end - s.begin);
        }
        pos_ = record_end_;
        return Status::record;
    }
}

// The caller provides 2 * size + 2 bytes, enough for a field of nothing but quotes. The 4 bytes
// a,"b become the 7 bytes "a,""b". Spaces at either end also ask for quotes, and an empty field
// writes nothing.
char* put_csv_field(char* to, std::string_view field) {
    bool quote = !field.empty() && (field.front() == ' ' || field.back() == ' ');
    // Copied as it is while nothing asks for quotes (digits and letters,
    // the most of any field, pass both tests at once).
    char* const start = to;
    for (std::size_t i = 0; i < field.size() && !quote; ++i) {
        const auto c = static_cast<unsigned char>(field[i]);
        quote = c == ',' || (c <= '"' && (c == '"' || c == '\r' || c == '\n'));
        *to++ = field[i];
    }
    if (!quote) return to;
    // Goes back over the plain copy, which stopped at the first byte that needs quotes.
    to = start;
    *to++ = '"';
    for (char c : field) {
        if (c == '"') *to++ = '"';
        *to++ = c;
    }
    *to++ = '"';
    return to;
}

void append_csv_field(std::string& out, std::string_view field) {
    // Grows the string to the worst case, then cuts it back to what was written.
    const std::size_t at = out.size();
    out.resize(at + 2 * field.size() + 2);
    out.resize(static_cast<std::size_t>(put_csv_field(out.data() + at, field) - out.data()));
}

}  // namespace orbitry::cli

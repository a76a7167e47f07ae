// The CSV reader: records parsed where they lie in one fixed buffer, a
// quoted field's doubled quotes undone in place once its record is whole.
#include "csv.hpp"

#include <algorithm>
#include <cstring>

namespace orbitry::cli {

// The buffer is twice the longest record so that fill() finds room whenever next() needs it:
// next() gives up on a record once kMaxRecord unread bytes hold no end of it, so at least half the
// buffer is free after the unread bytes move to the front. A read into no room could return 0 and
// be taken for the end of the input.
CsvReader::CsvReader(ByteSource& in, char separator)
    : in_(in), buf_(2 * kMaxRecord), separator_(separator) {}

// Moving the unread bytes to the front makes every earlier offset and view into buf_ stale. That
// is why next() parses again from pos_ after a fill, and why fields() lasts only until the next
// call.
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

// Counts line feeds in the bytes as they lie, so it serves only for input being skipped; a record
// handed out has had its quotes undone in place and is counted by record_lines_ instead.
void CsvReader::advance(std::size_t to) {
    const char* b = buf_.data();
    next_line_ += static_cast<std::size_t>(std::count(b + pos_, b + to, '\n'));
    pos_ = to;
}

// A field in quotes from b[i]: its end found, and what follows it read.
CsvReader::Parse CsvReader::quoted_field(std::size_t& i) {
    const char* b = buf_.data();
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
        // A quote that is the last byte read may be the first of a doubled pair, so it closes the
        // field only if another byte follows or the input has ended.
        if (j + 1 >= end_ && !eof_) return Parse::need_more;
        if (j + 1 < end_ && b[j + 1] == '"') {
            escapes = true;
            j += 2;
            continue;
        }
        break;
    }
    spans_.push_back({begin, j, escapes});
    if (std::memchr(b + begin, '\n', j - begin) != nullptr)
        record_lines_ += static_cast<std::size_t>(std::count(b + begin, b + j, '\n'));
    i = j + 1;
    if (i < end_ && b[i] == '\r') {
        if (i + 1 < end_) {
            // A carriage return before anything but a line feed is left at b[i] and counts as text
            // after the closing quote.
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
    if (b[i] == separator_) {
        ++i;
        return Parse::next_field;
    }
    if (b[i] == '\n') {
        record_end_ = i + 1;
        ++record_lines_;
        return Parse::complete;
    }
    bad_field_ = spans_.size();
    return Parse::malformed;
}

// A field as it stands from b[i], to the separator or the line's end.
CsvReader::Parse CsvReader::plain_field(std::size_t& i) {
    const char* b = buf_.data();
    const char sep = separator_;
    std::size_t j = i;
    while (j < end_ && b[j] != sep && b[j] != '\n') ++j;
    if (j < end_ && b[j] == sep) {
        spans_.push_back({i, j, false});
        i = j + 1;
        return Parse::next_field;
    }
    // Without a line feed the field may go on in the next read; only at the end of the input does
    // it finish here. An empty line gives a record of one empty field.
    if (j >= end_ && !eof_) return Parse::need_more;
    std::size_t e = j;
    if (e > i && b[e - 1] == '\r') --e;
    spans_.push_back({i, e, false});
    record_end_ = j < end_ ? j + 1 : j;
    record_lines_ += j < end_ ? 1 : 0;
    return Parse::complete;
}

CsvReader::Parse CsvReader::parse() {
    spans_.clear();
    record_lines_ = 0;
    std::size_t i = pos_;
    for (;;) {
        // After a separator that ends the input, i equals end_ and plain_field adds the empty last
        // field: "a," gives two fields.
        const Parse p = i < end_ && buf_[i] == '"' ? quoted_field(i) : plain_field(i);
        if (p != Parse::next_field) return p;
    }
}

// Stops after the first line feed from pos_, inside quotes or not, emptying the buffer as often as
// needed to find it.
void CsvReader::skip_line() {
    for (;;) {
        const void* lf = pos_ < end_ ? std::memchr(buf_.data() + pos_, '\n', end_ - pos_) : nullptr;
        if (lf != nullptr) {
            advance(static_cast<std::size_t>(static_cast<const char*>(lf) - buf_.data()) + 1);
            return;
        }
        advance(end_);
        if (!fill()) return;
    }
}

// The parsed record's fields, a quoted field's doubled quotes undone in place.
void CsvReader::take_fields() {
    char* b = buf_.data();
    for (const Span& s : spans_) {
        std::size_t end = s.end;
        if (s.escapes) {
            std::size_t to = s.begin;
            // The text only shrinks, so a write never reaches bytes still to be read: a""b becomes
            // a"b, to ending 3 past begin while from has gone 4.
            for (std::size_t from = s.begin; from < s.end; ++from, ++to) {
                b[to] = b[from];
                if (b[from] == '"') ++from;  // the second of a doubled quote
            }
            end = to;
        }
        fields_.emplace_back(b + s.begin, end - s.begin);
    }
}

CsvReader::Status CsvReader::next() {
    fields_.clear();
    if (first_) {
        first_ = false;
        // A source may return fewer than 3 bytes at a time, so reading goes on until the mark can
        // be compared or the input ends.
        while (end_ - pos_ < 3 && fill()) {
        }
        if (end_ - pos_ >= 3 && std::memcmp(buf_.data() + pos_, "\xEF\xBB\xBF", 3) == 0) pos_ += 3;
    }
    for (;;) {
        // Input that ends in a line feed stops here, without an extra empty record.
        if (pos_ >= end_ && !fill()) return failed_ ? Status::read_error : Status::end;
        const Parse p = parse();
        if (p == Parse::need_more) {
            if (end_ - pos_ >= kMaxRecord) {
                line_ = next_line_;
                skip_line();
                return Status::too_long;
            }
            // At the end of the input fill() returns false with failed_ unset, and the record is
            // parsed once more; with eof_ set, parse() no longer asks for more.
            if (!fill() && failed_) return Status::read_error;
            continue;
        }
        // Taken before any skipping, which moves next_line_ past the record.
        line_ = next_line_;
        if (p == Parse::malformed) {
            if (unclosed_) {
                advance(end_);
            } else {
                skip_line();
            }
            return Status::malformed;
        }
        // A record over the limit can still lie whole in the buffer. Its end is known, so line
        // feeds in its quoted cells do not cut the skip short.
        if (record_end_ - pos_ > kMaxRecord) {
            advance(record_end_);
            return Status::too_long;
        }
        take_fields();
        // The record's line ends are counted as it is parsed.
        pos_ = record_end_;
        next_line_ += record_lines_;
        return Status::record;
    }
}

namespace {

// Copies field as it is while nothing asks for quotes (digits and letters,
// the most of any field, pass both tests at once); false when something does.
template <char Separator>
bool put_unquoted(char*& to, std::string_view field, char separator) {
    const char sep = Separator != 0 ? Separator : separator;
    for (char ch : field) {
        const auto c = static_cast<unsigned char>(ch);
        // One comparison with '"' lets most characters past the three tests after it; a blank is
        // below '"' too, but fails them and is copied.
        if (c == static_cast<unsigned char>(sep) || (c <= '"' && (c == '"' || c == '\r' || c == '\n'))) return false;
        *to++ = ch;
    }
    return true;
}

}  // namespace

char* put_csv_field(char* to, std::string_view field, char separator) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    char* const start = to;
    // An empty field is written as nothing, and is tested first because front() and back() need a
    // character.
    if (field.empty() || !(blank(field.front()) || blank(field.back()))) {
        // A comma, the commonest separator, is a constant to compare with.
        if (separator == ',' ? put_unquoted<','>(to, field, separator) : put_unquoted<0>(to, field, separator))
            return to;
    }
    // put_unquoted may have copied part of the field before it met a character that needs quotes,
    // so writing starts over.
    to = start;
    *to++ = '"';
    for (char c : field) {
        if (c == '"') *to++ = '"';
        *to++ = c;
    }
    *to++ = '"';
    return to;
}

void append_csv_field(std::string& out, std::string_view field, char separator) {
    const std::size_t at = out.size();
    // Grows to the worst case, every character a quote, then cuts back to what was written: a,b
    // grows out by 8 and keeps 5. The field must not be a view into out, which resize may move.
    out.resize(at + 2 * field.size() + 2);
    out.resize(static_cast<std::size_t>(put_csv_field(out.data() + at, field, separator) - out.data()));
}

bool is_utf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        // n is the number of continuation bytes, and lowest the smallest value that needs that
        // many; a smaller one is an overlong form.
        std::size_t n = 0;
        unsigned lowest = 0;
        if ((*p & 0xE0) == 0xC0) n = 1, lowest = 0x80;
        else if ((*p & 0xF0) == 0xE0) n = 2, lowest = 0x800;
        else if ((*p & 0xF8) == 0xF0) n = 3, lowest = 0x10000;
        else return false;
        if (static_cast<std::size_t>(end - p) <= n) return false;
        // The mask keeps the lead byte's value bits: 0x1F, 0x0F or 0x07 for n of 1, 2 or 3. E2 82
        // AC starts from 2 and ends as 0x20AC.
        unsigned code = *p & (0x3Fu >> n);
        for (std::size_t i = 1; i <= n; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[i] & 0x3Fu);
        }
        // C0 80 decodes to 0, below 0x80, and ED A0 80 to 0xD800, a surrogate; both are refused.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        p += n + 1;
    }
    return true;
}

void latin1_to_utf8(std::string_view text, std::string& out) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // The top two bits go into the lead byte, C2 or C3, and the low six into the second:
            // E9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

}  // namespace orbitry::cli

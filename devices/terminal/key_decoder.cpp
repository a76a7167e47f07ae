// The key decoder's state machine and its tables of terminal key sequences.
#include "key_decoder.hpp"

#include <charconv>
#include <vector>

#include "keys.hpp"
#include "cp437.hpp"
#include "mouse_decode.hpp"

namespace orbitry::devices::terminal {

namespace {

using namespace keys;
// Longest parameter string kept; longer ones are still swallowed whole.
constexpr std::size_t kMaxParams = 32;
// Longest control string kept as an answer; longer ones are swallowed whole.
constexpr std::size_t kMaxString = 256;

// Scan code of the key of a final letter shared by the CSI and SS3 forms
// (with rxvt's lower-case letters for shifted and control arrows); 0 if none.
int letter_key(char final) {
    switch (final) {
        case 'A': case 'a': return kUp;
        case 'B': case 'b': return kDown;
        case 'C': case 'c': return kRight;
        case 'D': case 'd': return kLeft;
        case 'H': return kHome;
        case 'F': return kEnd;
        case 'P': return kF1;
        case 'Q': return kF1 + 1;
        case 'R': return kF1 + 2;
        case 'S': return kF1 + 3;
        default: return 0;
    }
}

// Scan code of ESC [ n ~ (and rxvt's ESC [ n ^ / $ / @ for control and
// shift); 0 if none.
int tilde_key(int n) {
    switch (n) {
        case 1: case 7: return kHome;
        case 4: case 8: return kEnd;
        case 2: return kInsert;
        case 3: return kDelete;
        case 5: return kPgUp;
        case 6: return kPgDn;
        case 11: case 12: case 13: case 14: case 15: return kF1 + (n - 11);
        case 17: case 18: case 19: case 20: case 21: return kF1 + 5 + (n - 17);
        case 23: return kF11;
        case 24: return kF12;
        default: return 0;
    }
}

// The numbers of a parameter string such as "1;5" or "27;5;13"; a missing
// number is 0 and a colon-separated sub-parameter is ignored.
std::vector<int> numbers(std::string_view params) {
    std::vector<int> v;
    std::size_t i = 0;
    while (true) {
        int n = 0;
        const std::size_t end = params.find(';', i);
        std::string_view field = params.substr(i, end == std::string_view::npos ? end : end - i);
        field = field.substr(0, field.find(':'));
        std::from_chars(field.data(), field.data() + field.size(), n);
        v.push_back(n);
        if (end == std::string_view::npos) break;
        i = end + 1;
    }
    return v;
}

}  // namespace

void KeyDecoder::extended(int scan) { key(keys::extended(scan)); }

void KeyDecoder::char_key(char32_t cp) {
    switch (cp) {
        case kEnter: case '\n': key(character(kEnter)); return;
        case kRubout: case kBackspace: key(character(kBackspace)); return;
        case kTab: key(character(kTab)); return;
        case kEsc: key(character(kEsc)); return;
        default: break;
    }
    if (auto ch = cp437_from_unicode(cp)) key(std::string(1, static_cast<char>(*ch)));
}

void KeyDecoder::add(std::string_view bytes) {
    for (char c : bytes) add(static_cast<std::uint8_t>(c));
}

void KeyDecoder::add(std::uint8_t b) {
    switch (state_) {
        case State::ground: ground(b); break;
        case State::utf8: utf8(b); break;
        case State::esc: esc(b); break;
        case State::csi: csi(b); break;
        case State::ss3: ss3(b); break;
        case State::x10:
            x10_[x10_count_++] = b;
            if (x10_count_ == 3) {
                out_.push_back(InputEvent::of_mouse(decode_x10_mouse(x10_[0], x10_[1], x10_[2])));
                state_ = State::ground;
            }
            break;
        case State::linux_fkey:
            // The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
            if (b >= 'A' && b <= 'E') extended(kF1 + (b - 'A'));
            state_ = State::ground;
            break;
        case State::string: string(b); break;
        case State::string_esc: string_esc(b); break;
    }
}

void KeyDecoder::ground(std::uint8_t b) {
    if (b == kEsc) {
        state_ = State::esc;
    } else if (b == 0) {
        // Ctrl+Space: a lone code 0 would read as the start of an extended key.
    } else if (b < 0x80) {
        if (b < 0x20 || b == 127) {
            char_key(b);
        } else {
            key(std::string(1, static_cast<char>(b)));
        }
    } else if (charset_ != Charset::utf8) {
        if (auto ch = code_of_typed_byte(charset_, b)) key(std::string(1, static_cast<char>(*ch)));
    } else if (b >= 0xC2 && b <= 0xF4) {
        utf8_len_ = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        utf8_left_ = utf8_len_ - 1;
        cp_ = b & (0x7F >> utf8_len_);
        state_ = State::utf8;
    }
    // Stray continuation bytes and bytes that never start UTF-8 are dropped.
}

void KeyDecoder::utf8(std::uint8_t b) {
    if ((b & 0xC0) != 0x80) {
        state_ = State::ground;  // broken character: drop it, read b afresh
        ground(b);
        return;
    }
    cp_ = (cp_ << 6) | (b & 0x3F);
    if (--utf8_left_ > 0) return;
    state_ = State::ground;
    const bool overlong = (utf8_len_ == 3 && cp_ < 0x800) || (utf8_len_ == 4 && cp_ < 0x10000);
    const bool surrogate = cp_ >= 0xD800 && cp_ <= 0xDFFF;
    if (!overlong && !surrogate && cp_ <= 0x10FFFF) char_key(cp_);
}

void KeyDecoder::esc(std::uint8_t b) {
    params_.clear();
    params_overflow_ = false;
    switch (b) {
        case '[': state_ = State::csi; return;
        case 'O': state_ = State::ss3; return;
        case kEsc: key(character(kEsc)); return;  // Esc, and another sequence begins
        // Control strings: the terminal's answers come as DCS (ESC P); OSC,
        // SOS, PM and APC are swallowed the same way.
        case 'P': case ']': case 'X': case '^': case '_':
            keep_string_ = b == 'P';
            string_.clear();
            state_ = State::string;
            return;
        default:
            // Alt with a key, or an unknown two-byte sequence: swallowed.
            state_ = State::ground;
            return;
    }
}

void KeyDecoder::csi(std::uint8_t b) {
    if (params_.empty() && !params_overflow_) {
        if (b == '[') { state_ = State::linux_fkey; return; }
        if (b == 'M') { state_ = State::x10; x10_count_ = 0; return; }
    }
    if (b >= 0x40 && b <= 0x7E) {
        state_ = State::ground;
        if (!params_overflow_) dispatch_csi(static_cast<char>(b));
    } else if (b == '$' && !params_.empty() &&
               params_.find_first_not_of("0123456789") == std::string::npos) {
        // rxvt's shifted keys end in '$' (ESC [ 2 $); elsewhere it is an
        // intermediate byte, as in a mode report (ESC [ ? 2026 ; 2 $ y).
        state_ = State::ground;
        if (!params_overflow_) dispatch_csi('$');
    } else if (b >= 0x20 && b <= 0x3F) {
        if (params_.size() < kMaxParams) params_ += static_cast<char>(b);
        else params_overflow_ = true;
    } else {
        // Not part of any sequence: the broken one is dropped, b read afresh.
        state_ = State::ground;
        ground(b);
    }
}

void KeyDecoder::ss3(std::uint8_t b) {
    if (b >= 0x40 && b <= 0x7E) {
        state_ = State::ground;
        dispatch_ss3(static_cast<char>(b));
    } else if (b >= 0x30 && b <= 0x3F) {
        // Older terminals put a modifier inside SS3 (ESC O 5 A, ESC O 1;2 P).
        if (params_.size() < kMaxParams) params_ += static_cast<char>(b);
    } else {
        state_ = State::ground;
        ground(b);
    }
}

// Inside a control string: everything up to its end is swallowed; CAN and
// SUB cancel it, as terminals do.
void KeyDecoder::string(std::uint8_t b) {
    switch (b) {
        case kEsc: state_ = State::string_esc; return;
        case 0x07:  // BEL ends an OSC in xterm's form, and is taken for any string
            state_ = State::ground;
            if (keep_string_) reply(TerminalReply::Kind::dcs, std::move(string_));
            return;
        case 0x18: case 0x1a: state_ = State::ground; return;
        default:
            if (string_.size() < kMaxString) string_ += static_cast<char>(b);
            else keep_string_ = false;
            return;
    }
}

void KeyDecoder::string_esc(std::uint8_t b) {
    if (b == '\\') {
        state_ = State::ground;
        if (keep_string_) reply(TerminalReply::Kind::dcs, std::move(string_));
        return;
    }
    // Any other Esc ends the string and begins a sequence of its own.
    state_ = State::esc;
    if (b != kEsc) esc(b);
}

void KeyDecoder::reply(TerminalReply::Kind kind, std::string text) {
    if (replies_.size() == kMaxReplies) replies_.pop_front();
    replies_.push_back(TerminalReply{kind, std::move(text)});
}

void KeyDecoder::dispatch_csi(char final) {
    if (!params_.empty() && params_[0] == '<') {
        if (auto m = decode_sgr_mouse(std::string_view(params_).substr(1), final)) {
            out_.push_back(InputEvent::of_mouse(*m));
        }
        return;
    }
    // The answers the program asks for: device attributes (ESC [ ? ... c)
    // and mode reports (ESC [ ? ... $ y).
    if (!params_.empty() && params_[0] == '?' && (final == 'c' || (final == 'y' && params_.back() == '$'))) {
        reply(TerminalReply::Kind::csi, params_ + final);
        return;
    }
    // Private and intermediate forms (replies, paste markers...) are swallowed.
    for (char c : params_) {
        if (!((c >= '0' && c <= '9') || c == ';' || c == ':')) return;
    }
    const std::vector<int> n = numbers(params_);
    if (final == '~' || final == '^' || final == '@' || final == '$') {
        // xterm's modifyOtherKeys form ESC [ 27 ; mod ; code ~ carries a character.
        if (final == '~' && n[0] == 27 && n.size() == 3) { char_key(static_cast<char32_t>(n[2])); return; }
        if (int scan = tilde_key(n[0])) extended(scan);
        return;
    }
    if (final == 'u') {
        // The CSI u form of a character key: ESC [ code ; mod u.
        if (n[0] > 0) char_key(static_cast<char32_t>(n[0]));
        return;
    }
    if (final == 'Z') { extended(kShiftTab); return; }
    if (int scan = letter_key(final)) extended(scan);
}

void KeyDecoder::dispatch_ss3(char final) {
    if (int scan = letter_key(final)) { extended(scan); return; }
    // The keypad in application mode.
    if (final == 'M') { key(character(kEnter)); return; }
    if (final >= 'p' && final <= 'y') { key(std::string(1, static_cast<char>('0' + (final - 'p')))); return; }
    switch (final) {
        case 'j': key("*"); return;
        case 'k': key("+"); return;
        case 'l': key(","); return;
        case 'm': key("-"); return;
        case 'n': key("."); return;
        case 'o': key("/"); return;
        case 'X': key("="); return;
        default: return;
    }
}

void KeyDecoder::timeout(int quiet_ms) {
    if (quiet_ms < esc_timeout_ms_ || state_ == State::ground) return;
    if (state_ == State::esc) key(character(kEsc));
    state_ = State::ground;
}

std::optional<InputEvent> KeyDecoder::take() {
    if (out_.empty()) return std::nullopt;
    InputEvent e = std::move(out_.front());
    out_.pop_front();
    return e;
}

std::optional<TerminalReply> KeyDecoder::take_reply() {
    if (replies_.empty()) return std::nullopt;
    TerminalReply r = std::move(replies_.front());
    replies_.pop_front();
    return r;
}

}  // namespace orbitry::devices::terminal

// The key decoder: terminal input bytes in, keys in the PC convention and
// mouse reports out, and the terminal's answers to the program's queries
// set apart, never as keys. It does no I/O and reads no clock: the caller
// feeds the bytes as they come and tells it how long the input has been
// quiet, so a lone Esc is told from the start of a sequence by an explicit
// timeout.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "device.hpp"
#include "charset.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

// An answer of the terminal: a report of a mode (ESC [ ? 2026 ; 2 $ y), its
// device attributes (ESC [ ? 64 ; 1 c), or a control string (ESC P ... ESC \).
struct TerminalReply {
    enum class Kind { csi, dcs };
    Kind kind = Kind::csi;
    // A report's parameters, intermediates and final byte ("?2026;2$y"), or
    // a control string's contents ("1$r0;38:2::1:2:3m", ">|XTerm(379)").
    std::string text;
};

class KeyDecoder {
public:
    // How long a lone Esc (or any unfinished sequence) waits for the next
    // byte, unless the user chose otherwise.
    static constexpr int kDefaultEscTimeoutMs = 25;

    // esc_timeout_ms: the wait of a lone Esc. charset: the set typed
    // characters arrive in (UTF-8, or single bytes).
    explicit KeyDecoder(int esc_timeout_ms = kDefaultEscTimeoutMs, Charset charset = Charset::utf8)
        : esc_timeout_ms_(esc_timeout_ms), charset_(charset) {}

    // The wait of a lone Esc this decoder was made with.
    int esc_timeout_ms() const { return esc_timeout_ms_; }

    // Feed one byte, or several in order.
    void add(std::uint8_t byte);
    void add(std::string_view bytes);

    // Report that quiet_ms have passed since the last byte with nothing more
    // arriving. From esc_timeout_ms() on, a lone Esc becomes the Esc key and any
    // other unfinished sequence is dropped.
    void timeout(int quiet_ms);

    // True while a sequence is unfinished, so the caller knows to call timeout.
    bool pending() const { return state_ != State::ground; }

    // The next decoded event (a key or a mouse report), oldest first.
    std::optional<InputEvent> take();

    // The next answer of the terminal, oldest first. Only the newest
    // kMaxReplies are kept for a caller that does not take them.
    std::optional<TerminalReply> take_reply();
    static constexpr std::size_t kMaxReplies = 16;

private:
    // string: inside a control string (ESC P, ESC ], ESC X, ESC ^, ESC _),
    // which ends at ESC \ or BEL; string_esc: an Esc inside one.
    enum class State { ground, utf8, esc, csi, ss3, x10, linux_fkey, string, string_esc };

    void ground(std::uint8_t b);
    void utf8(std::uint8_t b);
    void esc(std::uint8_t b);
    void csi(std::uint8_t b);
    void ss3(std::uint8_t b);
    void string(std::uint8_t b);
    void string_esc(std::uint8_t b);
    void reply(TerminalReply::Kind kind, std::string text);
    void dispatch_csi(char final);
    void dispatch_ss3(char final);
    void key(std::string k) { out_.push_back(InputEvent::of_key(std::move(k))); }
    void extended(int scan);
    void char_key(char32_t cp);

    int esc_timeout_ms_;
    Charset charset_;
    State state_ = State::ground;
    std::string params_;         // parameter and intermediate bytes of a sequence
    bool params_overflow_ = false;
    char32_t cp_ = 0;            // UTF-8 character being assembled
    int utf8_left_ = 0;
    int utf8_len_ = 0;
    std::uint8_t x10_[3] = {};
    int x10_count_ = 0;
    bool keep_string_ = false;   // the control string is a DCS, an answer kept
    std::string string_;         // its contents so far
    std::deque<InputEvent> out_;
    std::deque<TerminalReply> replies_;
};

}  // namespace orbitry::devices::terminal

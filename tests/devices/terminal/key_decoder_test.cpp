// The key decoder against byte sequences that real terminals send: xterm,
// VTE (GNOME Terminal), Konsole, kitty, alacritty, rxvt, the Linux console,
// tmux and GNU screen. Each sequence is also fed split at every byte
// boundary, with the input quiet just short of the Esc timeout in between,
// and must give the same keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_decoder.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

namespace {

// One event as readable text: "a", "#13" for other codes, "ext72" for an
// extended key, "mouse 5,10 L" (row, column, L/R/- for the button pressed).
std::string describe(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::mouse) {
        const char b = e.mouse.pressed == MouseButton::left ? 'L' : e.mouse.pressed == MouseButton::right ? 'R' : '-';
        return "mouse " + std::to_string(e.mouse.row) + "," + std::to_string(e.mouse.col) + " " + b;
    }
    std::string text;
    if (e.key.size() == 2 && e.key[0] == '\0') {
        text.append("ext").append(std::to_string(static_cast<unsigned char>(e.key[1])));
    } else if (e.key.size() == 1 && e.key[0] >= 32 && e.key[0] < 127) {
        text = e.key;
    } else if (e.key.size() == 1) {
        text.append("#").append(std::to_string(static_cast<unsigned char>(e.key[0])));
    } else {
        text.append("?").append(e.key);
    }
    return text;
}

std::vector<std::string> drain(KeyDecoder& d) {
    std::vector<std::string> out;
    while (auto e = d.take()) out.push_back(describe(*e));
    return out;
}

// Feeds the pieces with the input quiet for 49 ms between them, then lets
// the Esc timeout pass.
std::vector<std::string> decode(const std::vector<std::string>& pieces) {
    KeyDecoder d;
    for (const auto& p : pieces) {
        d.add(p);
        d.timeout(KeyDecoder::kDefaultEscTimeoutMs - 1);
    }
    d.timeout(KeyDecoder::kDefaultEscTimeoutMs);
    return drain(d);
}

struct Case {
    const char* terminal;
    std::string bytes;
    std::vector<std::string> keys;
};

std::string x10(int b, int col, int row) {
    return std::string("\x1b[M") + static_cast<char>(b + 32) + static_cast<char>(col + 32) + static_cast<char>(row + 32);
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        // Characters and control keys, any terminal.
        {"any", "a", {"a"}},
        {"any", "Z~ ", {"Z", "~", " "}},
        {"any", "\r", {"#13"}},
        {"any", "\n", {"#13"}},
        {"any", "\x7f", {"#8"}},
        {"any", "\b", {"#8"}},
        {"any", "\t", {"#9"}},
        {"any", std::string(1, '\0'), {}},
        {"any", "\x1b", {"#27"}},
        {"any", "\x1b\x1b", {"#27", "#27"}},
        // UTF-8 typed characters back to code page 437; no glyph, no key.
        {"any", "\xc3\xa9", {"#130"}},
        {"any", "\xc2\xbd", {"#171"}},
        {"any", "\xe2\x94\x80", {"#196"}},
        {"any", "\xc2\xa0", {"#255"}},
        {"any", "\xe2\x82\xac", {}},
        {"any", "\xe2\x99\xaa", {}},  // the picture of code 13 is no Enter
        {"any", "\xf0\x9f\x98\x80x", {"x"}},
        {"any", "\xc3(", {"("}},      // broken character dropped, next byte kept
        {"any", "\xe0\x80\xafq", {"q"}},  // overlong form dropped
        // xterm, alacritty, Windows Terminal: normal and application cursor keys.
        {"xterm", "\x1b[A", {"ext72"}},
        {"xterm", "\x1b[B", {"ext80"}},
        {"xterm", "\x1b[C", {"ext77"}},
        {"xterm", "\x1b[D", {"ext75"}},
        {"xterm", "\x1bOA", {"ext72"}},
        {"xterm", "\x1bOD", {"ext75"}},
        {"xterm", "\x1b[H", {"ext71"}},
        {"xterm", "\x1b[F", {"ext79"}},
        {"xterm", "\x1bOH", {"ext71"}},
        {"xterm", "\x1bOF", {"ext79"}},
        {"xterm", "\x1b[2~", {"ext82"}},
        {"xterm", "\x1b[3~", {"ext83"}},
        {"xterm", "\x1b[5~", {"ext73"}},
        {"xterm", "\x1b[6~", {"ext81"}},
        {"xterm", "\x1bOP", {"ext59"}},
        {"xterm", "\x1bOQ", {"ext60"}},
        {"xterm", "\x1bOR", {"ext61"}},
        {"xterm", "\x1bOS", {"ext62"}},
        {"xterm", "\x1b[15~", {"ext63"}},
        {"xterm", "\x1b[17~", {"ext64"}},
        {"xterm", "\x1b[18~", {"ext65"}},
        {"xterm", "\x1b[19~", {"ext66"}},
        {"xterm", "\x1b[20~", {"ext67"}},
        {"xterm", "\x1b[21~", {"ext68"}},
        {"xterm", "\x1b[23~", {"ext133"}},
        {"xterm", "\x1b[24~", {"ext134"}},
        {"xterm", "\x1b[1;5A", {"ext72"}},     // Ctrl+Up
        {"xterm", "\x1b[1;2B", {"ext80"}},     // Shift+Down
        {"xterm", "\x1b[1;3F", {"ext79"}},     // Alt+End
        {"xterm", "\x1b[1;2P", {"ext59"}},     // Shift+F1
        {"xterm", "\x1b[3;5~", {"ext83"}},     // Ctrl+Delete
        {"xterm", "\x1b[24;6~", {"ext134"}},   // Ctrl+Shift+F12
        {"xterm", "\x1b[Z", {"ext15"}},        // Shift+Tab
        {"xterm", "\x1b[27;5;13~", {"#13"}},   // modifyOtherKeys Ctrl+Enter
        // VTE (GNOME Terminal).
        {"vte", "\x1b[1;5H", {"ext71"}},
        {"vte", "\x1b[6;5~", {"ext81"}},
        {"vte", "\x1b[15;2~", {"ext63"}},
        // Konsole, including the older modifier inside SS3.
        {"konsole", "\x1b[1;2A", {"ext72"}},
        {"konsole", "\x1bO2P", {"ext59"}},
        {"konsole", "\x1bO5D", {"ext75"}},
        // kitty: legacy keys and the CSI u form.
        {"kitty", "\x1b[13;5~", {"ext61"}},    // Ctrl+F3
        {"kitty", "\x1b[1;5S", {"ext62"}},     // Ctrl+F4
        {"kitty", "\x1b[27u", {"#27"}},
        {"kitty", "\x1b[13u", {"#13"}},
        {"kitty", "\x1b[127u", {"#8"}},
        {"kitty", "\x1b[97;5u", {"a"}},
        // rxvt / urxvt.
        {"rxvt", "\x1b[7~", {"ext71"}},
        {"rxvt", "\x1b[8~", {"ext79"}},
        {"rxvt", "\x1b[11~", {"ext59"}},
        {"rxvt", "\x1b[12~", {"ext60"}},
        {"rxvt", "\x1b[13~", {"ext61"}},
        {"rxvt", "\x1b[14~", {"ext62"}},
        {"rxvt", "\x1b[a", {"ext72"}},         // Shift+Up
        {"rxvt", "\x1b[d", {"ext75"}},         // Shift+Left
        {"rxvt", "\x1bOa", {"ext72"}},         // Ctrl+Up
        {"rxvt", "\x1bOc", {"ext77"}},         // Ctrl+Right
        {"rxvt", "\x1b[7^", {"ext71"}},        // Ctrl+Home
        {"rxvt", "\x1b[7$", {"ext71"}},        // Shift+Home
        {"rxvt", "\x1b[3$", {"ext83"}},        // Shift+Delete
        {"rxvt", "\x1b[6^", {"ext81"}},        // Ctrl+PgDn
        {"rxvt", "\x1b[2@", {"ext82"}},        // Ctrl+Shift+Insert
        {"rxvt", "\x1bOM", {"#13"}},           // keypad Enter
        {"rxvt", "\x1bOp\x1bOy", {"0", "9"}},  // keypad digits
        // The Linux console.
        {"linux", "\x1b[[A", {"ext59"}},
        {"linux", "\x1b[[B", {"ext60"}},
        {"linux", "\x1b[[E", {"ext63"}},
        {"linux", "\x1b[1~", {"ext71"}},
        {"linux", "\x1b[4~", {"ext79"}},
        {"linux", "\x1b[17~", {"ext64"}},
        {"linux", "\x1b[G", {}},               // keypad 5
        // tmux and GNU screen.
        {"tmux", "\x1b[1~", {"ext71"}},
        {"tmux", "\x1b[4~", {"ext79"}},
        {"tmux", "\x1b[1;5D", {"ext75"}},
        {"screen", "\x1bOB", {"ext80"}},
        // Sequences nobody asked for are swallowed whole.
        {"xterm", "\x1b[200~", {}},            // paste start
        {"xterm", "\x1b[?1;2c", {}},           // a device attributes reply
        {"xterm", "\x1b[I\x1b[O", {}},         // focus in and out
        {"xterm", "\x1b[99~", {}},
        {"xterm", "\x1b[1;5X", {}},
        {"xterm", "\x1bOZ", {}},
        {"xterm", "\x1bx", {}},                // Alt+x
        {"xterm", "\x1b[" + std::string(100, '1') + "~", {}},
        {"xterm", "\x1b[>1;10;0c", {}},
        // Answers to the start-up queries (and ones nobody asked for) are
        // never keys: mode reports, control strings ended by ST or BEL or
        // cut short by CAN, an Esc inside one beginning the next sequence.
        {"xterm", "\x1b[?2026;0$y", {}},
        {"kitty", "\x1b[?2026;2$y", {}},
        {"xterm", "\x1bP1$r0;38:2::1:2:3m\x1b\\", {}},
        {"xterm", "\x1bP0$r\x1b\\", {}},
        {"kitty", "\x1bP1+r524742=74727565\x1b\\", {}},
        {"xterm", "\x1bP>|XTerm(379)\x1b\\", {}},
        {"xterm", "\x1b]11;rgb:0000/0000/aaaa\x07", {}},
        {"xterm", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\", {}},
        {"xterm", "\x1b_Gi=1;OK\x1b\\", {}},
        {"xterm", "\x1bP1$r" + std::string(300, '1') + "m\x1b\\", {}},
        {"xterm", "\x1bP1$r0m\x18q", {"q"}},
        {"xterm", "\x1bP1$r0m\x1b[A", {"ext72"}},
        // Mouse: SGR reports.
        {"xterm", "\x1b[<0;10;5M", {"mouse 5,10 L"}},
        {"xterm", "\x1b[<0;10;5m", {"mouse 5,10 -"}},
        {"xterm", "\x1b[<2;80;25M", {"mouse 25,80 R"}},
        {"xterm", "\x1b[<1;2;3M", {"mouse 3,2 -"}},       // middle button
        {"xterm", "\x1b[<35;3;4M", {"mouse 4,3 -"}},      // motion
        {"xterm", "\x1b[<32;3;4M", {"mouse 4,3 -"}},      // drag
        {"xterm", "\x1b[<64;1;1M", {"mouse 1,1 -"}},      // wheel
        {"xterm", "\x1b[<16;7;8M", {"mouse 8,7 L"}},      // Ctrl+click
        {"xterm", "\x1b[<0;10M", {}},                     // malformed
        {"xterm", "\x1b[<0;120;40M", {"mouse 40,120 L"}}, // beyond 80 x 25
        // Mouse: X10 reports, payload bytes taken raw.
        {"xterm", x10(0, 10, 5), {"mouse 5,10 L"}},
        {"xterm", x10(2, 1, 1), {"mouse 1,1 R"}},
        {"xterm", x10(3, 10, 5), {"mouse 5,10 -"}},
        {"xterm", x10(35, 4, 6), {"mouse 6,4 -"}},
        {"xterm", "\x1b[M \xc3\xa9", {"mouse 137,163 L"}},
        {"xterm", "\x1b[M \x1b[", {"mouse 59,1 L"}},
        // Several keys in one read.
        {"any", "ab\x1b[Ac", {"a", "b", "ext72", "c"}},
        {"any", "\x1b\x1b[B", {"#27", "ext80"}},
        {"any", "\x1b[<0;1;1M\x1b[A", {"mouse 1,1 L", "ext72"}},
    };
    return table;
}

TEST(KeyDecoder, RealTerminalSequencesDecodeAtEveryByteBoundary) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(std::string(c.terminal) + " case of " + std::to_string(c.bytes.size()) + " bytes");
        EXPECT_EQ(decode({c.bytes}), c.keys);
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
            EXPECT_EQ(decode({c.bytes.substr(0, cut), c.bytes.substr(cut)}), c.keys) << "split at " << cut;
        }
        std::vector<std::string> bytes;
        for (char b : c.bytes) bytes.emplace_back(1, b);
        EXPECT_EQ(decode(bytes), c.keys) << "byte by byte";
    }
}

TEST(KeyDecoder, WholeTableAsOneStream) {
    std::string stream;
    std::vector<std::string> keys;
    for (const Case& c : cases()) {
        // A lone Esc at a case's end needs its timeout before the next case.
        if (c.bytes.back() == '\x1b') continue;
        stream += c.bytes;
        keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    }
    EXPECT_EQ(decode({stream}), keys);
}

TEST(KeyDecoder, LoneEscWaitsForItsTimeout) {
    KeyDecoder d;
    d.add(0x1b);
    EXPECT_TRUE(d.pending());
    d.timeout(KeyDecoder::kDefaultEscTimeoutMs - 1);
    EXPECT_TRUE(drain(d).empty());
    d.timeout(KeyDecoder::kDefaultEscTimeoutMs);
    EXPECT_EQ(drain(d), std::vector<std::string>{"#27"});
    EXPECT_FALSE(d.pending());
}

TEST(KeyDecoder, UnfinishedSequenceIsDroppedAtTheTimeoutAndLeaksNothing) {
    KeyDecoder d;
    d.add("\x1b[1;5");
    d.timeout(KeyDecoder::kDefaultEscTimeoutMs);
    EXPECT_TRUE(drain(d).empty());
    EXPECT_FALSE(d.pending());
    d.add("A");
    EXPECT_EQ(drain(d), std::vector<std::string>{"A"});
}

TEST(KeyDecoder, EscThenKeyAfterTheTimeoutAreTwoKeys) {
    KeyDecoder d;
    d.add(0x1b);
    d.timeout(KeyDecoder::kDefaultEscTimeoutMs);
    d.add("[A");
    EXPECT_EQ(drain(d), (std::vector<std::string>{"#27", "[", "A"}));
}

// A broken or unknown sequence never swallows the key after it.
TEST(KeyDecoder, MalformedSequenceThenAKeyDeliversTheKey) {
    struct Row {
        std::string bytes;
        std::vector<std::string> keys;
    };
    const Row rows[] = {
        {"\x1b[" + std::string(40, '1') + "~a", {"a"}},  // parameters too long
        {"\x1b[<1;2Ma", {"a"}},                           // a mouse report short of a number
        {"\x1b[?1;2xb", {"b"}},                           // a private form
        {"\x1b[99~c", {"c"}},                             // an unknown key number
        {"\x1b[1;5\rq", {"#13", "q"}},                    // cut by a control character
        {"\x1bO\x1b[A", {"ext72"}},                        // cut by the next sequence
        {"\x1b[[Zd", {"d"}},                              // an unknown console key
        {"\xC3\x1b[B", {"ext80"}},                         // a character cut short
        {"\xFF\x80" "z", {"z"}},                            // bytes that start nothing
    };
    for (const Row& r : rows) {
        EXPECT_EQ(decode({r.bytes}), r.keys) << ::testing::PrintToString(r.bytes);
    }
}

// The answers are set apart as they came, between keys typed before and
// after them; a string too long to be an answer is not kept.
TEST(KeyDecoder, AnswersAreSetApartFromTheKeys) {
    KeyDecoder d;
    d.add("a\x1b[?2026;2$yb\x1bP1$r0;38:2::1:2:3m\x1b\\c\x1b[?64;1;2cd\x1bP>|XTerm(379)\x07"
          "\x1bP1$r" + std::string(300, '1') + "m\x1b\\e\x1b]11;?\x07");
    EXPECT_EQ(drain(d), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    std::vector<std::string> answers;
    while (auto r = d.take_reply())
        answers.push_back((r->kind == TerminalReply::Kind::csi ? "CSI " : "DCS ") + r->text);
    EXPECT_EQ(answers, (std::vector<std::string>{"CSI ?2026;2$y", "DCS 1$r0;38:2::1:2:3m", "CSI ?64;1;2c",
                                                 "DCS >|XTerm(379)"}));

    // A decoder whose answers nobody takes keeps only the newest.
    KeyDecoder flooded;
    for (int i = 0; i < 100; ++i) flooded.add("\x1b[?" + std::to_string(i) + "c");
    std::size_t kept = 0;
    std::string last;
    while (auto r = flooded.take_reply()) ++kept, last = r->text;
    EXPECT_EQ(kept, KeyDecoder::kMaxReplies);
    EXPECT_EQ(last, "?99c");
}

// Alt+P and Alt+] send what begins a control string; alone, they are
// swallowed at the Esc timeout like any other Alt key.
TEST(KeyDecoder, AltKeysThatBeginAControlStringLeakNothing) {
    for (const char* alt : {"\x1bP", "\x1b]", "\x1b_"}) {
        KeyDecoder d;
        d.add(alt);
        EXPECT_TRUE(d.pending());
        d.timeout(KeyDecoder::kDefaultEscTimeoutMs);
        EXPECT_FALSE(d.pending());
        d.add("x");
        EXPECT_EQ(drain(d), std::vector<std::string>{"x"}) << alt + 1;
        EXPECT_FALSE(d.take_reply());
    }
}

// Outside UTF-8 a typed byte is one character of the locale's set.
TEST(KeyDecoder, SingleByteCharactersReadInTheLocalesSet) {
    KeyDecoder latin1(KeyDecoder::kDefaultEscTimeoutMs, Charset::latin1);
    latin1.add("\xE9\xC7\x85" "a");
    EXPECT_EQ(drain(latin1), (std::vector<std::string>{"#130", "#128", "a"}));
    KeyDecoder ascii(KeyDecoder::kDefaultEscTimeoutMs, Charset::ascii);
    ascii.add("\xE9\xC3\xA9" "a");
    EXPECT_EQ(drain(ascii), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace orbitry::devices::terminal

// The small pure pieces of the terminal device: bells for tones, the
// too-small notice as bytes, telling terminals apart and the colours as the
// Linux console reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "bell.hpp"
#include "charset.hpp"
#include "frame_writer.hpp"
#include "size_notice_bytes.hpp"
#include "terminal_kind.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

namespace {

TEST(Bell, OneBellForARunOfTonesThatFollowEachOther) {
    Bell bell(false);
    // The error tones: 1, 2 and 1 clock ticks, each starting as the last ends.
    EXPECT_EQ(bell.tone(1000, 55, 1000), "\a");
    EXPECT_EQ(bell.tone(1500, 110, 1055), "");
    EXPECT_EQ(bell.tone(500, 55, 1166), "");
    // Later, after a pause: a new run.
    EXPECT_EQ(bell.tone(1000, 55, 2000), "\a");
}

TEST(Bell, LinuxConsoleSoundsEveryToneAtItsPitchAndLength) {
    Bell bell(true);
    EXPECT_EQ(bell.tone(1000, 55, 0), "\x1b[10;1000]\x1b[11;55]\a");
    EXPECT_EQ(bell.tone(1500, 110, 55), "\x1b[10;1500]\x1b[11;110]\a");
}

TEST(SizeNotice, NamesBothSizesCentred) {
    const std::string n = size_notice(70, 20);
    const std::string text = "Orbitry needs a terminal of 80 x 25, this one is 70 x 20";
    ASSERT_NE(n.find(text), std::string::npos);
    const int col = (70 - static_cast<int>(text.size())) / 2 + 1;
    EXPECT_NE(n.find("\x1b[10;" + std::to_string(col) + "H" + text), std::string::npos);
    EXPECT_NE(n.find("\x1b[2J"), std::string::npos);

    // A narrow terminal gets the short form, still naming both sizes.
    EXPECT_NE(size_notice(30, 10).find("Need 80 x 25, have 30 x 10"), std::string::npos);
}

// At every size too small, the notice's text is written whole on a row of
// the terminal and fits it.
TEST(SizeNotice, FitsTheWindowAtEverySize) {
    for (int w = 1; w <= 120; ++w) {
        for (int h = 1; h <= 40; ++h) {
            if (size_fits(w, h)) continue;
            const std::string text = size_notice_text(w, h);
            const std::string n = size_notice(w, h);
            const std::size_t at = n.find('H', n.find("\x1b[2J\x1b[") + 6);
            const int row = std::stoi(n.substr(n.find("\x1b[2J\x1b[") + 6));
            const int col = std::stoi(n.substr(n.find(';', n.find("\x1b[2J\x1b[")) + 1));
            ASSERT_EQ(n.substr(at + 1, text.size()), text);
            EXPECT_LE(col + static_cast<int>(text.size()) - 1, w) << w << " x " << h;
            EXPECT_LE(row, h);
        }
    }
}

TEST(TerminalKind, SoftwareBlinkWhereTheTerminalCannotBlink) {
    struct Row {
        std::map<std::string, std::string> env;
        bool software_blink;
        bool linux_console;
    };
    const Row rows[] = {
        {{{"TERM", "xterm-256color"}}, false, false},
        {{{"TERM", "xterm-kitty"}}, true, false},
        {{{"TERM", "tmux-256color"}, {"KITTY_WINDOW_ID", "3"}}, true, false},
        {{{"TERM", "alacritty"}}, true, false},
        {{{"TERM", "xterm-256color"}, {"ALACRITTY_SOCKET", "/tmp/a.sock"}}, true, false},
        {{{"TERM", "xterm-256color"}, {"ALACRITTY_WINDOW_ID", "1"}}, true, false},
        {{{"TERM", "linux"}}, true, true},                   // on a framebuffer, a bright background
        {{{"TERM", "rxvt-unicode-256color"}}, true, false},  // blink shown as a bright background
        {{{"TERM", "rxvt"}}, true, false},
        {{{"TERM", "st-256color"}}, true, false},              // no blink at all
        {{{"TERM", "st"}}, true, false},
        {{{"TERM", "stterm"}}, false, false},
        {{}, false, false},
    };
    for (const Row& r : rows) {
        const TerminalKind kind = detect_terminal([&r](const char* name) -> const char* {
            auto it = r.env.find(name);
            return it == r.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(kind.software_blink, r.software_blink) << (r.env.count("TERM") ? r.env.at("TERM") : "");
        EXPECT_EQ(kind.linux_console, r.linux_console);
    }
}

TEST(TerminalKind, ExactColoursEscDelayAndRefusals) {
    struct Row {
        std::map<std::string, std::string> env;
        bool truecolor;
        int esc_delay_ms;
        bool refused;
    };
    const Row rows[] = {
        {{{"TERM", "xterm-256color"}}, false, 25, false},
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}}, true, 25, false},
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "24bit"}}, true, 25, false},
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "yes"}}, false, 25, false},
        {{{"TERM", "xterm"}, {"ESCDELAY", "300"}}, false, 300, false},
        {{{"TERM", "xterm"}, {"ESCDELAY", "12ms"}}, false, 25, false},
        {{{"TERM", "xterm"}, {"ESCDELAY", ""}}, false, 25, false},
        {{{"TERM", "dumb"}}, false, 25, true},
        {{{"TERM", ""}}, false, 25, true},
        {{}, false, 25, true},
    };
    for (const Row& r : rows) {
        auto env = [&r](const char* name) -> const char* {
            auto it = r.env.find(name);
            return it == r.env.end() ? nullptr : it->second.c_str();
        };
        const TerminalKind kind = detect_terminal(env);
        const std::string why = terminal_refusal(env);
        std::string text;
        for (const auto& [name, value] : r.env) text += name + "=" + value + " ";
        EXPECT_EQ(kind.truecolor, r.truecolor) << text;
        EXPECT_EQ(kind.esc_delay_ms, r.esc_delay_ms) << text;
        EXPECT_EQ(!why.empty(), r.refused) << text;
        EXPECT_EQ(why.find('\n'), std::string::npos);
    }
}

TEST(Charset, NamedByTheLocale) {
    EXPECT_EQ(charset_named("UTF-8"), Charset::utf8);
    EXPECT_EQ(charset_named("utf8"), Charset::utf8);
    EXPECT_EQ(charset_named("ISO-8859-1"), Charset::latin1);
    EXPECT_EQ(charset_named("ISO8859-1"), Charset::latin1);
    EXPECT_EQ(charset_named("ANSI_X3.4-1968"), Charset::ascii);
    EXPECT_EQ(charset_named("ISO-8859-15"), Charset::ascii);
    EXPECT_EQ(charset_named(""), Charset::ascii);
}

// A locale the system has no data for is read by its name, in the order
// setlocale reads the variables.
TEST(Charset, OfALocaleTheSystemLacks) {
    struct Row {
        std::map<std::string, std::string> env;
        Charset set;
    };
    const Row rows[] = {
        {{{"LANG", "en_US.UTF-8"}}, Charset::utf8},
        {{{"LANG", "de_DE.utf8@euro"}}, Charset::utf8},
        {{{"LANG", "fr_FR.ISO-8859-1"}}, Charset::latin1},
        {{{"LANG", "en_US"}}, Charset::ascii},
        {{{"LC_ALL", ""}, {"LC_CTYPE", "pt_BR.UTF-8"}, {"LANG", "pt_BR"}}, Charset::utf8},
        {{{"LC_ALL", "xx_XX.ISO-8859-1"}, {"LC_CTYPE", "pt_BR.UTF-8"}}, Charset::latin1},
        {{}, Charset::ascii},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(charset_of_locale_name([&r](const char* name) -> const char* {
                      auto it = r.env.find(name);
                      return it == r.env.end() ? nullptr : it->second.c_str();
                  }),
                  r.set)
            << (r.env.empty() ? "" : r.env.begin()->second);
    }
}

// In a single-byte set every code is one byte the set shows: the frames in
// the line-drawing set, Latin-1's letters where the locale is Latin-1, the
// nearest ASCII otherwise; typed bytes read back in the same set.
TEST(Charset, EveryCodeIsAByteTheSetShows) {
    for (int ch = 0; ch < 256; ++ch) {
        for (Charset set : {Charset::ascii, Charset::latin1}) {
            const SingleByteGlyph g = single_byte_glyph(set, static_cast<std::uint8_t>(ch));
            const auto b = static_cast<unsigned char>(g.byte);
            if (g.line_drawing || set == Charset::ascii) {
                EXPECT_TRUE(b >= 32 && b < 127) << ch;
            } else {
                EXPECT_TRUE((b >= 32 && b < 127) || b >= 0xA1) << ch;
            }
        }
    }
    struct Row {
        std::uint8_t ch;
        SingleByteGlyph ascii, latin1;
    };
    const Row rows[] = {
        {'A', {'A', false}, {'A', false}},
        {205, {'q', true}, {'q', true}},     // double horizontal: single in line drawing
        {186, {'x', true}, {'x', true}},
        {201, {'l', true}, {'l', true}},
        {188, {'j', true}, {'j', true}},
        {179, {'x', true}, {'x', true}},
        {218, {'l', true}, {'l', true}},
        {130, {'e', false}, {'\xE9', false}},  // e acute
        {15, {'*', false}, {'*', false}},       // the sun
        {30, {'^', false}, {'^', false}},
        {31, {'v', false}, {'v', false}},
        {0, {' ', false}, {' ', false}},
        {255, {' ', false}, {' ', false}},
    };
    for (const Row& r : rows) {
        const SingleByteGlyph a = single_byte_glyph(Charset::ascii, r.ch), l = single_byte_glyph(Charset::latin1, r.ch);
        EXPECT_TRUE(a.byte == r.ascii.byte && a.line_drawing == r.ascii.line_drawing) << int(r.ch);
        EXPECT_TRUE(l.byte == r.latin1.byte && l.line_drawing == r.latin1.line_drawing) << int(r.ch);
    }
    EXPECT_EQ(code_of_typed_byte(Charset::latin1, 0xE9), std::optional<std::uint8_t>(130));
    EXPECT_EQ(code_of_typed_byte(Charset::latin1, 0x85), std::nullopt);
    EXPECT_EQ(code_of_typed_byte(Charset::ascii, 0xE9), std::nullopt);
}

// Background-colour erase only where the terminal is known to have it:
// GNU screen has it only with bce on, which its TERM then names.
TEST(TerminalKind, BackgroundColourEraseWhereKnown) {
    struct Row {
        std::map<std::string, std::string> env;
        bool bce;
    };
    const Row rows[] = {
        {{{"TERM", "xterm-256color"}}, true},                    // xterm, VTE, Konsole, iTerm2, Terminal ...
        {{{"TERM", "xterm"}}, true},
        {{{"TERM", "xterm-kitty"}}, true},
        {{{"TERM", "alacritty"}}, true},
        {{{"TERM", "vte-256color"}}, true},
        {{{"TERM", "konsole-256color"}}, true},
        {{{"TERM", "linux"}}, true},
        {{{"TERM", "tmux-256color"}}, true},
        {{{"TERM", "screen-256color"}, {"TMUX", "/tmp/tmux-1000/default,1,0"}}, true},  // tmux as "screen"
        {{{"TERM", "screen"}, {"STY", "123.pts-0.host"}}, false},                     // GNU screen, bce off
        {{{"TERM", "screen-256color-bce"}, {"STY", "123.pts-0.host"}}, true},         // GNU screen, bce on
        {{{"TERM", "xterm-256color"}, {"STY", "123.pts-0.host"}}, false},             // screen with term xterm
        {{{"TERM", "screen"}}, false},                                                // screen or tmux: not known
        {{{"TERM", "tmux-256color"}, {"STY", "1.x"}, {"TMUX", "/tmp/t,1,0"}}, true},  // tmux inside screen
        {{{"TERM", "screen"}, {"STY", "1.x"}, {"TMUX", "/tmp/t,1,0"}}, false},        // which one is inside?
        {{{"TERM", "dumb"}}, false},
        {{{"TERM", "vt100"}}, false},
        {{{"TERM", "rxvt-unicode-256color"}}, false},
        {{}, false},
    };
    for (const Row& r : rows) {
        const TerminalKind kind = detect_terminal([&r](const char* name) -> const char* {
            auto it = r.env.find(name);
            return it == r.env.end() ? nullptr : it->second.c_str();
        });
        std::string env;
        for (const auto& [name, value] : r.env) env += name + "=" + value + " ";
        EXPECT_EQ(kind.bce, r.bce) << env;
    }
}

}  // namespace
}  // namespace orbitry::devices::terminal

namespace orbitry::devices::terminal {
namespace {

// The colour each printed character shows with, as the Linux console reads
// SGR: 90-97 switch bold on as well as setting the colour, 30-37 leave bold
// as it is, only 0 and 22 end it; a bold foreground shows bright. Colours
// are the terminal's ANSI numbers; other sequences are skipped.
std::vector<std::pair<char, int>> linux_console_foregrounds(const std::string& bytes) {
    std::vector<std::pair<char, int>> shown;
    int fg = 7;
    bool bold = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\x1b') {
            if (std::isalpha(static_cast<unsigned char>(bytes[i]))) shown.emplace_back(bytes[i], fg | (bold ? 8 : 0));
            continue;
        }
        if (i + 1 >= bytes.size() || bytes[i + 1] != '[') { ++i; continue; }
        std::size_t end = i + 2;
        while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
        if (end < bytes.size() && bytes[end] == 'm') {
            std::string params = bytes.substr(i + 2, end - i - 2);
            std::size_t at = 0;
            while (at <= params.size()) {
                const std::size_t semi = std::min(params.find(';', at), params.size());
                const int n = semi == at ? 0 : std::stoi(params.substr(at, semi - at));
                if (n == 0) { fg = 7; bold = false; }
                if (n == 1) bold = true;
                if (n == 22) bold = false;
                if (n >= 30 && n <= 37) fg = n - 30;
                if (n >= 90 && n <= 97) { fg = n - 90; bold = true; }
                at = semi + 1;
            }
        }
        i = end;
    }
    return shown;
}

// Every foreground followed by every other one, in one frame and as a
// change to the frame before: each letter shows its own colour.
TEST(FrameWriter, LinuxConsoleShowsEveryForegroundAfterAnyOther) {
    constexpr int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 16; ++b) {
            FrameWriter writer(FrameStyle{true, true, false, Charset::utf8, true});
            Screen s;
            s.at(5, 10) = Cell{'A', static_cast<std::uint8_t>(0x10 | a)};
            s.at(5, 11) = Cell{'B', static_cast<std::uint8_t>(0x10 | b)};
            std::string bytes = writer.frame(s);
            s.at(5, 11) = Cell{'C', static_cast<std::uint8_t>(0x10 | a)};
            s.at(5, 12) = Cell{'D', static_cast<std::uint8_t>(0x10 | b)};
            bytes += writer.frame(s);
            const std::vector<std::pair<char, int>> want = {{'A', ansi[a]}, {'B', ansi[b]}, {'C', ansi[a]}, {'D', ansi[b]}};
            EXPECT_EQ(linux_console_foregrounds(bytes), want) << a << " then " << b;
        }
    }
}

}  // namespace
}  // namespace orbitry::devices::terminal

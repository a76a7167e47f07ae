// The small pure pieces of the terminal device: the glyph table, bells for
// tones, the too-small notice and telling terminals apart.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kit/terminal/bell.hpp"
#include "kit/terminal/cp437.hpp"
#include "kit/terminal/size_notice.hpp"
#include "kit/terminal/terminal_kind.hpp"

namespace orbitry::kit {
namespace {

// Checks the terminal pieces purely by what they return, so no real terminal is needed. Glyph
// conversion, size checks and terminal detection get their whole input as arguments, the
// environment included. Bell alone carries state from call to call: its tests pass start times in
// rising order, and what a tone returns can depend on the tones before it.
std::string utf8(std::uint8_t ch) {
    std::string s;
    append_cp437(s, ch);
    return s;
}

TEST(Cp437, GlyphsTheProgramReliesOn) {
    EXPECT_EQ(utf8(0), " ");
    EXPECT_EQ(utf8(255), " ");
    EXPECT_EQ(utf8('A'), "A");
    EXPECT_EQ(utf8(1), "\u263A");
    EXPECT_EQ(utf8(15), "\u263C");   // the sun of the row-25 line
    EXPECT_EQ(utf8(30), "\u25B2");
    EXPECT_EQ(utf8(31), "\u25BC");
    EXPECT_EQ(utf8(127), "\u2302");
    EXPECT_EQ(utf8(179), "\u2502");
    EXPECT_EQ(utf8(205), "\u2550");
    EXPECT_EQ(utf8(218), "\u250C");
    EXPECT_EQ(utf8(219), "\u2588");
}

TEST(Cp437, EveryGlyphOfCodes128To254ReadsBackAsItsCode) {
    // Stops short of 255, which is drawn as a plain space just as 0 is. The no-break space is what
    // maps back to 255, checked after the loop.
    for (int ch = 128; ch < 255; ++ch) {
        const auto back = cp437_from_unicode(cp437_glyph(static_cast<std::uint8_t>(ch)));
        ASSERT_TRUE(back.has_value()) << ch;
        EXPECT_EQ(*back, ch);
    }
    EXPECT_EQ(cp437_from_unicode(U'\u00A0'), std::optional<std::uint8_t>(255));
    EXPECT_FALSE(cp437_from_unicode(U'\u263A').has_value());  // picture of code 1: no control key
    EXPECT_FALSE(cp437_from_unicode(U'\u20AC').has_value());
}

TEST(Bell, OneBellForARunOfTonesThatFollowEachOther) {
    Bell bell(false);
    // The error tones: 1, 2 and 1 clock ticks, each starting as the last ends.
    EXPECT_EQ(bell.tone(1000, 55, 1000), "\a");
    EXPECT_EQ(bell.tone(1500, 110, 1055), "");
    // The second tone ends at 1055 + 110 = 1165, so this one starts 1 ms late and must still count
    // as part of the run.
    EXPECT_EQ(bell.tone(500, 55, 1166), "");
    // Later, after a pause: a new run.
    EXPECT_EQ(bell.tone(1000, 55, 2000), "\a");
    EXPECT_EQ(bell.reset(), "");
}

TEST(Bell, LinuxConsoleSoundsEveryToneAtItsPitchAndLength) {
    Bell bell(true);
    EXPECT_EQ(bell.tone(1000, 55, 0), "\x1b[10;1000]\x1b[11;55]\a");
    // Starts exactly where the first tone ends, yet sounds its own bell: on the Linux console,
    // sequence 10 sets the pitch in hertz and 11 the length in milliseconds.
    EXPECT_EQ(bell.tone(1500, 110, 55), "\x1b[10;1500]\x1b[11;110]\a");
    // Without a number, the two sequences put the default pitch and length back.
    EXPECT_EQ(bell.reset(), "\x1b[10]\x1b[11]");
}

TEST(SizeNotice, NamesBothSizesCentred) {
    EXPECT_TRUE(size_fits(80, 25));
    EXPECT_TRUE(size_fits(200, 60));
    // Zero in both dimensions passes, although each is below the minimum.
    EXPECT_TRUE(size_fits(0, 0));
    EXPECT_FALSE(size_fits(79, 25));
    EXPECT_FALSE(size_fits(80, 24));

    const std::string n = size_notice(70, 20);
    const std::string text = "Orbitry needs a terminal of 80 x 25, this one is 70 x 20";
    ASSERT_NE(n.find(text), std::string::npos);
    // Cursor columns count from 1, hence the + 1: the text has 56 characters, so it starts at (70
    // - 56) / 2 + 1 = 8.
    const int col = (70 - static_cast<int>(text.size())) / 2 + 1;
    EXPECT_NE(n.find("\x1b[10;" + std::to_string(col) + "H" + text), std::string::npos);
    EXPECT_NE(n.find("\x1b[2J"), std::string::npos);

    // A narrow terminal gets the short form, still naming both sizes.
    EXPECT_NE(size_notice(30, 10).find("Need 80 x 25, have 30 x 10"), std::string::npos);
}

TEST(TerminalKind, SoftwareBlinkForKittyAndAlacritty) {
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
        {{{"TERM", "linux"}}, false, true},
        {{}, false, false},
    };
    for (const Row& r : rows) {
        // Returns null for an unset name, as getenv does. The pointers reach into r.env, which
        // outlives the call.
        const TerminalKind kind = detect_terminal([&r](const char* name) -> const char* {
            auto it = r.env.find(name);
            return it == r.env.end() ? nullptr : it->second.c_str();
        });
        // The last row has no TERM and at would throw there, so count is asked first.
        EXPECT_EQ(kind.software_blink, r.software_blink) << (r.env.count("TERM") ? r.env.at("TERM") : "");
        EXPECT_EQ(kind.linux_console, r.linux_console);
    }
}

}  // namespace
}  // namespace orbitry::kit

// What the program finds out about the terminal before its first frame:
// the colours from the environment and the terminfo entry, what it asks
// where those leave them open, and what each answer tells.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "terminal_kind.hpp"
#include "terminal_query.hpp"
#include "terminfo.hpp"

namespace orbitry::devices::terminal {

using namespace kit;

namespace {

using Env = std::map<std::string, std::string>;

Getenv getenv_of(const Env& env) {
    return [&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
}

std::string describe(const Env& env) {
    std::string s;
    for (const auto& [name, value] : env) s += name + "=" + value + " ";
    return s;
}

// Compiled terminfo entries made by the system's own compiler (tic, from
// ncurses), in a folder of their own; nothing when tic is missing.
class CompiledEntries {
public:
    CompiledEntries()
        : dir_(std::filesystem::temp_directory_path() / ("orbitry-terminfo-" + std::to_string(::getpid()))),
          dir_name_(dir_.string()) {
        std::filesystem::create_directories(dir_);
    }
    ~CompiledEntries() { std::filesystem::remove_all(dir_); }
    CompiledEntries(const CompiledEntries&) = delete;
    CompiledEntries& operator=(const CompiledEntries&) = delete;

    // The compiled bytes of an entry `name` with the given capabilities.
    std::optional<std::string> compile(const std::string& name, const std::string& capabilities) {
        const std::filesystem::path source = dir_ / (name + ".src");
        std::ofstream(source) << name << "|test entry,\n\t" << capabilities << "\n";
        const std::string command = "tic -x -o " + dir_name_ + " " + source.string() + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return std::nullopt;
        for (const std::string& path : terminfo_paths(name, [this](const char* var) -> const char* {
                 return std::string_view(var) == "TERMINFO" ? dir_name_.c_str() : nullptr;
             })) {
            std::ifstream in(path, std::ios::binary);
            if (!in) continue;
            std::ostringstream bytes;
            bytes << in.rdbuf();
            return bytes.str();
        }
        return std::nullopt;
    }

private:
    std::filesystem::path dir_;
    std::string dir_name_;
};

// RGB in each of its three forms and tmux's Tc say 24-bit colour, in the
// 16-bit and the 32-bit layouts (a number above 32767 needs the second);
// a cancelled or absent RGB, another extended capability, or bytes that are
// not an entry say nothing.
TEST(Terminfo, DirectColourFromTheExtendedCapabilities) {
    CompiledEntries entries;
    if (!entries.compile("orbitry-probe", "cols#80,")) GTEST_SKIP() << "tic (Debian: ncurses-bin) is missing";
    struct Row {
        const char* capabilities;
        bool direct;
    };
    const Row rows[] = {
        {"cols#80, RGB,", true},
        {"cols#80, RGB#8,", true},
        {"cols#80, RGB=8/8/8,", true},
        {"cols#80, Tc,", true},
        {"colors#0x1000000, RGB,", true},
        {"colors#0x1000000, AX, XT, Ms=\\E]52;%p1%s;%p2%s\\007, Tc,", true},
        {"colors#0x1000000, AX, Smulx=\\E[4:%p1%dm, RGB#0,", false},
        {"cols#80, RGB@,", false},
        {"cols#80, AX, XT,", false},
        {"colors#256, cols#80, bel=^G,", false},
    };
    for (const Row& r : rows) {
        const std::optional<std::string> entry = entries.compile("orbitry-probe", r.capabilities);
        ASSERT_TRUE(entry) << r.capabilities;
        EXPECT_EQ(terminfo_direct_colour(*entry), r.direct) << r.capabilities;
        // Cut anywhere, it is no entry at all and tells nothing.
        for (std::size_t cut = 0; cut < entry->size(); cut += 7)
            EXPECT_FALSE(terminfo_direct_colour(entry->substr(0, cut))) << r.capabilities << " cut at " << cut;
    }
    EXPECT_FALSE(terminfo_direct_colour(""));
    EXPECT_FALSE(terminfo_direct_colour("not a terminfo entry at all"));
}

// Where curses looks, in its order; a TERM that could name a file outside
// those folders is never looked up.
TEST(Terminfo, FoldersSearchedInTheOrderCursesUses) {
    const Env env{{"TERMINFO", "/t"}, {"HOME", "/h"}, {"TERMINFO_DIRS", "/a::/b"}};
    const std::vector<std::string> paths = terminfo_paths("xterm-direct", getenv_of(env));
    const std::vector<std::string> want = {
        "/t/x/xterm-direct", "/t/78/xterm-direct", "/h/.terminfo/x/xterm-direct", "/h/.terminfo/78/xterm-direct",
        "/a/x/xterm-direct", "/a/78/xterm-direct", "/etc/terminfo/x/xterm-direct", "/etc/terminfo/78/xterm-direct",
        "/lib/terminfo/x/xterm-direct", "/lib/terminfo/78/xterm-direct", "/usr/share/terminfo/x/xterm-direct",
        "/usr/share/terminfo/78/xterm-direct", "/b/x/xterm-direct", "/b/78/xterm-direct"};
    EXPECT_EQ(paths, want);
    EXPECT_EQ(terminfo_paths("st", getenv_of({})).front(), "/etc/terminfo/s/st");
    for (const char* term : {"../../etc/passwd", "x/../../y", ".hidden", ""})
        EXPECT_TRUE(terminfo_paths(term, getenv_of(env)).empty()) << term;
}

// Each way the environment decides the colours, and where it leaves them
// open so the terminal is asked; what else is asked, and blink.
TEST(TerminalKind, ColoursDecidedByTheEnvironmentOrAsked) {
    struct Row {
        Env env;
        bool truecolor;
        bool ask_colours;
        bool ask_synchronized;
        bool software_blink;
    };
    const Row rows[] = {
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}}, true, false, true, false},
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "24bit"}}, true, false, true, false},
        {{{"TERM", "xterm-direct"}}, true, false, true, false},
        {{{"TERM", "konsole-direct"}}, true, false, true, false},
        {{{"TERM", "st-256color"}}, true, false, true, true},
        {{{"TERM", "st"}}, true, false, true, true},
        {{{"TERM", "xterm"}, {"XTERM_VERSION", "XTerm(379)"}}, true, false, true, true},
        {{{"TERM", "xterm-256color"}, {"XTERM_VERSION", "XTerm(331)"}}, true, false, true, true},
        {{{"TERM", "xterm-256color"}, {"XTERM_VERSION", "XTerm(330)"}}, false, true, true, true},
        // tmux inside xterm: tmux, not xterm, draws the colours.
        {{{"TERM", "tmux-256color"}, {"TMUX", "/tmp/t,1,0"}, {"XTERM_VERSION", "XTerm(379)"}}, false, true, true, true},
        {{{"TERM", "xterm-256color"}, {"TMUX", "/tmp/t,1,0"}, {"XTERM_VERSION", "XTerm(379)"}}, false, true, true, true},
        {{{"TERM", "xterm-256color"}}, false, true, true, false},
        {{{"TERM", "xterm-256color"}, {"COLORTERM", "rxvt-xpm"}}, false, true, true, false},
        {{{"TERM", "rxvt-unicode-256color"}, {"COLORTERM", "rxvt-xpm"}}, false, true, true, true},
        {{{"TERM", "tmux-256color"}, {"TMUX", "/tmp/t,1,0"}}, false, true, true, false},
        // GNU screen (4) draws no 24-bit colour, the Linux console maps it
        // to its 16; neither is asked, and the console nothing at all.
        {{{"TERM", "screen"}, {"STY", "1.pts-0.host"}}, false, false, true, false},
        {{{"TERM", "linux"}}, false, false, false, true},
    };
    for (const Row& r : rows) {
        const TerminalKind kind = detect_terminal(getenv_of(r.env));
        EXPECT_EQ(kind.truecolor, r.truecolor) << describe(r.env);
        EXPECT_EQ(kind.ask_colours, r.ask_colours) << describe(r.env);
        EXPECT_EQ(kind.ask_synchronized, r.ask_synchronized) << describe(r.env);
        EXPECT_EQ(kind.software_blink, r.software_blink) << describe(r.env);
        EXPECT_FALSE(kind.synchronized) << describe(r.env);
        EXPECT_EQ(kind.truecolor_if_it_reports_modes, std::string_view(r.env.at("TERM")).starts_with("rxvt-unicode"))
            << describe(r.env);
    }
}

// The terminfo entry is read only where the environment leaves the
// colours open, and the first entry found is the one that counts.
TEST(TerminalKind, TerminfoEntryWithDirectColourDecides) {
    CompiledEntries entries;
    const std::optional<std::string> rgb = entries.compile("orbitry-probe", "cols#80, RGB,");
    const std::optional<std::string> plain = entries.compile("orbitry-probe", "cols#80,");
    if (!rgb || !plain) GTEST_SKIP() << "tic (Debian: ncurses-bin) is missing";
    std::vector<std::string> read;
    std::map<std::string, std::string> files;
    const ReadFile read_file = [&](const std::string& path) -> std::optional<std::string> {
        read.push_back(path);
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
    const Env env{{"TERM", "mine"}, {"HOME", "/home/p"}};

    files["/usr/share/terminfo/m/mine"] = *rgb;
    TerminalKind kind = detect_terminal(getenv_of(env), read_file);
    EXPECT_TRUE(kind.truecolor);
    EXPECT_FALSE(kind.ask_colours);

    files["/home/p/.terminfo/m/mine"] = *plain;  // found first, says nothing
    kind = detect_terminal(getenv_of(env), read_file);
    EXPECT_FALSE(kind.truecolor);
    EXPECT_TRUE(kind.ask_colours);

    read.clear();
    detect_terminal(getenv_of({{"TERM", "mine"}, {"COLORTERM", "truecolor"}}), read_file);
    detect_terminal(getenv_of({{"TERM", "linux"}}), read_file);
    EXPECT_TRUE(read.empty());
}

std::string queries_for(const Env& env) { return start_queries(detect_terminal(getenv_of(env))).bytes; }

// Where the colours are open: the SGR's colour, the version, the mode
// report and the device attributes, and the first frame waits. Where they
// are decided only the mode report goes out, waited for by nothing; the
// Linux console is asked nothing.
TEST(TerminalQuery, QueriesForEachKindOfTerminal) {
    const std::string open = "\x1b[38;2;1;2;3m\x1bP$qm\x1b\\\x1b[0m\x1b[>q\x1b[?2026$p\x1b[c";
    EXPECT_EQ(queries_for({{"TERM", "xterm-256color"}}), open);
    EXPECT_TRUE(start_queries(detect_terminal(getenv_of({{"TERM", "xterm-256color"}}))).wait);
    for (const Env& env : {Env{{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}}, Env{{"TERM", "st-256color"}},
                           Env{{"TERM", "screen"}, {"STY", "1.x"}}}) {
        const StartQueries q = start_queries(detect_terminal(getenv_of(env)));
        EXPECT_EQ(q.bytes, "\x1b[?2026$p") << describe(env);
        EXPECT_FALSE(q.wait) << describe(env);
    }
    const StartQueries console = start_queries(detect_terminal(getenv_of({{"TERM", "linux"}})));
    EXPECT_EQ(console.bytes, "");
    EXPECT_FALSE(console.wait);
}

// What each answer tells, as the terminals named answer.
TEST(TerminalQuery, WhatEachAnswerTells) {
    struct Row {
        const char* terminal;
        TerminalReply reply;
        bool last;
        bool truecolor;
        bool synchronized;
        bool software_blink;
    };
    using K = TerminalReply::Kind;
    const Row rows[] = {
        {"xterm 379", {K::dcs, "1$r0;38:2::1:2:3m"}, false, true, false, false},
        {"kitty", {K::dcs, "1$r0;38:2:1:2:3m"}, false, true, false, false},
        {"semicolons", {K::dcs, "1$r38;2;1;2;3m"}, false, true, false, false},
        {"a palette colour kept", {K::dcs, "1$r0;38:5:16m"}, false, false, false, false},
        {"another colour", {K::dcs, "1$r0;38:2::1:2:4m"}, false, false, false, false},
        {"refused", {K::dcs, "0$r"}, false, false, false, false},
        {"xterm 379", {K::dcs, ">|XTerm(379)"}, false, false, false, true},
        {"tmux", {K::dcs, ">|tmux 3.3a"}, false, false, false, false},
        {"kitty", {K::csi, "?2026;2$y"}, false, false, true, false},
        {"set", {K::csi, "?2026;1$y"}, false, false, true, false},
        {"xterm, urxvt", {K::csi, "?2026;0$y"}, false, false, false, false},
        {"fixed off", {K::csi, "?2026;4$y"}, false, false, false, false},
        {"another mode", {K::csi, "?1049;1$y"}, false, false, false, false},
        {"xterm", {K::csi, "?64;1;2;6;9;15;16;17;18;21;22;28c"}, true, false, false, false},
        {"st", {K::csi, "?6c"}, true, false, false, false},
    };
    for (const Row& r : rows) {
        TerminalKind kind = detect_terminal(getenv_of({{"TERM", "xterm-256color"}}));
        EXPECT_EQ(read_reply(kind, r.reply), r.last) << r.terminal << ": " << r.reply.text;
        EXPECT_EQ(kind.truecolor, r.truecolor) << r.terminal << ": " << r.reply.text;
        EXPECT_EQ(kind.synchronized, r.synchronized) << r.terminal << ": " << r.reply.text;
        EXPECT_EQ(kind.software_blink, r.software_blink) << r.terminal << ": " << r.reply.text;
    }
    // rxvt-unicode answers no colour query, but reports modes from the
    // release that brought 24-bit colour on.
    TerminalKind urxvt = detect_terminal(getenv_of({{"TERM", "rxvt-unicode-256color"}}));
    read_reply(urxvt, {K::csi, "?2026;0$y"});
    EXPECT_TRUE(urxvt.truecolor);
    EXPECT_FALSE(urxvt.synchronized);
}

}  // namespace
}  // namespace orbitry::devices::terminal

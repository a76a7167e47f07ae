// The web device under its page seam: browser keys and pointer pixels in the
// PC convention, the event queue and its waits, the pixels of the cells
// (palette, box shapes that join, blink, cursor, any cell size), what blinks
// and the description of the screen (as JSON text) handed to the page, and
// the tone schedule.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "keys.hpp"
#include "scripted_device.hpp"
#include "cell_raster.hpp"
#include "description_json.hpp"
#include "page_keys.hpp"
#include "tone_schedule.hpp"
#include "web_device.hpp"
#include "event_trail.hpp"
#include "fake_page.hpp"

using namespace orbitry::kit;
using namespace orbitry::devices::script;
using namespace orbitry::devices::web;
using namespace orbitry::test;

namespace {

std::string ext(int scan) { return keys::extended(scan); }

}  // namespace

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

TEST(PageKeys, BrowserKeysGiveThePcKeysOrStayTheBrowsers) {
    struct Case {
        const char* key;
        unsigned modifiers;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"a", 0, "a"},
        {"A", kShift, "A"},
        {" ", 0, " "},
        {"Enter", 0, "\r"},
        {"Escape", 0, "\x1b"},
        {"Backspace", 0, "\b"},
        {"Backspace", kCtrl, "\x7f"},
        {"Tab", 0, "\t"},
        {"Tab", kShift, ext(keys::kShiftTab)},
        {"ArrowUp", 0, ext(72)},
        {"ArrowDown", kShift, ext(80)},
        {"ArrowLeft", 0, ext(75)},
        {"ArrowRight", 0, ext(77)},
        {"Home", 0, ext(71)},
        {"End", 0, ext(79)},
        {"PageUp", 0, ext(73)},
        {"PageDown", 0, ext(81)},
        {"Insert", 0, ext(82)},
        {"Delete", 0, ext(83)},
        {"F1", 0, ext(59)},
        {"F10", 0, ext(68)},
        {"F12", 0, ext(134)},
        {"\xC3\xA9", 0, std::string(1, char(130))},   // é
        {"\xC2\xBD", 0, std::string(1, char(171))},   // ½
        {"@", kCtrl | kAlt | kAltGraph, "@"},          // AltGr+Q on a German keyboard
        // The browser's: reload, full screen, shortcuts, keys that type nothing.
        {"F5", 0, std::nullopt},
        {"F11", 0, std::nullopt},
        {"r", kCtrl, std::nullopt},
        {"x", kAlt, std::nullopt},
        {"c", kMeta, std::nullopt},
        {"Enter", kCtrl, std::nullopt},
        {"Shift", kShift, std::nullopt},
        {"Dead", 0, std::nullopt},
        {"Unidentified", 0, std::nullopt},
        {"\xE2\x82\xAC", 0, std::nullopt},           // € has no code
        {"\xE2\x98\xBA", 0, std::nullopt},           // the smiley picture is no key
        {"", 0, std::nullopt},
        {"\xC3", 0, std::nullopt},                   // a cut UTF-8 sequence
    };
    for (const auto& c : cases) EXPECT_EQ(page_key(c.key, c.modifiers), c.expected) << c.key << " " << c.modifiers;
}

// ---------------------------------------------------------------------------
// Pointer
// ---------------------------------------------------------------------------

TEST(PageMouse, PixelsBecomeCellsAtAnyScaleAndMotionIsReportedPerCell) {
    PageMouse m;
    // A canvas shown 1280 x 800: cells of 16 x 32.
    auto r = m.moved(0, 0, 1280, 800);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->row, 1);
    EXPECT_EQ(r->col, 1);
    EXPECT_FALSE(m.moved(15.9, 31.9, 1280, 800)) << "still cell 1,1";
    r = m.moved(16, 32, 1280, 800);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->row, 2);
    EXPECT_EQ(r->col, 2);
    r = m.moved(1280, 800, 1280, 800);  // the far edge belongs to the last cell
    ASSERT_TRUE(r);
    EXPECT_EQ(r->row, 25);
    EXPECT_EQ(r->col, 80);
    r = m.moved(-5, 300, 1280, 800);  // outside: the nearest cell
    ASSERT_TRUE(r);
    EXPECT_EQ(r->col, 1);
    EXPECT_FALSE(m.moved(1, 1, 0, 0)) << "a canvas of no size reports nothing";

    // A press is reported even in the cell last reported; only left and right count.
    r = m.pressed(0, 1, 300, 1280, 800);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pressed, MouseButton::left);
    EXPECT_EQ(r->row, 10);
    r = m.pressed(2, 639.5, 399.5, 640, 400);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pressed, MouseButton::right);
    EXPECT_EQ(r->row, 25);
    EXPECT_EQ(r->col, 80);
    EXPECT_FALSE(m.pressed(1, 10, 10, 640, 400)) << "middle button";
}

// ---------------------------------------------------------------------------
// Tones
// ---------------------------------------------------------------------------

TEST(ToneSchedule, TonesFollowEachOtherOnTheAudioClockAndStartAtOnceWhenQuiet) {
    ToneSchedule q;
    EXPECT_DOUBLE_EQ(q.schedule(1.0, 55), 1.0);
    EXPECT_DOUBLE_EQ(q.schedule(1.054, 110), 1.055) << "asked a little early: waits for the first";
    EXPECT_DOUBLE_EQ(q.schedule(1.2, 55), 1.2) << "asked late: starts at once";
    EXPECT_DOUBLE_EQ(q.end(), 1.255);
    EXPECT_DOUBLE_EQ(q.schedule(5.0, 55), 5.0);
}

// ---------------------------------------------------------------------------
// Pixels
// ---------------------------------------------------------------------------

namespace {

std::uint32_t rgb(std::uint32_t pixel) {  // canvas bytes R, G, B, A back to 0xRRGGBB
    return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

std::uint32_t pixel(const CellRaster& r, int row, int col, int x, int y) {
    return r.pixels()[static_cast<std::size_t>(((row - 1) * kCellHeight + y) * kPixelWidth + (col - 1) * kCellWidth + x)];
}

// Which of the 8 (or 16) pixels along one edge of a glyph are set.
std::vector<int> edge(const std::array<std::uint8_t, kCellHeight>& b, char side) {
    std::vector<int> set;
    if (side == 'L' || side == 'R') {
        const int bit = side == 'L' ? 0x80 : 0x01;
        for (int y = 0; y < kCellHeight; ++y) if (b[y] & bit) set.push_back(y);
    } else {
        const std::uint8_t row = b[side == 'T' ? 0 : kCellHeight - 1];
        for (int x = 0; x < kCellWidth; ++x) if (row & (0x80 >> x)) set.push_back(x);
    }
    return set;
}

}  // namespace

TEST(CellRaster, PaletteIsVgaAndOnlyTheLowThreeBackgroundBitsShow) {
    const std::uint32_t vga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                   0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(rgb(palette_pixel(c)), vga[c]) << c;
        EXPECT_EQ(palette_pixel(c) >> 24, 0xFFu) << "opaque";
    }
    Screen s;
    s.at(1, 1) = {219, 0x1E};  // full block, yellow on blue
    s.at(1, 2) = {' ', 0xF0};  // blink bit and background 7: grey, not white
    CellRaster r;
    r.draw(s, true, true);
    EXPECT_EQ(rgb(pixel(r, 1, 1, 0, 0)), 0xFFFF55u);
    EXPECT_EQ(rgb(pixel(r, 1, 2, 4, 8)), 0xAAAAAAu);
}

TEST(CellRaster, BoxCharactersMeetTheirNeighboursEdgeToEdge) {
    // Each edge of a box character is one of three patterns (no line, a
    // single line, a double line), so any two neighbours of the same kind join.
    const std::vector<int> none, single_h{8}, double_h{7, 10}, single_v{3}, double_v{2, 5};
    // Arms of a few characters: up, down, left, right (0 none, 1 single, 2 double).
    struct Case {
        int ch;
        int up, down, left, right;
    };
    const Case cases[] = {{179, 1, 1, 0, 0}, {186, 2, 2, 0, 0}, {196, 0, 0, 1, 1}, {205, 0, 0, 2, 2},
                          {218, 0, 1, 0, 1}, {201, 0, 2, 0, 2}, {188, 2, 0, 2, 0}, {213, 0, 1, 0, 2},
                          {214, 0, 2, 0, 1}, {197, 1, 1, 1, 1}, {206, 2, 2, 2, 2}, {216, 1, 1, 2, 2},
                          {215, 2, 2, 1, 1}, {180, 1, 1, 1, 0}, {185, 2, 2, 2, 0}, {207, 1, 0, 2, 2}};
    for (const auto& c : cases) {
        const auto b = glyph_bitmap(static_cast<std::uint8_t>(c.ch));
        const auto& h = [&](int arm) -> const std::vector<int>& { return arm == 0 ? none : arm == 1 ? single_h : double_h; };
        const auto& v = [&](int arm) -> const std::vector<int>& { return arm == 0 ? none : arm == 1 ? single_v : double_v; };
        EXPECT_EQ(edge(b, 'T'), v(c.up)) << c.ch;
        EXPECT_EQ(edge(b, 'B'), v(c.down)) << c.ch;
        EXPECT_EQ(edge(b, 'L'), h(c.left)) << c.ch;
        EXPECT_EQ(edge(b, 'R'), h(c.right)) << c.ch;
    }
    // Every one of the forty: each edge one of the three patterns.
    for (int ch = 179; ch <= 218; ++ch) {
        const auto b = glyph_bitmap(static_cast<std::uint8_t>(ch));
        for (char side : {'T', 'B'}) {
            const auto e = edge(b, side);
            EXPECT_TRUE(e == none || e == single_v || e == double_v) << ch << side;
        }
        for (char side : {'L', 'R'}) {
            const auto e = edge(b, side);
            EXPECT_TRUE(e == none || e == single_h || e == double_h) << ch << side;
        }
    }
    // A double corner is hollow: the inside of ╔ has no pixel between its lines.
    const auto corner = glyph_bitmap(201);
    EXPECT_EQ(corner[8] & 0x3C, 0x20) << "row 8: only the outer vertical line";
}

TEST(CellRaster, BlinkHidesTheGlyphTheCursorShowsAtTheFootAndOnlyChangesAreDrawn) {
    Screen s;
    s.cells.fill({' ', 0x17});
    s.at(3, 5) = {'H', 0x9F};  // blinking bright white on blue
    s.cursor_row = 10;
    s.cursor_col = 20;
    s.cursor_visible = true;
    CellRaster r;
    auto d = r.draw(s, true, true);
    EXPECT_EQ(d.y, 0);
    EXPECT_EQ(d.height, kPixelHeight) << "the first frame draws everything";
    EXPECT_EQ(d.width, kPixelWidth);

    auto lit = [&](int row, int col) {
        int n = 0;
        for (int y = 0; y < kCellHeight; ++y)
            for (int x = 0; x < kCellWidth; ++x) n += rgb(pixel(r, row, col, x, y)) != 0x0000AAu;
        return n;
    };
    EXPECT_GT(lit(3, 5), 0);
    EXPECT_EQ(lit(10, 20), 2 * kCellWidth) << "two rows of cursor";
    EXPECT_EQ(rgb(pixel(r, 10, 20, 0, 15)), 0xAAAAAAu) << "in the cell's foreground";

    d = r.draw(s, true, true);
    EXPECT_TRUE(d.empty()) << "nothing changed, nothing drawn";

    d = r.draw(s, false, true);
    EXPECT_EQ(lit(3, 5), 0) << "blink phase off";
    EXPECT_EQ(d.y, 2 * kCellHeight);
    EXPECT_EQ(d.height, kCellHeight) << "only row 3";
    EXPECT_EQ(d.x, 4 * kCellWidth);
    EXPECT_EQ(d.width, kCellWidth) << "only its cell";

    d = r.draw(s, false, false);
    EXPECT_EQ(lit(10, 20), 0);
    EXPECT_EQ(d.y, 9 * kCellHeight);
    EXPECT_EQ(d.height, kCellHeight);

    // Blink the cell cannot show: a blank, or the foreground the background's colour.
    EXPECT_FALSE(blink_shows({' ', 0x9F}));
    EXPECT_FALSE(blink_shows({'H', 0x91}));
    EXPECT_TRUE(blink_shows({219, 0x9E}));
    EXPECT_FALSE(blink_shows({'H', 0x1F}));
}

TEST(CellRaster, EveryCodeOutsideBlanksHasAGlyph) {
    for (int ch = 1; ch < 255; ++ch) {
        if (ch == 32) continue;
        const auto b = glyph_bitmap(static_cast<std::uint8_t>(ch));
        EXPECT_TRUE(std::any_of(b.begin(), b.end(), [](std::uint8_t row) { return row != 0; })) << ch;
    }
    for (int ch : {0, 32, 255}) {
        const auto b = glyph_bitmap(static_cast<std::uint8_t>(ch));
        EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](std::uint8_t row) { return row == 0; })) << ch;
    }
}

// ---------------------------------------------------------------------------
// The device
// ---------------------------------------------------------------------------

TEST(WebDevice, NextEventTakesQueuedEventsInOrderAndWaitsOnlyWhenNoneAreQueued) {
    FakePage page;
    WebDevice d(page);
    EXPECT_TRUE(d.key_down("a", 0));
    EXPECT_FALSE(d.key_down("F5", 0)) << "not queued";
    d.mouse_moved(100, 100, 640, 400);
    d.mouse_moved(101, 101, 640, 400);  // the same cell: no event
    d.mouse_pressed(0, 100, 100, 640, 400);
    d.resized();
    EXPECT_EQ(d.queued(), 4u);

    auto e = d.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "a");
    e = d.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::mouse);
    EXPECT_EQ(e->mouse.pressed, MouseButton::none);
    EXPECT_EQ(e->mouse.row, 7);
    EXPECT_EQ(e->mouse.col, 13);
    e = d.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->mouse.pressed, MouseButton::left);
    e = d.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::resize);
    EXPECT_TRUE(page.waits.empty()) << "no wait while events were queued";

    // Nothing queued: one wait with no timeout, and an event arriving during it is taken.
    page.actions.push_back([&] { d.key_down("Enter", 0); });
    e = d.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "\r");
    // A wake with nothing queued: without a deadline the page sleeps on.
    page.actions.push_back([] {});
    page.actions.push_back([&] { d.key_down("b", 0); });
    e = d.next_event(std::nullopt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "b");
    EXPECT_EQ(page.waits, (std::vector<int>{-1, -1, -1})) << "an idle page sleeps until an event comes";

    // With a deadline it sleeps until then and gives nothing; a deadline
    // already passed still sleeps once, for no time, so the page can queue
    // what has arrived.
    page.waits.clear();
    page.actions.push_back([] {});
    EXPECT_FALSE(d.next_event(page.clock + 40));
    EXPECT_EQ(page.clock, 40);
    page.actions.push_back([&] { d.key_down("c", 0); });
    e = d.next_event(page.clock - 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, "c");
    EXPECT_EQ(page.waits, (std::vector<int>{40, 0}));

    for (int i = 0; i < 1000; ++i) d.key_down("x", 0);
    EXPECT_EQ(d.queued(), 256u) << "a key held while the program is busy stops queueing";
}

TEST(WebDevice, FramesAreDrawnOnceAndWhatBlinksGoesToThePageWhenItChanges) {
    FakePage page;
    WebDevice d(page);
    Screen s;
    d.present(s, {});
    ASSERT_EQ(page.shown.size(), 1u);
    d.present(s, {});
    EXPECT_EQ(page.shown.size(), 1u) << "the same frame: nothing handed to the canvas";
    EXPECT_TRUE(page.marks.empty()) << "nothing blinks: nothing to tell";

    s.at(1, 1) = {'A', 0x8F};
    s.at(1, 2) = {'B', 0x8F};
    s.at(1, 4) = {'C', 0x8F};
    s.at(2, 1) = {' ', 0x8F};  // a blank: its blink cannot be seen
    d.present(s, {});
    ASSERT_EQ(page.marks.size(), 1u);
    EXPECT_EQ(page.marks[0].runs, (std::vector<BlinkRun>{{1, 1, 2, 0}, {1, 4, 1, 0}}));
    EXPECT_FALSE(page.marks[0].cursor);
    EXPECT_EQ(page.shown.size(), 2u) << "the canvas holds the shown phase once";

    s.at(2, 2) = {'x', 0x07};
    d.present(s, {});
    EXPECT_EQ(page.marks.size(), 1u) << "the same blinking: nothing to tell";

    s.at(1, 1) = {'A', 0x0F};
    s.cursor_visible = true;
    s.cursor_row = 5;
    s.cursor_col = 7;
    s.at(5, 7) = {' ', 0x70};
    d.present(s, {});
    ASSERT_EQ(page.marks.size(), 2u);
    const BlinkMarks& m = page.marks[1];
    EXPECT_TRUE(m.cursor);
    EXPECT_EQ(m.cursor_row, 5);
    EXPECT_EQ(m.cursor_col, 7);
    EXPECT_EQ(m.cursor_colour, 0) << "the cell's black foreground";
    EXPECT_EQ(m.cursor_background, 7);
    EXPECT_FALSE(m.cursor_in_run);
    s.cursor_col = 8;
    d.present(s, {});
    EXPECT_EQ(page.marks.size(), 3u) << "the cursor moved: it shows at once there";

    // Presented while more events wait: drawn once they are taken, before the page waits.
    const auto drawn_before = page.shown.size();
    d.key_down("a", 0);
    s.at(3, 3) = {'Q', 0x07};
    d.present(s, {});
    s.at(3, 4) = {'R', 0x07};
    d.present(s, {});
    EXPECT_EQ(page.shown.size(), drawn_before) << "not drawn while a key waits";
    EXPECT_EQ(d.shown(), s) << "the hook sees the screen at once";
    ASSERT_TRUE(d.next_event(std::nullopt));
    page.actions.push_back([] {});
    EXPECT_FALSE(d.next_event(std::int64_t{0}));
    ASSERT_EQ(page.shown.size(), drawn_before + 1) << "both changes in one frame";
    EXPECT_EQ(page.shown.back().width, 2 * kCellWidth);

    // A new cell size: the whole screen again, at its new width.
    d.set_cell_width(13);
    EXPECT_EQ(page.shown.back().width, 80 * 13);
    EXPECT_EQ(page.shown.back().height, 25 * 26);
    EXPECT_EQ(page.widths.back(), 80 * 13);
    const auto drawn = page.shown.size();
    d.set_cell_width(13);
    EXPECT_EQ(page.shown.size(), drawn) << "the same size: nothing drawn";
}

// A menu with its highlighted item, as the pick list describes it.
Description menu_description(int item) {
    Description d;
    d.open_window({{11, 22, 20, 51}, {11, 20, 21, 51}, "Make a selection Please ...", {}});
    d.focus.kind = Focus::Kind::item;
    d.focus.place = {13 + item, 23, 13 + item, 50};
    d.focus.text = item == 1 ? "Starship Builder Utility" : "Planetary Tax Utility";
    d.focus.position = item;
    d.focus.count = 6;
    return d;
}

TEST(WebDevice, TheDescriptionGoesToThePageWithItsFrameAndWhatWasHeardOnce) {
    FakePage page;
    WebDevice d(page);
    Screen s;
    d.present(s, menu_description(1));
    ASSERT_EQ(page.described.size(), 1u);
    EXPECT_EQ(page.described[0], description_json(menu_description(1)));
    EXPECT_EQ(d.described(), page.described[0]) << "what the page reads back";
    d.present(s, menu_description(1));
    EXPECT_EQ(page.described.size(), 1u) << "the same description: nothing to tell";

    // Each refusal is told, even when nothing else changed.
    Description refused = menu_description(1);
    refused.heard = {Heard::refused};
    d.present(s, refused);
    d.present(s, refused);
    ASSERT_EQ(page.described.size(), 3u);
    EXPECT_NE(page.described[2].find("\"heard\":[\"refused\"]"), std::string::npos) << page.described[2];

    // Presented while a key waits: told once it is drawn, with everything
    // heard on the way and the focus as it stands.
    d.key_down("a", 0);
    d.present(s, refused);
    d.present(s, menu_description(2));
    EXPECT_EQ(page.described.size(), 3u) << "not told while a key waits";
    ASSERT_TRUE(d.next_event(std::nullopt));
    page.actions.push_back([] {});
    EXPECT_FALSE(d.next_event(std::int64_t{0}));
    ASSERT_EQ(page.described.size(), 4u);
    Description both = menu_description(2);
    both.heard = {Heard::refused};
    EXPECT_EQ(page.described[3], description_json(both));

    // A line said is told once, with the frame it came with or a later one.
    Description said = menu_description(2);
    said.said = {"Redo from start"};
    d.key_down("a", 0);
    d.present(s, said);
    d.present(s, menu_description(2));
    ASSERT_TRUE(d.next_event(std::nullopt));
    page.actions.push_back([] {});
    EXPECT_FALSE(d.next_event(std::int64_t{0}));
    ASSERT_EQ(page.described.size(), 5u);
    EXPECT_EQ(page.described[4], description_json(said));
    d.present(s, menu_description(2));
    EXPECT_EQ(page.described.size(), 5u) << "said once";
}

// The JSON text the page reads: every part of a description, texts as their
// glyphs in UTF-8 with quotes escaped.
TEST(DescriptionJson, EveryPartOfTheDescription) {
    Description d;
    EXPECT_EQ(description_json(d),
              R"({"windows":[],"active":null,"focus":{"kind":"none"},"status":"","heard":[],"said":[]})");

    d.open_window({{4, 18, 20, 66}, {4, 16, 21, 66}, "Planet INFO?", {"Tax Rate Imposed = 10", "\"Q\" \xFB"}});
    d.focus.kind = Focus::Kind::prompt;
    d.focus.place = {5, 39, 5, 80};
    d.focus.text = "Say \"yes\" \xFB";
    d.focus.takes = Takes::yes_no;
    d.focus.room = 255;
    d.focus.typed = "y";
    d.status = "Orbitry";
    d.heard = {Heard::result_opened, Heard::refused};
    d.said = {"Overflow", "Redo from start"};
    const std::string window =
        R"({"frame":{"top":4,"left":18,"bottom":20,"right":66},)"
        R"("shadowed":{"top":4,"left":16,"bottom":21,"right":66},"title":"Planet INFO?",)"
        R"("lines":["Tax Rate Imposed = 10","\"Q\" √"]})";
    EXPECT_EQ(description_json(d), R"({"windows":[)" + window + R"(],"active":)" + window +
                                       R"(,"focus":{"kind":"prompt","place":{"top":5,"left":39,"bottom":5,"right":80},)"
                                       R"("text":"Say \"yes\" √","takes":"yes_no","room":255,"typed":"y"},)"
                                       R"("status":"Orbitry","heard":["result_opened","refused"],)"
                                       R"("said":["Overflow","Redo from start"]})");

    d.focus.kind = Focus::Kind::answer;
    d.focus.text = "No";
    d.focus.position = 1;
    d.focus.count = 2;
    const std::string json = description_json(d);
    EXPECT_NE(json.find(R"("kind":"answer","place":{"top":5,"left":39,"bottom":5,"right":80},"text":"No","position":1,"count":2})"),
              std::string::npos)
        << json;
}

TEST(CellRaster, AtAnyCellSizeEachPatternPixelIsAWholeBlockAndFramesStillJoin) {
    for (int w : {8, 13, 14, 16, 23}) {
        CellRaster r(w);
        Screen s;
        s.cells.fill({' ', 0x1F});
        // A double-framed box two cells wide, a shade band and a letter.
        s.at(2, 2) = {201, 0x1F};
        s.at(2, 3) = {205, 0x1F};
        s.at(2, 4) = {187, 0x1F};
        s.at(3, 2) = {186, 0x1F};
        s.at(4, 2) = {177, 0x1F};
        s.at(4, 3) = {177, 0x1F};
        s.at(5, 5) = {'A', 0x1F};
        const DirtyRect d = r.draw(s, true, true);
        ASSERT_EQ(r.width(), 80 * w);
        ASSERT_EQ(r.height(), 50 * w);
        EXPECT_EQ(d.width, r.width());
        const auto at = [&](int x, int y) { return r.pixels()[static_cast<std::size_t>(y * r.width() + x)]; };
        const std::uint32_t white = palette_pixel(15);
        // The frame's lines run on across the cell edges: the two horizontal
        // lines of ═ meet those of ╔ and ╗, the vertical lines of ║ those of ╔.
        const int row2 = 2 * w, col3 = 2 * w;
        for (int y = row2; y < row2 + 2 * w; ++y) {
            EXPECT_EQ(at(col3 - 1, y) == white, at(col3, y) == white) << w << " left edge of column 3, y " << y;
            EXPECT_EQ(at(col3 + w - 1, y) == white, at(col3 + w, y) == white) << w << " right edge, y " << y;
        }
        for (int x = w; x < 2 * w; ++x) {
            EXPECT_EQ(at(x, 4 * w - 1) == white, at(x, 4 * w) == white) << w << " between rows 2 and 3, x " << x;
        }
        // The letter: every device pixel of a pattern pixel has the same colour.
        const auto pattern = glyph_bitmap('A');
        int lit = 0;
        for (int y = 0; y < 2 * w; ++y) {
            for (int x = 0; x < w; ++x) {
                // The pattern pixel whose block holds device pixel (x, y).
                int px = 0, py = 0;
                while ((px + 1) * w / kCellWidth <= x) ++px;
                while ((py + 1) * 2 * w / kCellHeight <= y) ++py;
                const bool on = pattern[static_cast<std::size_t>(py)] & (0x80 >> px);
                EXPECT_EQ(at(4 * w + x, 8 * w + y) == white, on) << w << " " << x << "," << y;
                lit += on;
            }
        }
        EXPECT_GT(lit, 0);
        // The shade: a half shade is half lit, and it continues over the cell edge.
        int shade_lit = 0;
        for (int y = 6 * w; y < 8 * w; ++y)
            for (int x = w; x < 3 * w; ++x) shade_lit += at(x, y) == white;
        const double share = shade_lit / (4.0 * w * w);
        EXPECT_GT(share, 0.4) << w;
        EXPECT_LT(share, 0.6) << w;
        const int step = std::max(1, w / 8);
        EXPECT_NE(at(2 * w - 1, 6 * w) == white, at(2 * w - 1 + step, 6 * w) == white)
            << w << " the pattern goes on across the edge";
    }
}

TEST(WebDevice, TonesAreQueuedOnTheAudioClockAndPausesSleep) {
    FakePage page;
    WebDevice d(page);
    page.audio = 2.0;
    d.tone(1000, 55);
    d.tone(1500, 110);
    d.tone(500, 55);
    d.tone(800, 0);  // nothing to hear
    ASSERT_EQ(page.played.size(), 3u);
    EXPECT_EQ(page.played[1].hz, 1500);
    EXPECT_DOUBLE_EQ(page.played[1].start, 2.055);
    EXPECT_DOUBLE_EQ(page.played[2].start, 2.165);
    d.pause(40);
    d.pause(-3);
    EXPECT_EQ(d.now_ms(), 40);
}

// What is queued, taken until nothing is: a key as itself, a click as "L",
// plain motion as "m".
std::string take_all(WebDevice& d) {
    std::string out;
    while (d.queued() > 0) {
        const InputEvent e = d.wait_event();
        if (e.kind == InputEvent::Kind::key) out += e.key;
        if (e.kind == InputEvent::Kind::mouse) out += e.mouse.pressed == MouseButton::none ? "m" : "L";
    }
    return out;
}

// While the program pauses (for the tones it sounds), the page holds keys
// and clicks as the terminal does: 15 in all, the first ones, those queued
// before the pause counted too; motion takes no room. Once the pause is
// over, every key is taken again.
TEST(WebDevice, WhileThePausesGoOnKeysAndClicksShareFifteenPlaces) {
    struct Row {
        const char* what;
        std::string before;  // queued while the program reads, just before the pauses
        std::string during;  // arriving in each of two pauses
        std::string want;
    };
    const Row rows[] = {
        {"a paste of 20 letters, then keys and a click", "abcdefghijklnopqrstu", "zL", "abcdefghijklnop"},
        {"a click with room is held in its place", "abc", "Lz", "abcLzLz"},
        {"clicks take room as keys do", "", "LLLLLLLLLLz", "LLLLLLLLLLzLLLL"},
        {"clicks queued before the pause count", std::string(14, 'L') + "ab", "z", std::string(14, 'L') + "a"},
        {"motion takes no room", "", "mmmzzzzzzzzz", "mzzzzzzzzzmzzzzzz"},
    };
    // The middle of cell (1, col) on a canvas shown at its own size.
    int col = 1;
    const auto act = [&col](WebDevice& d, const std::string& events) {
        for (char c : events) {
            if (c == 'L') {
                d.mouse_pressed(0, 4, 8, 640, 400);
            } else if (c == 'm') {
                d.mouse_moved((col++ % 80) * 8 + 4.0, 8, 640, 400);
            } else {
                d.key_down(std::string(1, c), 0);
            }
        }
    };
    for (const Row& r : rows) {
        FakePage page;
        WebDevice d(page);
        act(d, r.before);
        page.during_sleep = [&] { act(d, r.during); };
        d.pause(55);
        d.pause(110);
        page.during_sleep = nullptr;
        act(d, std::string(20, '1'));
        EXPECT_EQ(take_all(d), r.want + std::string(20, '1')) << r.what;
    }
}

TEST(WebDevice, AKeyOrAPressBeforeMotionWhilePausedComesFirst) {
    // The middle of cell (row, col) on a canvas shown at its own size.
    const auto x = [](int col) { return (col - 1) * 8 + 4.0; };
    const auto y = [](int row) { return (row - 1) * 16 + 8.0; };
    FakePage page;
    WebDevice d(page);
    page.during_sleep = [&] {
        d.key_down("k", 0);
        for (int col = 10; col <= 12; ++col) d.mouse_moved(x(col), y(5), 640, 400);
        d.mouse_pressed(0, x(20), y(6), 640, 400);
        d.mouse_moved(x(30), y(7), 640, 400);
        d.mouse_moved(x(31), y(7), 640, 400);
    };
    d.pause(110);
    page.during_sleep = nullptr;
    EventTrail trail;
    while (d.queued() > 0) trail.add(d.wait_event());
    EXPECT_EQ(trail.seen, (std::vector<std::string>{"key k", "pointer 5,12", "press 6,20", "pointer 7,31"}));
}

TEST(WebDevice, AfterTheEndOnlyAKeyOrAClickStartsAgain) {
    FakePage page;
    WebDevice d(page);
    d.key_down("a", 0);  // queued before the end: dropped
    page.actions.push_back([&] { d.mouse_moved(5, 5, 640, 400); d.resized(); });
    page.actions.push_back([&] { d.mouse_pressed(2, 5, 5, 640, 400); d.key_down("b", 0); });
    d.await_restart();
    EXPECT_EQ(page.waits, (std::vector<int>{-1, -1})) << "waits without a timeout";
    EXPECT_EQ(d.queued(), 0u) << "the starting click and anything after it are not passed on";
}

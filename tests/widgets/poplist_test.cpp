// POPLIST and POPMENU: placement, painting, every key, letter search, the
// mouse, and what the caller's variables hold afterwards.
#include <gtest/gtest.h>

#include "keys.hpp"
#include "poplist.hpp"
#include "popmenu.hpp"
#include "position.hpp"
#include "screen_text.hpp"
#include "snap_device.hpp"

using namespace orbitry;
using kit::Console;
using test::all_equal;
using test::row_attrs;
using test::chars;
using test::row_text;
using test::SnapDevice;

namespace {

constexpr int kItemAttr = 0x70;   // 0 on 7
constexpr int kBarAttr = 0x07;    // the item colours reversed
constexpr int kTitleAttr = 0x1F;  // 15 on 1
using namespace kit::keys;  // key codes and key texts

// The twelve arguments of one call.
struct List {
    std::string title;
    std::int16_t visible;
    std::int16_t count;
    std::vector<std::string> items;
    std::string position;
    std::int16_t selection = 0;
    std::int16_t item_fg = 0, item_bg = 7, title_fg = 15, title_bg = 1, shadow = 0, status = 99;

    void run(Console& con) {
        kit::POPLIST(con, title, visible, count, items, item_fg, item_bg, title_fg, title_bg, position,
                     shadow, selection, status);
    }
};

std::vector<std::string> numbered(int n) {
    std::vector<std::string> items;
    for (int i = 1; i <= n; ++i) items.push_back((i < 10 ? "Item 0" : "Item ") + std::to_string(i));
    return items;
}

// 15 items "Item 01".."Item 15", 10 rows, at "3:20": title row 4, separator
// row 5, items on rows 6 to 15 in columns 20 to 27, bottom border on row 16.
List scrolling(std::int16_t selection = 1) { return {"Pick one", 10, 15, numbered(15), "3:20", selection}; }

// First and last item on rows 6-15 and the item under the bar.
struct View {
    int first, last, bar;
    friend bool operator==(const View&, const View&) = default;
    friend std::ostream& operator<<(std::ostream& os, const View& v) {
        return os << "items " << v.first << "-" << v.last << ", bar on " << v.bar;
    }
};

View view_of(const kit::Screen& s) {
    auto number = [&](int row) { return std::stoi(row_text(s, row, 25, 26)); };
    View v{number(6), number(15), 0};
    for (int row = 6; row <= 15; ++row) {
        EXPECT_EQ(number(row), v.first + row - 6) << "row " << row;
        const int attr = s.at(row, 20).attr;
        if (attr == kBarAttr) {
            EXPECT_EQ(v.bar, 0) << "two bars";
            v.bar = number(row);
        } else {
            EXPECT_EQ(attr, kItemAttr);
        }
    }
    return v;
}

// One scripted input and the state it must leave.
struct Step {
    std::string key;  // empty: the state after opening
    View after;
    bool error_tones = false;
};

void play_keys(const std::vector<Step>& steps, std::int16_t first, int expected_result) {
    SnapDevice dev;
    Console con(dev);
    for (const Step& step : steps)
        if (!step.key.empty()) dev.key(step.key);
    dev.enter();
    List list = scrolling(first);
    list.run(con);
    ASSERT_EQ(dev.snaps.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("after step " + std::to_string(i));
        EXPECT_EQ(view_of(dev.snaps[i].screen), steps[i].after);
        if (i > 0) {
            const std::size_t tones = dev.snaps[i].tones - dev.snaps[i - 1].tones;
            EXPECT_EQ(tones, steps[i].error_tones ? 3u : 0u);
        }
    }
    EXPECT_EQ(list.selection, expected_result);
}

std::string ext(int scan) { return kit::keys::extended(scan); }

}  // namespace

// ---------------------------------------------------------------------------
// Placement and painting
// ---------------------------------------------------------------------------

TEST(PoplistPlacement, PositionTexts) {
    struct Case {
        std::string text;
        int width;
        int row, col;
        std::string rewritten;
    };
    const Case cases[] = {
        {"11:23", 28, 11, 23, "011:023"},  {"  011:023  ", 28, 11, 23, "011:023"},
        {":30", 28, 2, 30, "02:030"},      {"11:", 28, 11, 2, "011:02"},
        {":", 28, 2, 2, "02:02"},          {"0:5", 10, 2, 5, "02:05"},
        {"25:5", 10, 2, 5, "02:05"},       {"24:80", 10, 24, 80, "024:080"},
        {"11.5:22.5", 10, 12, 22, "012:022"}, {"12.5:23.5", 10, 12, 24, "012:024"},
        {"11:81", 28, 11, 26, "011:026"},  {"11:81", 25, 11, 28, "011:028"},  // 40 - 12.5 is 27.5, to 28
        {"x:y", 10, 2, 2, "02:02"},        {"-3:-1", 10, 2, 2, "02:02"},
        {"7 :9", 10, 7, 9, "07:09"},       {"99999999999:5", 10, 2, 5, "02:05"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const kit::Point rc = kit::read_row_column(text, "02", c.width);
        EXPECT_EQ(rc.row, c.row) << c.text;
        EXPECT_EQ(rc.col, c.col) << c.text;
        EXPECT_EQ(text, c.rewritten) << c.text;
    }
    std::string query_style = ":30";
    EXPECT_EQ(kit::read_row_column(query_style, "01", 26).row, 1);

    const std::pair<std::string, int> quarters[] = {{"2", 2}, {"4", 4}, {"5", 0},   {"-1", 0},
                                                    {"abc", 0}, {"2x", 2}, {"3.5", 4}, {"4.5", 4}};
    for (const auto& [text, q] : quarters) EXPECT_EQ(kit::read_quarter(text), q) << text;
}

TEST(PoplistPlacement, RowColumnListFrameTitleAndItems) {
    SnapDevice dev;
    Console con(dev);
    con.set_colours(3, 1);
    con.cls();
    dev.esc();
    // The first item is cut at its code 0; the second's code 0 stands first,
    // so all of it is shown and it sets the width: 10 columns.
    List list{"Pick", 9, 2, {std::string("Ab\0hidden text here", 19), std::string("\0 whole te", 10)}, " 11:23 "};
    list.shadow = 1;
    list.run(con);
    const kit::Screen& s = dev.snaps.at(0).screen;

    EXPECT_EQ(list.position, "011:023");
    EXPECT_EQ(list.title, "");
    EXPECT_EQ(list.visible, 2);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.selection, 0);

    // Frame rows 11 and 16, columns 22 and 33, style 4.
    EXPECT_EQ(row_text(s, 11, 22, 33), chars({213}) + std::string(10, char(205)) + chars({184}));
    EXPECT_EQ(row_text(s, 16, 22, 33), chars({212}) + std::string(10, char(205)) + chars({190}));
    // Title copied in after k = 5 - 2 - 0.5 = 2.5, rounded to even: 2 blanks
    // before it; the title colours fill the row.
    EXPECT_EQ(row_text(s, 12, 22, 33), chars({179}) + "  Pick    " + chars({179}));
    EXPECT_TRUE(all_equal(row_attrs(s, 12, 23, 32), kTitleAttr));
    EXPECT_EQ(row_text(s, 13, 23, 32), std::string(10, char(205)));
    EXPECT_TRUE(all_equal(row_attrs(s, 13, 22, 33), kItemAttr));
    EXPECT_EQ(row_text(s, 14, 23, 32), "Ab        ");
    EXPECT_TRUE(all_equal(row_attrs(s, 14, 23, 32), kBarAttr));
    EXPECT_EQ(row_text(s, 15, 23, 32), std::string("\0 whole te", 10));
    EXPECT_TRUE(all_equal(row_attrs(s, 15, 23, 32), kItemAttr));
    // The shadow, and nothing else of the screen touched.
    EXPECT_EQ(s.at(12, 20).attr, 7);
    EXPECT_EQ(s.at(17, 32).attr, 7);
    EXPECT_EQ(s.at(17, 33).attr, 0x13);
    EXPECT_EQ(s.at(12, 34).attr, 0x13);
}

TEST(PoplistPlacement, QuarterCodes) {
    struct Case {
        std::string position;
        int top, left;  // of the inside
    };
    // Width 28, 8 rows. Quarter 2: centre (7, 60), so top = 7 - 5 + 0.5 and
    // left = 60 - 14 + 0.5, each rounded to even. Unknown codes centre it.
    const Case cases[] = {{"2", 2, 46}, {"9", 8, 26}, {"0", 8, 26}};
    for (const Case& c : cases) {
        SnapDevice dev;
        Console con(dev);
        dev.esc();
        List list{std::string(28, 'T'), 8, 8, numbered(8), c.position};
        list.run(con);
        const kit::Screen& s = dev.snaps.at(0).screen;
        EXPECT_EQ(list.position, c.position) << "a quarter code is not rewritten";
        EXPECT_EQ(s.at(c.top - 1, c.left - 1).ch, 213) << c.position;
        EXPECT_EQ(row_text(s, c.top, c.left, c.left + 27), std::string(28, 'T')) << c.position;
        EXPECT_EQ(s.at(c.top + 10, c.left + 28).ch, 190) << c.position;
        EXPECT_EQ(row_text(s, c.top + 2, c.left, c.left + 6), "Item 01") << c.position;
    }
}

TEST(PoplistPlacement, ScrollMarksOnBothMarkRows) {
    SnapDevice dev;
    Console con(dev);
    dev.esc();
    List list = scrolling();
    list.run(con);
    const kit::Screen& s = dev.snaps.at(0).screen;
    // Centre of columns 20-27 less 3 is 20.5, rounded to 20.
    const std::string marks = chars({' ', 30, ' ', 205, ' ', 31, ' '});
    EXPECT_EQ(row_text(s, 5, 19, 28), chars({179}) + marks + chars({205, 179}));
    EXPECT_EQ(row_text(s, 16, 19, 28), chars({212}) + marks + chars({205, 190}));
    EXPECT_TRUE(all_equal(row_attrs(s, 16, 19, 28), kItemAttr));
}

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

TEST(PoplistKeys, ScrollingListPagesAndEnds) {
    play_keys({{"", {1, 10, 3}},
               {ext(kPgDn), {6, 15, 15}},   // past the end: the last page, the last item
               {ext(kPgDn), {1, 10, 1}},    // last item shown: to the first
               {ext(kDown), {1, 10, 2}},
               {ext(kDown), {1, 10, 3}},
               {ext(kPgUp), {6, 15, 15}},   // from items 1 to V: to the last
               {ext(kDown), {6, 15, 15}, true},
               {ext(kHome), {1, 10, 1}},
               {ext(kUp), {1, 10, 1}, true},
               {ext(kHome), {1, 10, 1}, true},
               {ext(kEnd), {6, 15, 15}},
               {ext(kEnd), {6, 15, 15}, true},
               {ext(kPgUp), {1, 10, 5}},    // a page back, the top kept at item 1
               {ext(kPgDn), {6, 15, 15}},
               {ext(kUp), {6, 15, 14}},
               {ext(kUp), {6, 15, 13}},
               {ext(kUp), {6, 15, 12}},
               {ext(kUp), {6, 15, 11}},
               {ext(kUp), {6, 15, 10}},
               {ext(kUp), {6, 15, 9}},
               {ext(kUp), {6, 15, 8}},
               {ext(kUp), {6, 15, 7}},
               {ext(kUp), {6, 15, 6}},
               {ext(kUp), {5, 14, 5}},      // one row scrolled in at the top
               {ext(kDown), {5, 14, 6}},
               {ext(kF1), {5, 14, 6}, true}},
              3, 6);
}

// Down onto the page's last row and Up onto its first move the bar alone;
// one more step scrolls one row.
TEST(PoplistKeys, DownAndUpOntoTheEdgesOfThePage) {
    std::vector<Step> steps = {{"", {1, 10, 9}},
                               {ext(kDown), {1, 10, 10}},   // onto the last row
                               {ext(kDown), {2, 11, 11}}};  // one row scrolled in
    for (int bar = 10; bar >= 2; --bar) steps.push_back({ext(kUp), {2, 11, bar}});  // to the first row
    steps.push_back({ext(kUp), {1, 10, 1}});
    play_keys(steps, 9, 1);
}

TEST(PoplistKeys, PageDownWithinTheList) {
    // 30 items: a page down that stays inside the list moves one page.
    SnapDevice dev;
    Console con(dev);
    dev.ext(kPgDn).ext(kPgDn).ext(kPgDn).enter();
    List list{"Pick one", 10, 30, numbered(30), "3:20", 3};
    list.run(con);
    EXPECT_EQ(view_of(dev.snaps.at(1).screen), (View{11, 20, 13}));
    EXPECT_EQ(view_of(dev.snaps.at(2).screen), (View{21, 30, 23}));
    EXPECT_EQ(view_of(dev.snaps.at(3).screen), (View{1, 10, 1}));
    EXPECT_EQ(list.selection, 1);
}

TEST(PoplistKeys, MovesInsideThePageRepaintTwoRows) {
    SnapDevice dev;
    Console con(dev);
    // Mark the last column of every item row while the list waits.
    dev.before_wait = [&](std::size_t) {
        std::int16_t status = 0;
        for (int row = 6; row <= 15; ++row) con.write_direct("X", row, 27, kItemAttr, status);
    };
    dev.ext(kDown).ext(kPgDn).enter();
    List list = scrolling(3);
    list.run(con);
    auto marks = [&](std::size_t snap) {
        std::string m;
        for (int row = 6; row <= 15; ++row) m.push_back(static_cast<char>(dev.snaps.at(snap).screen.at(row, 27).ch));
        return m;
    };
    EXPECT_EQ(marks(1), "XX  XXXXXX");  // items 3 and 4 rewritten
    EXPECT_EQ(marks(2), "          ");  // a new page: every row
}

TEST(PoplistKeys, FirstHighlight) {
    const std::pair<std::int16_t, View> cases[] = {
        {0, {1, 10, 1}}, {99, {1, 10, 1}}, {-4, {1, 10, 1}}, {10, {1, 10, 10}}, {11, {6, 15, 11}}, {12, {6, 15, 12}},
    };
    for (const auto& [first, view] : cases) {
        SnapDevice dev;
        Console con(dev);
        dev.esc();
        List list = scrolling(first);
        list.run(con);
        EXPECT_EQ(view_of(dev.snaps.at(0).screen), view) << "first " << first;
        EXPECT_EQ(list.selection, 0);
    }
}

TEST(PoplistKeys, ListShowingEveryItemWraps) {
    SnapDevice dev;
    Console con(dev);
    struct Key {
        std::string key;
        int selected;
        bool error_tones;
    };
    const std::vector<Key> keys = {
        {ext(kUp), 4, false},   {ext(kDown), 1, false}, {ext(kPgDn), 1, true}, {ext(kPgUp), 4, false},
        {ext(kPgUp), 4, true},  {ext(kPgDn), 1, false}, {ext(kHome), 1, true}, {ext(kEnd), 4, false},
        {ext(kDown), 1, false}, {ext(kF1), 1, true},    {ext(kDown), 2, false},
    };
    for (const Key& k : keys) dev.key(k.key);
    dev.enter();
    List list{"Four", 9, 4, {"One", "Two", "Three", "Four"}, "2:2"};
    list.run(con);

    EXPECT_EQ(list.visible, 4);
    EXPECT_EQ(list.selection, 2);
    ASSERT_EQ(dev.snaps.size(), keys.size() + 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& s = dev.snaps[i + 1].screen;
        int bar = 0;
        for (int row = 5; row <= 8; ++row)
            if (s.at(row, 2).attr == kBarAttr) bar = row - 4;
        EXPECT_EQ(bar, keys[i].selected) << "key " << i;
        EXPECT_EQ(dev.snaps[i + 1].tones - dev.snaps[i].tones, keys[i].error_tones ? 3u : 0u) << "key " << i;
    }
    // No scroll marks on a list that never scrolls.
    EXPECT_EQ(row_text(dev.snaps[0].screen, 4, 2, 6), std::string(5, char(205)));
    EXPECT_EQ(row_text(dev.snaps[0].screen, 9, 2, 6), std::string(5, char(205)));
    // The error tones: 1000 Hz for a tick, 1500 Hz for two, 500 Hz for one.
    ASSERT_GE(dev.tones().size(), 3u);
    EXPECT_EQ(dev.tones()[0].hz, 1000);
    EXPECT_EQ(dev.tones()[0].duration_ms, kit::ticks_to_ms(1));
    EXPECT_EQ(dev.tones()[1].hz, 1500);
    EXPECT_EQ(dev.tones()[1].duration_ms, kit::ticks_to_ms(2));
    EXPECT_EQ(dev.tones()[2].hz, 500);
}

TEST(PoplistKeys, LetterSearchFromTheNextItemRound) {
    SnapDevice dev;
    Console con(dev);
    struct Key {
        char key;
        int selected;
        bool error_tones;
    };
    const std::vector<Key> keys = {
        {'b', 2, false}, {'B', 3, false}, {'b', 7, false}, {'b', 2, false},  // wraps round
        {'c', 5, false}, {'c', 5, true},                                     // only the highlighted one
        {'z', 5, true},  {' ', 5, true},  {'a', 1, false},
    };
    for (const Key& k : keys) dev.key(std::string(1, k.key));
    dev.enter();
    List list{"", 7, 7, {"Alpha", "  beta", "Bravo", "", "Charlie", "   ", "bingo"}, "2:2"};
    list.run(con);
    EXPECT_EQ(list.selection, 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& s = dev.snaps[i + 1].screen;
        int bar = 0;
        for (int row = 5; row <= 11; ++row)
            if (s.at(row, 2).attr == kBarAttr) bar = row - 4;
        EXPECT_EQ(bar, keys[i].selected) << "key " << keys[i].key;
        EXPECT_EQ(dev.snaps[i + 1].tones - dev.snaps[i].tones, keys[i].error_tones ? 3u : 0u) << "key " << i;
    }
}

TEST(PoplistKeys, LetterSearchJumpsOffThePage) {
    SnapDevice dev;
    Console con(dev);
    dev.type("1").enter();
    List list = scrolling(3);
    list.items[11] = "1 twelve";  // item 12
    list.run(con);
    EXPECT_EQ(list.selection, 12);
    // Item 12 would head the page; the list shows its last page instead.
    EXPECT_EQ(row_text(dev.snaps[1].screen, 6, 20, 26), "Item 06");
    EXPECT_EQ(dev.snaps[1].screen.at(12, 20).attr, kBarAttr);
}

// ---------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------

TEST(PoplistMouse, ClicksMoveTakeAndPage) {
    SnapDevice dev(true);
    Console con(dev);
    dev.watch(con);
    struct Event {
        int row, col;
        bool press;
        View after;
    };
    const std::vector<Event> events = {
        {10, 22, false, {1, 10, 1}},  // hovering moves nothing
        {10, 22, true, {1, 10, 5}},   // a click moves the bar
        {5, 25, true, {6, 15, 15}},   // the down mark on the separator: page down
        {5, 21, true, {1, 10, 5}},    // the up mark on the separator: page up
        {16, 21, true, {6, 15, 15}},  // the up mark on the bottom border: page up (to the end)
        {16, 23, true, {1, 10, 1}},   // elsewhere on the bottom border: page down (to the start)
        {5, 20, true, {6, 15, 15}},   // elsewhere on the separator: page up
        {16, 28, true, {1, 10, 1}},   // the bottom border's corner: page down
        {7, 27, true, {1, 10, 2}},
    };
    for (const Event& e : events) {
        if (e.press) dev.click(e.row, e.col);
        else dev.move(e.row, e.col);
    }
    dev.click(7, 20, kit::MouseButton::right);  // a click on the highlighted item takes it
    List list = scrolling();
    list.run(con);

    EXPECT_EQ(list.selection, 2);
    EXPECT_TRUE(dev.tones().empty());
    ASSERT_EQ(dev.snaps.size(), events.size() + 1);
    // Opening puts the pointer on the middle of the bar and shows it.
    EXPECT_EQ(dev.snaps[0].pointer_row, 6);
    EXPECT_EQ(dev.snaps[0].pointer_col, 24);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(view_of(dev.snaps[i + 1].screen), events[i].after) << "event " << i;
        EXPECT_EQ(dev.snaps[i + 1].pointer_visibility, 0) << "the pointer is shown while the list waits";
    }
    // Every show was paired with a hide: hidden again, as after the reset.
    EXPECT_EQ(con.mouse().visibility(), -1);
}

TEST(PoplistMouse, PointerStartsOnTheRequestedItem) {
    SnapDevice dev(true);
    Console con(dev);
    dev.watch(con);
    dev.esc();
    List list = scrolling(12);
    list.run(con);
    EXPECT_EQ(view_of(dev.snaps.at(0).screen), (View{6, 15, 12}));
    EXPECT_EQ(dev.snaps[0].pointer_row, 12);
    EXPECT_EQ(dev.snaps[0].pointer_col, 24);
}

TEST(PoplistMouse, ClicksOutsideTheItemsCancel) {
    struct Case {
        int row, col;
        std::int16_t visible;
    };
    const Case cases[] = {
        {4, 22, 10},  // the title row
        {3, 22, 10},  // the frame's top border
        {8, 19, 10},  // a side border
        {8, 28, 10},
        {8, 10, 10},  // left of the window
        {20, 22, 10}, // below it
        {5, 25, 15},  // the mark rows of a list that does not scroll
        {21, 25, 15},
    };
    for (const Case& c : cases) {
        SnapDevice dev(true);
        Console con(dev);
        dev.click(c.row, c.col);
        List list = scrolling(2);
        list.visible = c.visible;
        list.run(con);
        EXPECT_EQ(list.selection, 0) << c.row << ":" << c.col;
        EXPECT_TRUE(dev.tones().empty());
        EXPECT_EQ(con.mouse().visibility(), -1);
    }
}

// ---------------------------------------------------------------------------
// POPMENU
// ---------------------------------------------------------------------------

TEST(Popmenu, OneRowPerItemAndTheCallersVariables) {
    SnapDevice dev;
    Console con(dev);
    dev.ext(kDown).ext(kPgUp).enter().esc();
    std::string title = "Two";
    std::int16_t count = 2, ignored = 4, fg = 0, bg = 7, tfg = 15, tbg = 1, shadow = 0, selection = 2,
                 status = 5;
    std::string position = "5:5";
    const std::vector<std::string> items = {"First", "Second", "never shown"};
    kit::POPMENU(con, title, count, items, ignored, fg, bg, tfg, tbg, position, shadow, selection, status);
    EXPECT_EQ(selection, 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(position, "05:05");
    EXPECT_EQ(title, "");
    EXPECT_EQ(dev.snaps[1].screen.at(8, 5).attr, kBarAttr);  // Down on the last: the first
    EXPECT_EQ(dev.snaps[2].screen.at(9, 5).attr, kBarAttr);  // PgUp: the last
    EXPECT_EQ(row_text(dev.snaps[0].screen, 10, 4, 11), chars({212}) + std::string(6, char(205)) + chars({190}));

    // Called again with the emptied title: the title row stays blank.
    kit::POPMENU(con, title, count, items, ignored, fg, bg, tfg, tbg, position, shadow, selection, status);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(row_text(dev.snaps[3].screen, 6, 5, 10), "      ");
    EXPECT_TRUE(all_equal(row_attrs(dev.snaps[3].screen, 6, 5, 10), kTitleAttr));
}

// ---------------------------------------------------------------------------
// The typed core's own guards, which every caller reaches
// ---------------------------------------------------------------------------

TEST(Pick, AListOfNoItemsIsCancelledAtOnceAndDrawsNothing) {
    SnapDevice dev;
    Console con(dev);
    dev.type("a").enter();
    const std::vector<std::string> none;
    EXPECT_EQ(kit::pick(con, {"Nothing", none, kit::Point{3, 20}}, 5, 1).item, 0);
    EXPECT_EQ(con.screen(), kit::Screen{});
    EXPECT_EQ(dev.remaining(), 2u) << "no key is read";

    // Through POPLIST: the position stays as it was, the title is emptied.
    List list{"Nothing", 5, 0, {}, "3:20", 4};
    list.run(con);
    EXPECT_EQ(list.selection, 0);
    EXPECT_EQ(list.position, "3:20");
    EXPECT_EQ(list.title, "");
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(dev.remaining(), 2u);
}

TEST(Pick, NoRowsShowsOneAndItemsPastTheArrayAreBlank) {
    SnapDevice dev;
    Console con(dev);
    dev.ext(kDown).ext(kDown).type("z").ext(kEnd).enter();
    // Four items of which the array holds two, asked for with no rows.
    const std::vector<std::string> two = {"Alpha", "Beta"};
    const kit::PickList list{"A long list title", kit::TextList(two, 4), kit::Point{3, 20}};
    EXPECT_EQ(kit::pick(con, list, 0, 1).item, 4);
    ASSERT_EQ(dev.snaps.size(), 5u);

    // One item row (row 6) between the separator and the bottom border.
    const kit::Screen& opened = dev.snaps[0].screen;
    EXPECT_EQ(row_text(opened, 6, 20, 24), "Alpha");
    EXPECT_EQ(opened.at(7, 19).ch, 212);
    // Item 3 is not in the array: a blank bar.
    EXPECT_EQ(row_text(dev.snaps[2].screen, 6, 20, 36), std::string(17, ' '));
    EXPECT_TRUE(all_equal(row_attrs(dev.snaps[2].screen, 6, 20, 36), kBarAttr));
    // No item begins with "z", the blank ones included.
    EXPECT_EQ(dev.snaps[3].tones - dev.snaps[2].tones, 3u);
}

// The whole program on the web device over a fake page, and on the scripted
// device with the same keys and clicks: the same cells and the same tones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console.hpp"
#include "fake_page.hpp"
#include "mainmenu.hpp"
#include "page_keys.hpp"
#include "scripted_device.hpp"
#include "web_device.hpp"

using namespace orbitry::kit;
using namespace orbitry::devices::script;
using namespace orbitry::devices::web;
using namespace orbitry::test;

TEST(WebDevice, TheSameKeysGiveTheSameCellsAsTheScriptedDevice) {
    // Into the XY Distance Calculator by keys, a trip typed, back at the menu
    // through a click outside the question box; then the menu's error tones.
    const std::vector<std::string> keys = {"ArrowDown", "ArrowDown", "ArrowDown", "Enter", "1", "0", "Enter",
                                           "2", "0", "Enter", "3", "0", "Enter", "4", "0", "Enter", "9", "Enter",
                                           "n", "Enter", " "};
    ScriptedDevice scripted(true);
    for (const auto& k : keys) scripted.key(*page_key(k, 0));
    scripted.click(1, 1);
    scripted.type("z");
    Console scripted_con(scripted);
    EXPECT_THROW(orbitry::shell::MAINMENU(scripted_con), RunEnded);

    FakePage page;
    WebDevice web(page);
    for (const auto& k : keys) page.actions.push_back([&web, k] { web.key_down(k, 0); });
    // A click arrives as the pointer's move to the cell, then the press.
    page.actions.push_back([&web] { web.mouse_moved(3, 3, 640, 400); web.mouse_pressed(0, 3, 3, 640, 400); });
    page.actions.push_back([&web] { web.key_down("z", 0); });
    Console web_con(web);
    EXPECT_THROW(orbitry::shell::MAINMENU(web_con), PageUsedUp);

    EXPECT_EQ(web.shown(), scripted.last_frame());
    ASSERT_EQ(page.played.size(), scripted.tones().size());
    for (std::size_t i = 0; i < page.played.size(); ++i) {
        EXPECT_EQ(page.played[i].hz, scripted.tones()[i].hz);
        EXPECT_EQ(page.played[i].ms, scripted.tones()[i].duration_ms);
    }
}

// Console: printing, wrapping, scrolling, colours, cells, keys and tones.
#include <gtest/gtest.h>

#include "kit/console.hpp"
#include "kit/script/scripted_device.hpp"
#include "support/screen_text.hpp"

using namespace orbitry;
using kit::Console;
using kit::ScriptedDevice;
using test::row_text;

// Colours are set before cls because the clear uses the current ones: background 1 times 16 plus
// foreground 3 is 19. Clearing also sends the cursor to row 1, column 1.
TEST(Console, ClearScreenFillsEveryCellInCurrentColours) {
    ScriptedDevice dev;
    Console con(dev);
    con.set_colours(3, 1);
    con.cls();
    for (const auto& cell : con.screen().cells) {
        ASSERT_EQ(cell.ch, ' ');
        ASSERT_EQ(cell.attr, 19);
    }
    EXPECT_EQ(con.cursor_row(), 1);
    EXPECT_EQ(con.cursor_col(), 1);
}

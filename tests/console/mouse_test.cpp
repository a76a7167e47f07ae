// Mouse services with and without a mouse.
#include <gtest/gtest.h>

#include "mouse.hpp"
#include "scripted_device.hpp"

using namespace orbitry::kit;
using namespace orbitry::devices::script;

// Only the presence is written, as 0. The other variables start at four different values, so a
// service that stored anything in them would show.
TEST(Mouse, WithoutAMouseEveryServiceDoesNothing) {
    ScriptedDevice dev(false);
    Console con(dev);
    std::int16_t presence = 9;
    mouse_init(con, presence);
    EXPECT_EQ(presence, 0);
    std::int16_t x = 11, y = 12, left = 13, right = 14;
    mouse_show(con);
    mouse_set_position(con, x, y);
    mouse_position(con, x, y);
    mouse_press_counts(con, left, right);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 12);
    EXPECT_EQ(left, 13);
    EXPECT_EQ(right, 14);
}

// Presses are counted as the events are taken, so the three waits must come before the first read.
// That read hands over two left and one right and clears both counts, leaving 0 for the second.
TEST(Mouse, PressCountsResetWhenRead) {
    ScriptedDevice dev(true);
    dev.click(3, 4).click(5, 6).click(5, 6, MouseButton::right);
    Console con(dev);
    std::int16_t presence = 0;
    mouse_init(con, presence);
    EXPECT_EQ(presence, -1);
    for (int i = 0; i < 3; ++i) (void)con.wait_event();
    std::int16_t left = 0, right = 0;
    mouse_press_counts(con, left, right);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 1);
    mouse_press_counts(con, left, right);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

// Positions count from 0 while cells count from 1: column 80 gives (80 - 1) x 8 = 632 and row 25
// gives (25 - 1) x 8 = 192. A position set by the program is read back without any event in
// between.
TEST(Mouse, PositionInEightUnitsPerCell) {
    ScriptedDevice dev(true);
    dev.move(25, 80);
    Console con(dev);
    std::int16_t presence = 0, x = 0, y = 0;
    mouse_init(con, presence);
    (void)con.wait_event();
    mouse_position(con, x, y);
    EXPECT_EQ(x, 632);
    EXPECT_EQ(y, 192);
    std::int16_t sx = 8, sy = 16;
    mouse_set_position(con, sx, sy);
    mouse_position(con, x, y);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 16);
}

// The counter stops at 0 going up but not at -1 going down. The two hides take it from 0 to -2, so
// the single show after them reaches only -1 and the pointer stays hidden.
TEST(Mouse, VisibilityCounterNeedsAShowForEveryHide) {
    ScriptedDevice dev(true);
    Console con(dev);
    std::int16_t presence = 0;
    mouse_init(con, presence);
    EXPECT_EQ(con.mouse().visibility(), -1);  // hidden after the reset
    mouse_show(con);
    EXPECT_EQ(con.mouse().visibility(), 0);
    mouse_show(con);
    EXPECT_EQ(con.mouse().visibility(), 0);  // never above visible
    mouse_hide(con);
    mouse_hide(con);
    mouse_show(con);
    EXPECT_EQ(con.mouse().visibility(), -1);
}

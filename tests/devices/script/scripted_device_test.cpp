// The scripted device's virtual clock: events come as soon as a wait asks,
// quiet spells pass on the clock up to a wait's deadline, and a wait past
// the end of the script ends the run.
#include <gtest/gtest.h>

#include "scripted_device.hpp"

namespace orbitry::devices::script {

using namespace kit;

namespace {

TEST(ScriptedDevice, QuietSpellsPassOnTheClockUpToTheDeadline) {
    ScriptedDevice dev;
    dev.idle().key("a").idle().idle().key("b").idle().key("c");
    // A deadline before a spell's end: nothing, the clock at the deadline,
    // and the spell over.
    EXPECT_FALSE(dev.next_event(dev.now_ms()));
    EXPECT_EQ(dev.now_ms(), 0);
    // An event typed ahead comes at once, whatever the deadline.
    EXPECT_EQ(dev.next_event(dev.now_ms())->key, "a");
    // Without a deadline a wait sits through every spell before the event.
    EXPECT_EQ(dev.wait_event().key, "b");
    EXPECT_EQ(dev.now_ms(), 2 * ScriptedDevice::kIdleMs);
    EXPECT_FALSE(dev.next_event(dev.now_ms() + 10));
    EXPECT_EQ(dev.now_ms(), 2 * ScriptedDevice::kIdleMs + 10);
    EXPECT_EQ(dev.next_event(dev.now_ms())->key, "c");
    EXPECT_EQ(dev.waits(), 5);
    EXPECT_THROW(dev.next_event(dev.now_ms()), RunEnded);
    EXPECT_THROW(dev.wait_event(), RunEnded);
}

}  // namespace
}  // namespace orbitry::devices::script

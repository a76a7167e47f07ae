// Holding while the window is too small: a notice for every size too small,
// in the order the window takes them, and the first size that fits.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "size_hold.hpp"

namespace orbitry::devices::common {

using namespace kit;

namespace {

struct Size {
    int width;
    int height;
    friend bool operator==(const Size&, const Size&) = default;
};

std::vector<Size> notices_for(std::deque<Size> sizes, Size& fits) {
    std::vector<Size> shown;
    fits = hold_while_too_small(
        [&sizes] { return sizes.front(); }, [&shown](Size s) { shown.push_back(s); },
        [&sizes](Size) { sizes.pop_front(); });
    return shown;
}

TEST(SizeHold, ANoticeForEachSizeTooSmallUntilOneFits) {
    Size fits{};
    EXPECT_EQ(notices_for({{70, 20}, {80, 24}, {79, 25}, {100, 30}}, fits),
              (std::vector<Size>{{70, 20}, {80, 24}, {79, 25}}));
    EXPECT_EQ(fits, (Size{100, 30}));
    EXPECT_TRUE(notices_for({{80, 25}}, fits).empty());
    EXPECT_TRUE(notices_for({{0, 0}}, fits).empty()) << "a window that does not say counts as large enough";
}

}  // namespace
}  // namespace orbitry::devices::common

// The notice every edition shows while its window is too small: when it
// applies, and its text and place at every size.
#include <gtest/gtest.h>

#include <string>

#include "size_notice.hpp"

namespace orbitry::kit {
namespace {

TEST(SizeNotice, AppliesBelow80By25AndNotToAWindowThatDoesNotSay) {
    EXPECT_TRUE(size_fits(80, 25));
    EXPECT_TRUE(size_fits(200, 60));
    EXPECT_TRUE(size_fits(0, 0));
    EXPECT_FALSE(size_fits(79, 25));
    EXPECT_FALSE(size_fits(80, 24));
}

// At every size too small, the text is one whole form that fits the row it
// is on: never a form cut short.
TEST(SizeNotice, TextIsOneWholeFormAtEverySize) {
    for (int w = 1; w <= 120; ++w) {
        for (int h = 1; h <= 40; ++h) {
            if (size_fits(w, h)) continue;
            const std::string text = size_notice_text(w, h);
            const std::string have = std::to_string(w) + " x " + std::to_string(h);
            const bool whole = text == "Orbitry needs a terminal of 80 x 25, this one is " + have ||
                               text == "Need 80 x 25, have " + have || text == "Need 80 x 25" || text == "80x25" ||
                               (text.empty() && w < 5);
            ASSERT_TRUE(whole) << w << " x " << h << ": \"" << text << "\"";
            EXPECT_LE(static_cast<int>(text.size()), w) << w << " x " << h;
        }
    }
    EXPECT_EQ(size_notice_text(20, 5), "Need 80 x 25");
}

// The line stands on the middle row, centred (the odd blank on the right),
// and inside the window.
TEST(SizeNotice, LineIsCentredInsideTheWindow) {
    for (int w = 1; w <= 120; ++w) {
        for (int h = 1; h <= 40; ++h) {
            if (size_fits(w, h)) continue;
            const NoticeLine line = size_notice_line(w, h);
            const int length = static_cast<int>(line.text.size());
            ASSERT_EQ(line.text, size_notice_text(w, h));
            ASSERT_EQ(line.row, (h + 1) / 2) << w << " x " << h;
            const int left = line.col - 1, right = w - (line.col - 1 + length);
            ASSERT_TRUE(right == left || right == left + 1) << w << " x " << h;
        }
    }
    const NoticeLine line = size_notice_line(30, 5);
    EXPECT_EQ(line.text, "Need 80 x 25, have 30 x 5");
    EXPECT_EQ(line.row, 3);
    EXPECT_EQ(line.col, 3);
}

}  // namespace
}  // namespace orbitry::kit

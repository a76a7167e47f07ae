// Placements: a position text read as a cell or a quarter, with the
// corrections and the in-place rewrite the pick list and the dialog share.
#include <gtest/gtest.h>

#include "position.hpp"

using namespace orbitry::kit;

TEST(Placement, RowColumnTextsBecomeCellsQuarterCodesQuarters) {
    struct Case {
        std::string text;
        Placement expected;
        std::string after;  // the caller's text afterwards
    };
    const Case cases[] = {
        {"11:23", Point{11, 23}, "011:023"},
        {":30", Point{1, 30}, "01:030"},   // the dialog's empty row is row 1
        {"30:90", Point{2, 27}, "02:027"}, // row off the screen, a column past 80 centres 26 columns
        {"2", Quarter::upper_right, "2"},  // a quarter code is read, never rewritten
        {"4.5", Quarter::lower_left, "4.5"},  // rounded half to even
        {"7", Quarter::centre, "7"},
        {"", Quarter::centre, ""},
        {"x", Quarter::centre, "x"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(read_placement(text, "01", 26), c.expected) << "'" << c.text << "'";
        EXPECT_EQ(text, c.after) << "'" << c.text << "'";
    }
}

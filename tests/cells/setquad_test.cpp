// SETQUAD: centre points by quarter code.
#include <gtest/gtest.h>

#include "setquad.hpp"

using orbitry::kit::SETQUAD;

TEST(Setquad, CentresByQuarter) {
    // Inputs come first (quad, width, height), then the expected centre and the quad and status
    // left behind. Width 44 in quarter 2 has half width 22, and 22 + 60 passes 80, so the centre
    // moves to 79 - 22 = 57.
    struct Case {
        std::int16_t quad, width, height, row, col, quad_after, status;
    };
    const Case cases[] = {
        {0, 30, 9, 12, 40, 0, 0},
        {2, 30, 9, 7, 60, 2, 0},
        {2, 44, 9, 7, 57, 2, 0},
        {2, 34, 8, 7, 60, 2, 0},
        // A right quarter's window reaching column 80 moves left: hw 20 at
        // widths 40 and 41 (20 + 60 >= 80), not at 39.
        {2, 39, 9, 7, 60, 2, 0},
        {2, 40, 9, 7, 59, 2, 0},
        {2, 41, 9, 7, 59, 2, 0},
        {3, 39, 9, 18, 60, 3, 0},
        {3, 40, 9, 18, 59, 3, 0},
        {3, 41, 9, 18, 59, 3, 0},
        {1, 41, 9, 7, 20, 1, 0},
        {1, 50, 9, 7, 25, 1, 0},
        {3, 30, 14, 16, 60, 3, 0},
        {4, 30, 9, 18, 20, 4, 0},
        {4, 60, 20, 13, 30, 4, 0},
        {1, 30, 15, 8, 20, 1, 0},
        {5, 30, 9, 12, 40, 0, -2},
        {-1, 30, 9, 12, 40, 0, -2},
    };
    for (auto c : cases) {
        // Row and col start at 0 and status at 7, values no case expects, so an output left
        // unwritten fails. Quad is a local copy because SETQUAD changes it: 5 and -1 both come
        // back as 0.
        std::int16_t quad = c.quad, row = 0, col = 0, status = 7;
        SETQUAD(quad, row, col, c.width, c.height, status);
        EXPECT_EQ(row, c.row) << "quad " << c.quad << " w " << c.width << " h " << c.height;
        EXPECT_EQ(col, c.col) << "quad " << c.quad << " w " << c.width << " h " << c.height;
        EXPECT_EQ(quad, c.quad_after);
        EXPECT_EQ(status, c.status);
    }
}

// Travel arithmetic: distances, times, the accelerator answer and the
// answer ranges.
#include <gtest/gtest.h>

#include <cmath>

#include "travelrules.hpp"

using namespace orbitry::calc;

TEST(TravelRules, Trips) {
    struct Case {
        float sx, sy, ex, ey, warp, speed;
        float theory, actual, rounded;
    };
    const Case cases[] = {
        {0, 0, 100, 0, 9, 1, 100.0f / 81.0f, 2, 100},
        {0, 0, 100, 0, 9, 2, 100.0f / 162.0f, 1, 100},
        {0, 0, 81, 0, 9, 1, 1, 1, 81},          // exact: actual equals theory
        {0, 0, 2.5f, 0, 1, 1, 2.5f, 3, 2},      // half to even
        {0, 0, 3.5f, 0, 1, 1, 3.5f, 4, 4},
        {1000, 1000, 1000, 1000, 9, 1, 0, 0, 0},  // the same point
        {-100, -100, -40, -20, 5, 1, 4, 4, 100},  // only differences count
        {10, 10, 10, 110, -5, 1, 4, 4, 100},      // a negative warp squares
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " to " << c.ex << "," << c.ey);
        const Trip t = plan_trip(c.sx, c.sy, c.ex, c.ey, c.warp, c.speed);
        EXPECT_EQ(t.theory_time, c.theory);
        EXPECT_EQ(t.actual_time, c.actual);
        EXPECT_EQ(t.rounded_distance, c.rounded);
    }
}

TEST(TravelRules, WarpTable) {
    const float expected[] = {100, 25, 12, 7, 4, 3, 3, 2, 2};
    for (int w = 1; w <= 9; ++w) {
        EXPECT_EQ(warp_time(100, static_cast<float>(w), 1), expected[w - 1]) << w;
    }
    EXPECT_EQ(warp_time(35, 1, 1), 35);
    EXPECT_EQ(warp_time(35, 1, 2), 18);
    EXPECT_EQ(warp_time(0, 9, 1), 0);
}

TEST(TravelRules, AcceleratorsOnlyForExactlyY) {
    EXPECT_EQ(speed_factor("y"), 2);
    EXPECT_EQ(speed_factor("Y"), 2);
    for (const char* a : {"yes", "n", "", "yy", " y", "Yes"}) EXPECT_EQ(speed_factor(a), 1) << a;
}

// Each answer: in range (refused silently otherwise) and fitting (refused
// with "Overflow" otherwise).
TEST(TravelRules, AnswerRangesAndFits) {
    struct Coordinate {
        float c;
        bool in_range, fits;
    };
    const Coordinate coordinates[] = {
        {3500, true, true},
        {3500.5f, false, true},
        {1e30f, false, true},
        {-3500, true, true},
        {kLowestCoordinate, true, true},
        {-1.1e19f, true, false},
    };
    for (const Coordinate& c : coordinates) {
        EXPECT_EQ(coordinate_in_range(c.c), c.in_range) << c.c;
        EXPECT_EQ(coordinate_fits(c.c), c.fits) << c.c;
    }

    // Fits is asked of two different planets only.
    struct Warp {
        float warp, distance;
        bool in_range, fits;      // between two different planets
        bool in_range_same_point;
    };
    const Warp warps[] = {
        {9, 100, true, true, true},
        {9.1f, 100, false, true, false},
        {1e30f, 100, false, true, false},   // out of range, however large
        {0, 100, false, true, true},        // divides by zero, unless no trip is made
        {-0.0f, 100, false, true, true},
        {-9, 100, true, true, true},
        {-1e19f, 100, true, true, true},
        {-1e20f, 100, true, false, true},   // warp squared passes the range
        {1e-10f, 100, true, true, true},
        {1e-20f, 100, true, false, true},   // the time passes the range
        {1e-30f, 100, true, false, true},   // warp squared comes out 0
    };
    for (const Warp& w : warps) {
        EXPECT_EQ(warp_in_range(w.warp, false), w.in_range) << w.warp;
        EXPECT_EQ(warp_in_range(w.warp, true), w.in_range_same_point) << w.warp;
        EXPECT_EQ(warp_fits(w.warp, w.distance), w.fits) << w.warp;
    }
}

// Any two points the calculator takes give finite figures at any warp it
// takes, up to a distance past the 16-bit range.
TEST(TravelRules, FarthestPoints) {
    const float lo = kLowestCoordinate;
    const float d = trip_distance(lo, lo, kHighestCoordinate, kHighestCoordinate);
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_GT(d, 1.4e19f);
    EXPECT_TRUE(warp_fits(1, d));
    const Trip t = plan_trip(lo, lo, kHighestCoordinate, kHighestCoordinate, 1, 1);
    EXPECT_TRUE(std::isfinite(t.theory_time));
    EXPECT_EQ(t.rounded_distance, d);
    const Trip far = plan_trip(0, 0, -40000, 0, 9, 1);
    EXPECT_EQ(far.rounded_distance, 40000);
}

// Defence arithmetic: the worked planets, the answer ranges and the
// single-precision bound on the starbase defences.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "defenserules.hpp"

using namespace orbitry::calc;

TEST(DefenseRules, WorkedPlanets) {
    struct Case {
        float outposts, defenses, tech, base_fighters;
        float planet_tech, total_tech, beams, fighters, regenerated, shield;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 100},
        {200, 0, 0, 0, 10, 10, 8, 14, 14, 300},
        {221, 0, 0, 0, 11, 10, 8, 15, 15, 321},    // held at 10
        {12.5f, 0, 0, 0, 2, 2, 2, 4, 4, 112.5f},   // sqrt 6.25 = 2.5 goes to 2
        {18, 50, 5, 20, 3, 5, 5, 24, 4, 168},      // the starbase's tech wins
        {18, 50, 2, 20, 3, 3, 5, 24, 4, 168},      // the planet's tech wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outposts << " outposts, " << c.defenses);
        const Defense d = planet_defense(c.outposts, c.defenses, c.tech, c.base_fighters);
        EXPECT_EQ(d.planet_beam_tech, c.planet_tech);
        EXPECT_EQ(d.beam_tech, c.total_tech);
        EXPECT_EQ(d.beams, c.beams);
        EXPECT_EQ(d.fighters, c.fighters);
        EXPECT_EQ(d.regenerated, c.regenerated);
        EXPECT_EQ(d.shield, c.shield);
    }
}

TEST(DefenseRules, AnswerRanges) {
    EXPECT_TRUE(outposts_in_range(0));
    EXPECT_TRUE(outposts_in_range(FLT_MAX));
    EXPECT_FALSE(outposts_in_range(-1));
    EXPECT_TRUE(base_beam_tech_in_range(0));
    EXPECT_TRUE(base_beam_tech_in_range(10));
    EXPECT_FALSE(base_beam_tech_in_range(10.5f));
    EXPECT_FALSE(base_beam_tech_in_range(-0.5f));
    EXPECT_TRUE(base_fighters_in_range(60));
    EXPECT_FALSE(base_fighters_in_range(61));
    EXPECT_FALSE(base_fighters_in_range(-1));
    EXPECT_TRUE(base_defenses_in_range(0));
    EXPECT_TRUE(base_defenses_in_range(FLT_MAX));
    EXPECT_FALSE(base_defenses_in_range(-1));
}

// Rounded figures are whole single-precision values, so they go on past the
// 16-bit range; only defences that take the shield past the single-
// precision range do not fit.
TEST(DefenseRules, LargeOutpostCounts) {
    const Defense d = planet_defense(1e10f, 0, 0, 0);
    EXPECT_EQ(d.fighters, 100000);
    EXPECT_EQ(d.beam_tech, 10);
    EXPECT_EQ(d.planet_beam_tech, std::nearbyint(std::sqrt(5e9f)));

    const Defense top = planet_defense(FLT_MAX, 0, 0, 0);
    EXPECT_TRUE(std::isfinite(top.beams));
    EXPECT_TRUE(std::isfinite(top.fighters));
    EXPECT_TRUE(std::isfinite(top.shield));

    EXPECT_TRUE(base_defenses_fit(0, 0));
    EXPECT_TRUE(base_defenses_fit(FLT_MAX, 0));
    EXPECT_TRUE(base_defenses_fit(1.7e38f, 1.7e38f));
    EXPECT_FALSE(base_defenses_fit(1.8e38f, 1.8e38f));
    EXPECT_TRUE(base_defenses_fit(FLT_MAX, -FLT_MAX));  // out of range, silently
}

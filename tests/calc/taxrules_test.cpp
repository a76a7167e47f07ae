// Tax arithmetic: the worked planets, the race factors, Bovinoid supplies and
// the single-precision bounds on the populations.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "taxrules.hpp"

using namespace orbitry::calc;

namespace {
constexpr int kMonarchy = 6;
constexpr int kUnity = 9;
constexpr int kHumanoid = 1;
}  // namespace

TEST(TaxRules, RateInRangeFromZeroTo101) {
    for (float r : {0.0f, 10.0f, 100.0f, 101.0f}) EXPECT_TRUE(tax_rate_in_range(r)) << r;
    for (float r : {-1.0f, -0.5f, 101.5f, 102.0f}) EXPECT_FALSE(tax_rate_in_range(r)) << r;
}

TEST(TaxRules, FactorsFollowTheListItems) {
    EXPECT_EQ(government_factor(1), 0.2f);
    EXPECT_EQ(government_factor(6), 6.0f * 0.2f);
    EXPECT_EQ(government_factor(9), 9.0f * 0.2f);
    for (int r = 1; r <= kTaxListItems; ++r) {
        const int expected = r == kInsectoid ? 2 : (r == kAmorphous ? 0 : 1);
        EXPECT_EQ(race_factor(r), expected) << r;
    }
    EXPECT_EQ(kGovernments[4], "Fuedal");
    EXPECT_EQ(kRaces[7], "ghipsoidal");
}

// A million natives under a Monarchy at 10 per cent, with the colonists and
// the race varied.
TEST(TaxRules, MillionNativesUnderMonarchy) {
    struct Case {
        float colonists;
        int race;
        double maximum, at5, at7, at10, collected;
        bool shortage;
        double needed;
        bool surplus;
        float spare;
    };
    const Case cases[] = {
        {10000, kHumanoid, 120, 60, 84, 120, 100, true, 2000, false, 0},
        {12000, kHumanoid, 120, 60, 84, 120, 120, false, 0, false, 0},
        {20000, kHumanoid, 120, 60, 84, 120, 120, false, 0, true, 8000},
        // The colonist comparison is made before the race factor.
        {20000, kInsectoid, 240, 120, 168, 240, 240, false, 0, true, 8000},
        {10000, kInsectoid, 240, 120, 168, 240, 200, true, 4000, false, 0},
        {20000, kAmorphous, 0, 0, 0, 0, 0, false, 0, true, 8000},
        {10000, kAmorphous, 0, 0, 0, 0, 0, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colonists << " colonists, race " << c.race);
        const TaxResult t = planet_tax(10, 1000000, c.colonists, kMonarchy, c.race);
        EXPECT_EQ(t.maximum_tax, c.maximum);
        EXPECT_EQ(t.tax_at_5, c.at5);
        EXPECT_EQ(t.tax_at_7, c.at7);
        EXPECT_EQ(t.tax_at_10, c.at10);
        EXPECT_EQ(t.collected, c.collected);
        EXPECT_EQ(t.colonists_short, c.shortage);
        if (c.shortage) {
            EXPECT_EQ(t.colonists_needed, c.needed);
        }
        EXPECT_EQ(t.surplus, c.surplus);
        EXPECT_EQ(t.spare_colonists, c.spare);
        EXPECT_FALSE(t.bovinoid);
    }
}

TEST(TaxRules, BovinoidSupplies) {
    struct Case {
        float natives, colonists;
        double supplies;
    };
    const Case cases[] = {
        {1000000, 5000, 50},   // the colonists' share
        {1000000, 50000, 100}, // held at natives / 10000
        {1000000, 350, 4},     // share 3.5 rounds to the even 4
        {1000000, 250, 2},     // share 2.5 rounds to the even 2
        {25000, 1000000, 2},   // limit 2.5 rounds to 2
    };
    for (const Case& c : cases) {
        const TaxResult t = planet_tax(10, c.natives, c.colonists, kMonarchy, kBovinoid);
        EXPECT_TRUE(t.bovinoid);
        EXPECT_EQ(t.supplies, c.supplies) << c.natives << " / " << c.colonists;
    }
    EXPECT_EQ(planet_tax(10, 1000000, 5000, kMonarchy, kHumanoid).supplies, 0);
}

// The products are single precision, taken left to right with 0.00001 as
// the nearest float, and land on exact halves that go to the even
// neighbour where exact arithmetic would round the other way.
TEST(TaxRules, ProductsInSinglePrecisionLeftToRight) {
    struct Case {
        float natives, rate;
        int government;
        double maximum;
    };
    const Case cases[] = {
        {7500, 50, 6, 4},      // exactly 4.5 in single precision
        {210199, 67, 9, 254},  // 253.499994 exactly, 253.5 in single precision
        {469403, 67, 5, 314},  // 314.50001 exactly, 314.5 in single precision
        // Exactly 4778.5 left to right, to the even 4778; with rate x factor
        // taken first the product is 4778.5005, which would give 4779.
        {3016730, 99, 8, 4778},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(planet_tax(c.rate, c.natives, 0, c.government, kHumanoid).maximum_tax,
                  c.maximum)
            << c.natives;
    }
}

// Populations far past what a 32-bit tax could hold give the single-
// precision figure, not a wrapped one.
TEST(TaxRules, LargePopulationsKeepTheirFigures) {
    const TaxResult t = planet_tax(101, 1e30f, 0, kUnity, kInsectoid);
    const float product = 1e30f * 101.0f * government_factor(kUnity) * 0.00001f;
    EXPECT_EQ(t.maximum_tax, 2.0 * static_cast<double>(product));
    EXPECT_GT(t.maximum_tax, 1e27);
    EXPECT_GT(t.colonists_needed, 1e29);

    const TaxResult m = planet_tax(10, 3e9f, 4e9f, kMonarchy, kHumanoid);
    EXPECT_EQ(m.maximum_tax, 360000);
    EXPECT_TRUE(m.surplus);
    EXPECT_EQ(m.spare_colonists, (4e7f - 360000.0f) * 100.0f);
}

TEST(TaxRules, FiguresFitSinglePrecision) {
    struct Case {
        float rate, natives, colonists;
        bool fit;
    };
    const Case cases[] = {
        {101, 1e36f, 0, true},
        {101, 1.8e36f, 0, true},
        {101, 1.9e36f, 0, false},  // x 101 x 1.8 passes the range
        {101, -1.9e36f, 0, false},
        {0, 1.8e37f, 0, true},     // the fixed 10 per cent still counts
        {0, 1.9e37f, 0, false},
        {10, 1000000, 3e38f, true},     // a surplus: collecting is capped
        {10, 1000000, -1.7e38f, true},
        {10, 1000000, -1.8e38f, false},  // an Insectoid shortfall twice that
        {10, 0, FLT_MAX, false},         // spare colonists pass the range
        {101, -1.8e36f, 3.4e38f, false},
        {10, FLT_MAX, 0, false},
        {10, 1e36f, 1e38f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tax_figures_fit(c.rate, c.natives, c.colonists), c.fit)
            << c.rate << " " << c.natives << " " << c.colonists;
    }
}

// Ship prices: worked hulls with their components, the hull without beam
// weapons or tubes, the torpedo answer and the torpedo batch and its bound.
#include <gtest/gtest.h>

#include <cfloat>

#include "catalogue.hpp"
#include "shiprules.hpp"

using namespace orbitry::calc;

namespace {
constexpr int kNone = -1;  // no beam weapons or no tubes
}  // namespace

TEST(ShipRules, PricesOfWorkedShips) {
    struct Case {
        const char* what;
        int row, engine, beam, torpedo;  // hull row; table keys
        float mc, tritanium, duranium, molybdenum, mc_per_torpedo;
    };
    const Case cases[] = {
        // 1 x 1 + 1 x 1 + 50 MC; 5 + 1 + 40; 1 + 0 + 20; 0 + 0 + 5.
        {"Outrider, StarDrive 1, Laser", 1, 1, 0, kNone, 52, 46, 21, 5, 0},
        // 2 + 4 x 5 + 2 x 4 + 70 MC; Proton Torp launchers at 4 MC, 1, 0, 0
        // each and torpedoes at 2 MC.
        {"Nocturne, tech 2 throughout", 2, 2, 2, 2, 100, 65, 31, 8, 2},
        // Two launchers of Mark 2 Photon (4 MC, 1, 4, 0 each) in their place;
        // torpedoes 5 MC.
        {"Nocturne, Mark 2 Photon", 2, 2, 2, 3, 100, 65, 39, 8, 5},
        // Gamma Bombs: 6 MC, 1, 3, 1 each; torpedoes 10 MC.
        {"Nocturne, Gamma Bombs", 2, 2, 2, 0, 104, 65, 37, 10, 10},
        // Nova Drive 5 (25, 3, 3, 7) on a hull of 65, 4, 4, 6 with neither.
        {"Medium Deep Space Freighter", 4, 5, kNone, kNone, 90, 7, 7, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ComponentEntry* beam = c.beam == kNone ? nullptr : beam_entry(c.beam);
        const TorpedoEntry* torpedo = c.torpedo == kNone ? nullptr : torpedo_entry(c.torpedo);
        const ShipPrice p = price_ship(*hull_row(c.row), *engine_entry(c.engine), beam, torpedo);
        EXPECT_EQ(p.mc, c.mc);
        EXPECT_EQ(p.component_mc, c.mc - hull_row(c.row)->value(field::mega_credits));
        EXPECT_EQ(p.tritanium, c.tritanium);
        EXPECT_EQ(p.duranium, c.duranium);
        EXPECT_EQ(p.molybdenum, c.molybdenum);
        EXPECT_EQ(p.mc_per_torpedo, c.mc_per_torpedo);
    }
}

// Only exactly "y" builds torpedoes; the count is taken as typed, and a
// batch whose cost passes single precision is the one refused.
TEST(ShipRules, TorpedoAnswerAndBatch) {
    EXPECT_TRUE(builds_torpedoes("y"));
    for (const char* no : {"Y", "yes", "n", "", "y ", "yy"}) EXPECT_FALSE(builds_torpedoes(no)) << no;

    ShipPrice proton;
    proton.mc_per_torpedo = 2;
    struct Batch {
        float count, cost;
    };
    for (const Batch& b : {Batch{10, 20}, Batch{0, 0}, Batch{-4, -8}, Batch{2.5f, 5}}) {
        EXPECT_TRUE(torpedo_count_fits(proton, b.count)) << b.count;
        EXPECT_EQ(torpedo_cost(proton, b.count), b.cost) << b.count;
    }
    EXPECT_TRUE(torpedo_count_fits(proton, FLT_MAX / 2));
    EXPECT_FALSE(torpedo_count_fits(proton, FLT_MAX));
    EXPECT_FALSE(torpedo_count_fits(proton, -FLT_MAX));
    // Without tubes nothing is priced, whatever the count.
    EXPECT_TRUE(torpedo_count_fits(ShipPrice{}, FLT_MAX));
}

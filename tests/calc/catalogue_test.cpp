// The ship and component catalogue: its invariants, its lookups at and past
// their ends, and a few rows and entries where a wrong figure would hurt most.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "catalogue.hpp"

using namespace orbitry::calc;

// next carries the row where the coming block must begin. Each race has to start exactly where the
// one before it ended, so a gap or an overlap between blocks shows up at the first race it
// affects.
TEST(CatalogueRaces, BlocksTileTheHullTableAndListTheirOwnRows) {
    int next = 1;
    for (int r = 1; r <= kRaceCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(first_row(r), next);
        const std::vector<std::string> names = hull_names(r);
        // An ASSERT, because the loop below indexes names up to hull_count(r) and would read past
        // the end of a shorter list.
        ASSERT_EQ(static_cast<int>(names.size()), hull_count(r));
        for (int k = 1; k <= hull_count(r); ++k)
            EXPECT_EQ(names[static_cast<std::size_t>(k - 1)], hull_row(next + k - 1)->text(field::name));
        next += hull_count(r);
    }
    // After the last block next stands one past the final row: 195 for a table of 194.
    EXPECT_EQ(next, kHullRowCount + 1);
    EXPECT_EQ(hull_table().size(), static_cast<std::size_t>(kHullRowCount));
}

// Names are compared letter for letter, so a spelling changed in the catalogue has to be changed
// here as well.
TEST(CatalogueRaces, NamesAndCountsAsTheListShowsThem) {
    const std::vector<std::string> names = race_names();
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "Solar Federation");
    EXPECT_EQ(names[3], "Facist Empire");
    EXPECT_EQ(names[6], "Crystalline Fedaration");
    EXPECT_EQ(names[9], "Rebel Confedration");
    EXPECT_EQ(names[10], "Colonies of Man");
    // The race record holds its count as text, while hull_count() gives a number. Race 11 starting
    // at row 175 leaves it rows 175 to 194, which is 20 hulls.
    EXPECT_EQ(race(6)->hull_count, "15");
    EXPECT_EQ(hull_count(9), 14);
    EXPECT_EQ(first_row(11), 175);
}

// A number outside a table gives null, 0 or an empty list, so callers must test the result before
// using it. Races, hulls and engines count from 1; beams and torpedoes also have an entry 0,
// reached through a sub-choice.
TEST(CatalogueLookups, RefuseEverythingOutsideTheirTables) {
    EXPECT_EQ(race(0), nullptr);
    EXPECT_EQ(race(12), nullptr);
    EXPECT_EQ(hull_count(0), 0);
    EXPECT_EQ(first_row(12), 0);
    EXPECT_TRUE(hull_names(-1).empty());
    EXPECT_EQ(hull_row(0), nullptr);
    EXPECT_NE(hull_row(194), nullptr);
    EXPECT_EQ(hull_row(195), nullptr);
    EXPECT_EQ(engine_entry(0), nullptr);
    EXPECT_NE(engine_entry(10), nullptr);
    EXPECT_EQ(engine_entry(11), nullptr);
    EXPECT_EQ(beam_entry(-1), nullptr);
    EXPECT_NE(beam_entry(0), nullptr);
    EXPECT_EQ(beam_entry(11), nullptr);
    EXPECT_EQ(torpedo_entry(-1), nullptr);
    EXPECT_EQ(torpedo_entry(11), nullptr);
    const HullRow& row = *hull_row(1);
    // Fields run from 1 to 14. Outside them text is empty and value is 0, and value is also 0 for
    // field 1, the name, which is no number.
    EXPECT_EQ(row.text(0), "");
    EXPECT_EQ(row.text(15), "");
    EXPECT_EQ(row.value(1), 0.0f);
    EXPECT_EQ(row.value(15), 0.0f);
}

TEST(CatalogueHulls, EveryCellIsAWholeNumberAndEveryHullHasAnEngine) {
    for (const HullRow& row : hull_table()) {
        SCOPED_TRACE(std::string(row.text(field::name)));
        EXPECT_GE(row.value(field::engines), 1.0f);
        EXPECT_GE(row.value(field::tech_level), 1.0f);
        EXPECT_LE(row.value(field::tech_level), 10.0f);
        for (int f = 2; f <= kHullFields; ++f) {
            // std::stoi throws when the text does not begin with a number, which fails the test.
            // Exact comparison is sound because a float holds whole numbers of this size without
            // rounding.
            EXPECT_EQ(row.value(f), static_cast<float>(std::stoi(std::string(row.text(f)))));
            EXPECT_LE(row.value(f), 2910.0f);
        }
    }
}

// A hull several races build carries the same figures in each block.
TEST(CatalogueHulls, SharedHullsCarryIdenticalFiguresInEveryBlock) {
    // The map holds views of the names and pointers to the rows, not copies, so the table must
    // stay in place while the loop runs.
    std::map<std::string_view, const HullRow*> first_seen;
    for (const HullRow& row : hull_table()) {
        // emplace leaves an existing entry alone, so each repeat is compared with the first row of
        // that name.
        auto [it, fresh] = first_seen.emplace(row.text(field::name), &row);
        if (!fresh) {
            EXPECT_EQ(it->second->cells, row.cells) << row.text(field::name);
        }
    }
    int freighters = 0;
    // Counting starts at race 2, since race 1 opens with a different hull. Races 2 to 11 must each
    // have the freighter as their first row, which makes 10.
    for (int r = 2; r <= kRaceCount; ++r)
        freighters += hull_row(first_row(r))->text(field::name) == "Small Deep Space Freighter";
    EXPECT_EQ(freighters, 10);
    // The one hull that two blocks spell differently.
    const HullRow& solar = *hull_row(5);
    const HullRow& lizard = *hull_row(27);
    EXPECT_EQ(solar.text(field::name), "ErosClass Research Vessel");
    EXPECT_EQ(lizard.text(field::name), "Eros Class Research Vessel");
    // Differing names keep this pair from meeting in the map above, so their figures are compared
    // here, from field 2 on to pass over the name.
    for (int f = 2; f <= kHullFields; ++f) EXPECT_EQ(solar.text(f), lizard.text(f));
}

// Every cell of all 194 rows against a second transcription of the table,
// kept as a fixture apart from the program's own.
TEST(CatalogueHulls, EveryRowAsTheSecondTranscriptionHasIt) {
    std::ifstream fixture(ORBITRY_TEST_FIXTURES "/hull_table.txt");
    ASSERT_TRUE(fixture.is_open());
    int rows = 0;
    for (std::string line; std::getline(fixture, line);) {
        if (line.empty() || line[0] == '#') continue;
        // row | "name" | fields 2 to 14
        std::vector<std::string> cells;
        // On the last cell bar is npos, and substr cuts the overlong length down to the rest of
        // the line.
        for (std::size_t at = 0;;) {
            const std::size_t bar = line.find(" | ", at);
            cells.push_back(line.substr(at, bar - at));
            if (bar == std::string::npos) break;
            at = bar + 3;
        }
        // 15 cells: the row number, the name and 13 figures. With the row number in cells[0],
        // field f is found at cells[f].
        ASSERT_EQ(cells.size(), 1u + kHullFields) << line;
        const int row = std::stoi(cells[0]);
        // Rows must stand in the fixture in order from 1 without gaps; rows also counts them for
        // the check after the loop.
        EXPECT_EQ(row, ++rows);
        const HullRow* hull = hull_row(row);
        ASSERT_NE(hull, nullptr) << row;
        const std::string& name = cells[1];
        // The size test keeps a lone quote from passing as both ends, and size() - 2 below from
        // wrapping round.
        ASSERT_TRUE(name.size() >= 2 && name.front() == '"' && name.back() == '"') << line;
        EXPECT_EQ(hull->text(field::name), name.substr(1, name.size() - 2)) << "row " << row;
        for (int f = 2; f <= kHullFields; ++f)
            EXPECT_EQ(hull->text(f), cells[static_cast<std::size_t>(f)]) << "row " << row << " field " << f;
    }
    // Without this a fixture cut short would pass, since the loop checks only the rows it finds.
    EXPECT_EQ(rows, kHullRowCount);
    EXPECT_EQ(hull_names(3)[2], "White Falcon Class Cruiser(C)");
    EXPECT_EQ(hull_names(11).back(), "Merlin Class Alchemy Ship");
}

TEST(CatalogueCaptions, FourteenInFieldOrderEachEndingInOneBlank) {
    const std::vector<std::string> captions = field_captions();
    const std::vector<std::string> expected = {
        "Ship Name ",   "Tech Level ",   "Engines ",      "Fuel Capacity ", "Crew ",
        "Ship mass ",   "Cargo space ",  "Beam Weapons ", "Torpedo tubes ", "Fighter bays ",
        "Mega Credits ", "Tritanium ",   "Durianium ",    "Molybdenium "};
    EXPECT_EQ(captions, expected);
}

TEST(CatalogueComponents, TechLevelListAndSubChoices) {
    const std::vector<std::string> levels = tech_level_list();
    ASSERT_EQ(levels.size(), 10u);
    EXPECT_EQ(levels.front(), "Tech Level 1");
    EXPECT_EQ(levels.back(), "Tech Level 10");
    EXPECT_EQ(sub_choice_items(SubChoice::beam), (std::vector<std::string>{"Laser", "X-Ray Laser"}));
    // The list says "Gamma Bombs" but the entry it leads to is named "Gamma Bomb": a pick is
    // resolved by its number through torpedo_key, not by its text.
    EXPECT_EQ(sub_choice_items(SubChoice::torpedo),
              (std::vector<std::string>{"Gamma Bombs", "Mark 2 Photon"}));
}

// The key is normally the tech level itself, with sub-choice 0. Beam level 1 and torpedo level 3
// offer two items: the first gives key 0, the second the level's own number. A sub-choice that
// does not fit the level gives a key whose lookup is null, as the last two lines check.
TEST(CatalogueComponents, KeysOfAPick) {
    EXPECT_EQ(beam_key(1, 1), 0);
    EXPECT_EQ(beam_key(1, 2), 1);
    EXPECT_EQ(beam_key(2, 1), 2);
    EXPECT_EQ(beam_key(10, 0), 10);
    EXPECT_EQ(torpedo_key(3, 1), 0);
    EXPECT_EQ(torpedo_key(3, 2), 3);
    EXPECT_EQ(torpedo_key(1, 0), 1);
    EXPECT_EQ(torpedo_key(9, 0), 9);
    EXPECT_EQ(beam_entry(beam_key(1, 3)), nullptr);
    EXPECT_EQ(torpedo_entry(torpedo_key(3, 0)), nullptr);
}

namespace {
// A member added to the entry must be added here too, or a difference in it goes unnoticed.
bool same(const ComponentEntry& a, const ComponentEntry& b) {
    return a.name == b.name && a.mc == b.mc && a.tritanium == b.tritanium &&
           a.duranium == b.duranium && a.molybdenum == b.molybdenum;
}
bool same(const TorpedoEntry& a, const TorpedoEntry& b) {
    return a.name == b.name && a.launcher_mc == b.launcher_mc &&
           a.launcher_tritanium == b.launcher_tritanium &&
           a.launcher_duranium == b.launcher_duranium &&
           a.launcher_molybdenum == b.launcher_molybdenum && a.mc_per_torpedo == b.mc_per_torpedo;
}
}  // namespace

TEST(CatalogueComponents, LevelsWithoutAComponentOfTheirOwnRepeatTheOneBelow) {
    // Both levels hold a full entry, so a price changed at one must be changed at the other. The
    // name checks that follow stop two equally wrong entries from passing.
    EXPECT_TRUE(same(*engine_entry(7), *engine_entry(8)));
    EXPECT_EQ(engine_entry(8)->name, "Quantam Drive 7");
    EXPECT_EQ(engine_entry(8)->mc, 170.0f);
    EXPECT_TRUE(same(*beam_entry(8), *beam_entry(9)));
    EXPECT_EQ(beam_entry(9)->name, "Heavy Disruptor");
    EXPECT_TRUE(same(*torpedo_entry(8), *torpedo_entry(9)));
    EXPECT_EQ(torpedo_entry(9)->name, "Mark 7 Photon");
}

// Figures follow the name as megacredits, tritanium, duranium and molybdenum. The ship builder's
// tests depend on them: one StarDrive 2, four Plasma Bolts and two Proton Torp launchers on a 70
// MC hull cost 2 + 20 + 8 + 70 = 100 MC.
TEST(CatalogueComponents, PricesTheExamplesRestOn) {
    EXPECT_TRUE(same(*engine_entry(1), {"StarDrive 1", 1, 5, 1, 0}));
    EXPECT_TRUE(same(*engine_entry(2), {"StarDrive 2", 2, 5, 2, 1}));
    EXPECT_TRUE(same(*engine_entry(10), {"TransWarp Drive", 300, 3, 16, 35}));
    EXPECT_TRUE(same(*beam_entry(0), {"Laser", 1, 1, 0, 0}));
    EXPECT_TRUE(same(*beam_entry(1), {"X-Ray Laser", 2, 1, 0, 0}));
    EXPECT_TRUE(same(*beam_entry(2), {"Plasma Bolt", 5, 2, 1, 0}));
    EXPECT_TRUE(same(*beam_entry(10), {"Heavy Phaser", 54, 1, 12, 55}));
    // For torpedoes the first four figures price one launcher and the last is the cost of a single
    // torpedo, so three Gamma Bombs cost 3 x 10 = 30 MC.
    EXPECT_TRUE(same(*torpedo_entry(0), {"Gamma Bomb", 6, 1, 3, 1, 10}));
    EXPECT_TRUE(same(*torpedo_entry(2), {"Proton Torp", 4, 1, 0, 0, 2}));
    EXPECT_TRUE(same(*torpedo_entry(3), {"Mark 2 Photon", 4, 1, 4, 0, 5}));
    EXPECT_TRUE(same(*torpedo_entry(10), {"Mark 8 Photon", 190, 1, 1, 9, 54}));
}

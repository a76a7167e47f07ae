// The ship and component catalogue: the eleven races and their blocks of
// hulls, the hull table with its field captions, the tech-level list, and the
// engine, beam weapon and torpedo tables the Starship Builder prices a ship
// from. Fixed data built into the program; nothing here ever changes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbitry::calc {

inline constexpr int kRaceCount = 11;
inline constexpr int kHullRowCount = 194;
inline constexpr int kHullFields = 14;
inline constexpr int kTechLevelCount = 10;

// The fields of a hull row, numbered from 1 in caption order.
namespace field {
inline constexpr int name = 1;
inline constexpr int tech_level = 2;
inline constexpr int engines = 3;
inline constexpr int fuel = 4;
inline constexpr int crew = 5;
inline constexpr int mass = 6;
inline constexpr int cargo = 7;
inline constexpr int beams = 8;
inline constexpr int tubes = 9;
inline constexpr int bays = 10;
inline constexpr int mega_credits = 11;
inline constexpr int tritanium = 12;
inline constexpr int duranium = 13;
inline constexpr int molybdenum = 14;
}  // namespace field

// One race: its name, its hull count as the decimal text the table holds, and
// the hull-table row (from 1) at which its block of hulls begins.
struct Race {
    std::string_view name;
    std::string_view hull_count;
    int first_row;
};

// One row of the hull table: fourteen cells, each the text shown for it.
struct HullRow {
    std::array<std::string_view, kHullFields> cells;

    // Shown text of field 1-14, unchanged; empty for any other field number.
    constexpr std::string_view text(int field) const {
        return field >= 1 && field <= kHullFields ? cells[static_cast<std::size_t>(field - 1)]
                                                  : std::string_view{};
    }

    // Numeric value of field 2-14: the decimal number its text spells. The
    // name (field 1) and any other field number give 0.
    constexpr float value(int field) const {
        if (field < 2 || field > kHullFields) return 0.0f;
        float v = 0.0f;
        for (char ch : text(field)) v = v * 10.0f + static_cast<float>(ch - '0');
        return v;
    }
};

// Prices of one engine or one beam weapon.
struct ComponentEntry {
    std::string_view name;
    float mc;
    float tritanium;
    float duranium;
    float molybdenum;
};

// Prices of one torpedo launcher (per tube) and of one torpedo.
struct TorpedoEntry {
    std::string_view name;
    float launcher_mc;
    float launcher_tritanium;
    float launcher_duranium;
    float launcher_molybdenum;
    float mc_per_torpedo;
};

// The two components whose tech-level pick can open a sub-choice.
enum class SubChoice { beam, torpedo };

// Tech levels that open the beam and the torpedo sub-choice.
inline constexpr int kBeamSubChoiceTech = 1;
inline constexpr int kTorpedoSubChoiceTech = 3;

// --- races and hulls ----------------------------------------------------------

// Race r (1-11), or nullptr outside.
const Race* race(int r);

// The eleven race names in table order, for the race list.
std::vector<std::string> race_names();

// Race r's hull count as a 16-bit integer (its text's decimal value); 0 for
// a race outside 1-11.
std::int16_t hull_count(int r);

// The row at which race r's block begins; 0 for a race outside 1-11.
int first_row(int r);

// The names of race r's hulls in list order (field 1 of rows first_row(r) to
// first_row(r) + hull_count(r) - 1); empty for a race outside 1-11.
std::vector<std::string> hull_names(int r);

// Row 1-194 of the hull table, or nullptr outside.
const HullRow* hull_row(int row);

// All 194 rows in table order.
std::span<const HullRow> hull_table();

// The fourteen field captions in field order, each ending in one blank.
std::vector<std::string> field_captions();

// --- components -----------------------------------------------------------------

// The ten items "Tech Level 1" to "Tech Level 10" offered for every component.
std::vector<std::string> tech_level_list();

// The two items of a sub-choice, in list order.
std::vector<std::string> sub_choice_items(SubChoice which);

// Engine for key 1-10, beam weapon and torpedo system for key 0-10; nullptr
// outside.
const ComponentEntry* engine_entry(int key);
const ComponentEntry* beam_entry(int key);
const TorpedoEntry* torpedo_entry(int key);

// Table key of a beam pick: tech level 1 takes the sub-choice item (1 Laser
// gives key 0, 2 X-Ray Laser key 1); tech level n from 2 to 10 gives key n.
int beam_key(int tech_level, int sub_item);

// Table key of a torpedo pick: tech level 3 takes the sub-choice item (1 Gamma
// Bombs gives key 0, 2 Mark 2 Photon key 3); any other tech level n gives n.
int torpedo_key(int tech_level, int sub_item);

}  // namespace orbitry::calc

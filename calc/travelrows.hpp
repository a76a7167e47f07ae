// The XY Distance calculator's results window as rows: one trip's times and
// distance in the rows and number forms the window shows them.
#pragma once

#include <array>

#include "resultrows.hpp"

namespace orbitry::calc {

// The answers of one trip: the two points, the warp and the speed factor
// (2 with gravitonic accelerators, else 1).
struct TravelCase {
    float start_x = 0;
    float start_y = 0;
    float end_x = 0;
    float end_y = 0;
    float warp = 0;
    float speed = 1;
};

// The window's figures, in field order: the times at warp 1 to 9 follow
// time_at_warp_1.
namespace travel_field {
enum : int { theory_time, actual_time, distance, time_at_warp_1 };
}  // namespace travel_field

inline constexpr std::array<FieldSpec, 12> kTravelFields = {{
    {"theory_time", PlainKind::single},
    {"actual_time", PlainKind::single},
    {"distance", PlainKind::whole},
    {"time_at_warp_1", PlainKind::single},
    {"time_at_warp_2", PlainKind::single},
    {"time_at_warp_3", PlainKind::single},
    {"time_at_warp_4", PlainKind::single},
    {"time_at_warp_5", PlainKind::single},
    {"time_at_warp_6", PlainKind::single},
    {"time_at_warp_7", PlainKind::single},
    {"time_at_warp_8", PlainKind::single},
    {"time_at_warp_9", PlainKind::single},
}};

// The rows of the "Distances & Times" window from its first row, without
// the empty row and "Press any key to continue..." that close it. rows must
// have been made with kTravelFields.
void travel_rows(const TravelCase& trip, ResultRows& rows);

}  // namespace orbitry::calc

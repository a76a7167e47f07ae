// The travel results: the time at the chosen warp in theory and in whole
// units, the distance, and the time at every warp from 1 to 9.
#include "travelrows.hpp"

#include <cstdint>

#include "travelrules.hpp"

namespace orbitry::calc {

void travel_rows(const TravelCase& c, ResultRows& rows) {
    namespace f = travel_field;
    const Trip trip = plan_trip(c.start_x, c.start_y, c.end_x, c.end_y, c.warp, c.speed);
    rows.clear();
    rows.row();
    rows.text("Time Needed (in Theory)=");
    rows.number(f::theory_time, trip.theory_time);
    rows.row();
    rows.text("Time Needed (Actually)=");
    rows.number(f::actual_time, trip.actual_time);
    rows.row();
    rows.text("Distance Travelled =");
    rows.whole(f::distance, trip.rounded_distance);
    rows.empty_row();
    for (std::int16_t w = 1; w <= 9; ++w) {
        rows.row();
        rows.text("At Warp");
        rows.integer(w);
        rows.text(", The Time Needed is =");
        rows.number(f::time_at_warp_1 + w - 1, warp_time(trip.distance, w, c.speed));
    }
}

}  // namespace orbitry::calc

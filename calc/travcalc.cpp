// TRAVCALC: the XY Distance Calculator. Asks two map points, the warp and
// whether the ship has gravitonic accelerators, and shows the distance, the
// travel time at that warp and at every warp from 1 to 9.
#include "travcalc.hpp"

#include <string>

#include "calcform.hpp"
#include "travelrows.hpp"
#include "travelrules.hpp"

namespace orbitry::calc {

namespace {

using kit::Colour;

constexpr int kFieldBlanks = 12;

float ask_coordinate(kit::Console& con, int row, const char* prompt, int answer_col) {
    return ask_number(con, row, 20, prompt, answer_col, kFieldBlanks, coordinate_in_range,
                      coordinate_fits);
}

void show_results(kit::Console& con, const TravelCase& trip) {
    con.set_colours(Colour::cyan, Colour::blue);
    con.cls();
    con.set_colours(Colour::black, Colour::bright_white);
    open_result_window(con, {6, 5, 20, 65}, "Distances & Times");
    ResultRows rows(kTravelFields);
    travel_rows(trip, rows);
    const int after = print_result_rows(con, rows, 6);
    con.locate(after + 1, 5);
    con.print("Press any key to continue...");
}

}  // namespace

void TRAVCALC(kit::Console& con) {
    kit::Answer answer = kit::Answer::no;  // the closing question's last answer
    do {
        open_input_screen(con, "Orbitry Travel Calc. v3.0 BY ZARQUELL", 10, "Distance INFO ...");
        const float start_x = ask_coordinate(con, 5, "Starting Planet X Cord. =", 45);
        const float start_y = ask_coordinate(con, 6, "Starting Planet Y Cord. =", 45);
        const float end_x = ask_coordinate(con, 7, "Ending Planet X Cord. =", 43);
        const float end_y = ask_coordinate(con, 8, "Ending Planet Y Cord. =", 43);
        const float distance = trip_distance(start_x, start_y, end_x, end_y);
        // The same point is no trip: nothing is divided by the warp, so every
        // warp up to 9 fits, 0 among them.
        const bool same_point = start_x == end_x && start_y == end_y;
        const float warp = ask_number(
            con, 9, 20, "Warp Speed Desired =", 40, kFieldBlanks,
            [same_point](float w) { return warp_in_range(w, same_point); },
            [same_point, distance](float w) { return same_point || warp_fits(w, distance); });

        // Asked once, taken as it comes: only exactly "y" or "Y" counts.
        con.locate(10, 20);
        const std::string accelerators =
            con.input_string("Do you have Gravitonic Accelerators? (y/n) ", false, kit::Takes::yes_no);
        const float speed = speed_factor(accelerators);

        show_results(con, TravelCase{start_x, start_y, end_x, end_y, warp, speed});
    } while (check_another(con, "Check Another Distance ?", answer));
    leave_calculator(con);
}

}  // namespace orbitry::calc

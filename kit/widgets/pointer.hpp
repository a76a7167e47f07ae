// The mouse pointer as a list or dialog uses it for one call: cell
// coordinates, pending presses, and shows and hides kept in step with the
// driver's visibility counter.
#pragma once

#include "console.hpp"

namespace orbitry::kit {

class Pointer {
public:
    // Initialises the mouse: pointer hidden, no presses pending.
    explicit Pointer(Console& con);

    bool present() const { return present_; }

    // The driver is called only when the pointer's state changes, so a
    // second hide in a row costs the visibility counter nothing and every
    // show finds the counter one below visible.
    void show();
    void hide();

    // Moves the pointer onto the cell (row, col).
    void move_to(int row, int col);
    // The cell under the pointer.
    void cell(int& row, int& col);
    // Presses of both buttons since the last reading (which resets them).
    int presses();
    // Reads the press counts until none are left.
    void discard_presses();

private:
    Console& con_;
    bool present_ = false;
    bool shown_ = false;
};

// The three tones of a key or click that leads nowhere.
void error_tones(Console& con);

}  // namespace orbitry::kit

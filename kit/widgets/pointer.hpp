// The mouse pointer as a list or dialog uses it for one call, in cells:
// where it is, the presses pending, and shows and hides kept in step with
// the mouse state's visibility.
#pragma once

#include "console.hpp"

namespace orbitry::kit {

class Pointer {
public:
    // Resets the mouse: pointer hidden, no presses pending.
    explicit Pointer(Console& con);

    bool present() const { return present_; }

    // The mouse state changes only when the pointer's does, so a second
    // hide in a row costs the visibility nothing and every show finds it
    // one below shown.
    void show();
    void hide();

    // Moves the pointer onto the cell (row, col).
    void move_to(int row, int col);
    // The cell under the pointer.
    void cell(int& row, int& col) const;
    // Presses of both buttons since the last reading (which resets them).
    int presses();
    // Reads the press counts until none are left.
    void discard_presses();

private:
    MouseState& mouse_;
    bool present_ = false;
    bool shown_ = false;
};

// The three tones of a key or click that leads nowhere.
void error_tones(Console& con);

}  // namespace orbitry::kit

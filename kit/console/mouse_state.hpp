// The mouse as the program knows it, in cells: kept from the device's mouse
// reports in one place (follow, which the console calls for each of them).
// The mouse services (mouse.hpp) are its face in the driver's units; the
// lists and dialogs read it in cells.
#pragma once

#include "device.hpp"

namespace orbitry::kit {

class MouseState {
public:
    // The visibility at which the pointer counts as shown.
    static constexpr int kShown = 0;

    // Presses since they were last taken, per button.
    struct Presses {
        int left = 0;
        int right = 0;
    };

    // The reset of every list and dialog: the mouse is present when the
    // device has a pointing device, and then the pointer is hidden, on the
    // middle cell (row 13, column 41), with no presses pending. Without one
    // nothing else changes. Returns whether it is present.
    bool reset(bool device_has_mouse);
    bool present() const { return present_; }

    // A mouse report: the pointer is on its cell (kept on the screen), and
    // a press is counted for its button.
    void follow(const MouseReport& report);

    // Each hide lowers the visibility, each show raises it again up to
    // kShown; the pointer counts as shown only there. No device draws a
    // pointer of its own from it (each shows the system's pointer): it is
    // the record that lists and dialogs hide the pointer around every
    // repaint and show it while they wait. Only with a mouse.
    void show();
    void hide();
    int visibility() const { return visibility_; }

    // The cell under the pointer, and a move of the pointer onto a cell
    // (kept on the screen; only with a mouse).
    int row() const { return row_; }
    int col() const { return col_; }
    void move_to(int row, int col);

    // The presses since the last take, which clears them.
    Presses take_presses();

private:
    bool present_ = false;
    int visibility_ = kShown - 1;
    int row_ = 1, col_ = 1;
    Presses presses_;
};

}  // namespace orbitry::kit

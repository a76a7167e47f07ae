// The page's pointer in cells: canvas pixels to a row and column, motion
// reported only when the cell changes, the left and right buttons.
#pragma once

#include <optional>

#include "device.hpp"

namespace orbitry::devices::web {

using namespace kit;

class PageMouse {
public:
    // The pointer moved to (x, y) on a canvas shown w x h pixels large: a
    // report when it entered another cell, nothing within the same cell.
    std::optional<MouseReport> moved(double x, double y, double w, double h);

    // A button went down at (x, y): DOM button 0 is left, 2 is right; the
    // middle button and others give nothing.
    std::optional<MouseReport> pressed(int button, double x, double y, double w, double h);

private:
    std::optional<MouseReport> at(double x, double y, double w, double h) const;
    int row_ = 0, col_ = 0;  // the cell last reported; 0 before the first
};

}  // namespace orbitry::devices::web

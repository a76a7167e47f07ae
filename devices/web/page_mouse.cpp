// Canvas pixels to cells, and the dedup of motion within one cell.
#include "page_mouse.hpp"

#include <algorithm>
#include <cmath>

#include "screen.hpp"

namespace orbitry::devices::web {

using namespace kit;

std::optional<MouseReport> PageMouse::at(double x, double y, double w, double h) const {
    if (!(w > 0) || !(h > 0) || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    // Points on the far edge belong to the last cell; points outside to the nearest.
    const auto cell = [](double v, double size, int cells) {
        const double scaled = std::floor(v * cells / size);
        return static_cast<int>(std::clamp(scaled, 0.0, static_cast<double>(cells - 1))) + 1;
    };
    return MouseReport{cell(y, h, kRows), cell(x, w, kCols), MouseButton::none};
}

std::optional<MouseReport> PageMouse::moved(double x, double y, double w, double h) {
    auto report = at(x, y, w, h);
    if (!report || (report->row == row_ && report->col == col_)) return std::nullopt;
    row_ = report->row;
    col_ = report->col;
    return report;
}

std::optional<MouseReport> PageMouse::pressed(int button, double x, double y, double w, double h) {
    if (button != 0 && button != 2) return std::nullopt;
    auto report = at(x, y, w, h);
    if (!report) return std::nullopt;
    row_ = report->row;
    col_ = report->col;
    report->pressed = button == 0 ? MouseButton::left : MouseButton::right;
    return report;
}

}  // namespace orbitry::devices::web

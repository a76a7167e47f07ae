// An 80 x 25 cell screen as an SVG picture in the VGA text palette: for the
// pictures of each screen in docs/ and the test that keeps them current.
#pragma once

#include <string>
#include <string_view>

#include "screen.hpp"

namespace orbitry::screens {

// Pixels of one character cell in the picture.
inline constexpr int kCellWidth = 10;
inline constexpr int kCellHeight = 20;

// The RGB colour ("#RRGGBB") of palette entry 0 to 15.
std::string_view vga_colour(int index);

// The screen as a complete SVG document titled title: each cell's background
// as a rectangle, its character in the foreground colour, the box-drawing
// characters drawn as lines so that frames join whatever the font, and the
// cursor as an underline when it is shown. Only whole numbers are written,
// so the same screen always gives the same bytes. Blinking cells are drawn
// in their visible phase.
std::string screen_svg(const kit::Screen& screen, std::string_view title);

}  // namespace orbitry::screens

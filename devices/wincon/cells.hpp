// The cell screen as console cells: code page 437 glyphs as Unicode, the
// attribute without its blink bit (the console would read it as a bright
// background), and blinking done by the device in two phases.
#pragma once

#include <string>
#include <vector>

#include "screen.hpp"
#include "console_api.hpp"

namespace orbitry::devices::wincon {

using namespace kit;

// The console cell of one screen cell. In the off phase of the blink a
// blinking cell shows only its background.
ConsoleCell console_cell(const Cell& cell, bool blink_on);

// A width x height window's cells (width >= 80, height >= 25): the screen at
// the top left, blanks in light grey on black around it.
std::vector<ConsoleCell> frame_cells(const Screen& screen, int width, int height, bool blink_on);

// A width x height window's cells showing the notice for a window too small
// for the screen: the notice every edition shows, in its place, in light
// grey on black.
std::vector<ConsoleCell> notice_cells(int width, int height);

}  // namespace orbitry::devices::wincon

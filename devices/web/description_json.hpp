// The description of the screen as the page reads it: one JSON text, handed
// to the page with every frame whose description changed.
#pragma once

#include <string>

#include "description.hpp"

namespace orbitry::devices::web {

// The description as one JSON object (texts in UTF-8, code page 437
// characters as their glyphs; rectangles as top, left, bottom, right, rows
// and columns from 1):
//   {"windows":[{"frame":R,"shadowed":R,"title":"...","lines":["...",...]},...],
//                                                             bottom one first
//    "active":{...the last window...} or null,
//    "focus":{"kind":"none"|"item"|"answer"|"prompt", "place":R, "text":"...",
//             "position":P,"count":N            (item and answer)
//             "takes":"number"|"text"|"yes_no","room":K,"typed":"..."   (prompt)},
//    "status":"...",
//    "heard":["refused"|"result_opened"|"asked_again",...],
//    "said":["Redo from start",...]}
// where R is {"top":..,"left":..,"bottom":..,"right":..}.
std::string description_json(const kit::Description& description);

}  // namespace orbitry::devices::web

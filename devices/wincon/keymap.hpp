// Console key records turned into keys in the PC convention: by virtual key
// first (the console gives Esc, the arrows and the function keys no
// character), then by the character typed.
#pragma once

#include <optional>
#include <string>

#include "console_api.hpp"

namespace orbitry::devices::wincon {

// The key a record types, or nothing (releases, lone modifiers, characters
// without a code page 437 glyph). Ctrl+C and Ctrl+Break are not keys: see
// is_interrupt. A record's repeat count is not applied here.
std::optional<std::string> map_key(const KeyRecord& key);

// Whether the record is Ctrl+C or Ctrl+Break arriving as a key (as it does
// while the console does not process them itself): the user asks to stop.
bool is_interrupt(const KeyRecord& key);

}  // namespace orbitry::devices::wincon

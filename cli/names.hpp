// Names as people type them: the same name whatever its case and whether
// its words are joined by dashes, underscores or nothing, and the nearest
// of a few names to one mistyped.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbitry::cli {

// name in lower case without its dashes, underscores and blanks:
// "Base_Beam-Tech" is "basebeamtech".
std::string folded(std::string_view name);

// The fewest single-letter insertions, deletions or changes from a to b.
std::size_t edit_distance(std::string_view a, std::string_view b);

// Of names, the one nearest word, folded, when it is near enough to be a
// slip of the keyboard (one letter in a short name, two in a long one).
std::optional<std::string_view> nearest(std::string_view word, std::span<const std::string_view> names);

}  // namespace orbitry::cli

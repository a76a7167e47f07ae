// QUESTION: the yes/no question box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console.hpp"
#include "position.hpp"
#include "texts.hpp"

namespace orbitry::kit {

// The answer to a question; the numbers are QUESTION's answer values.
enum class Answer { cancelled = -1, no = 0, yes = 1 };

// Ask lines (one a row) in the brown dialog titled "Q  U  E  S  T  I  O  N"
// with "No" and "Yes", placed at where. first: Answer::no highlights "No"
// first, any other answer "Yes". Returns the answer, or Answer::cancelled
// after Esc or a click outside the box.
Answer ask_question(Console& con, const TextList& lines, const Placement& where, Answer first);

// The procedure over ask_question: lines[0..last_line], position as QUERY's
// (a row-and-column text rewritten). answer: in, 0 highlights "No"; out, 1
// Yes, 0 No, -1 cancelled.
void QUESTION(Console& con, std::int16_t& last_line, const std::vector<std::string>& lines,
              std::string& position, std::int16_t& answer);

}  // namespace orbitry::kit

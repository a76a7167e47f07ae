// QUESTION: a yes/no question in the brown choice dialog.
#include "question.hpp"

#include "query.hpp"

namespace orbitry::kit {

void QUESTION(Console& con, std::int16_t& last_line, const std::vector<std::string>& lines,
              std::string& position, std::int16_t& answer) {
    // Set afresh for every call: the dialog hands back padded texts.
    std::string title = "Q  U  E  S  T  I  O  N";
    std::string no = "No";
    const std::string no_keys = "Nn";
    std::string yes = "Yes";
    const std::string yes_keys = "Yy";
    std::int16_t scheme = 0;
    QUERY(con, last_line, lines, position, title, no, no_keys, yes, yes_keys, scheme, answer);
}

}  // namespace orbitry::kit

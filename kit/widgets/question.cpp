// QUESTION: a yes/no question in the brown choice dialog.
#include "question.hpp"

#include <utility>

#include "query.hpp"

namespace orbitry::kit {

namespace {

// The question box's texts, padded afresh for every question.
DialogTexts question_texts(const TextList& lines) {
    return dialog_texts(lines, "Q  U  E  S  T  I  O  N", "No", "Yes");
}

Answer ask(Console& con, const TextList& lines, DialogTexts texts, const Placement& where,
           Answer first) {
    const Dialog dialog{lines, std::move(texts), "Nn", "Yy", Scheme::brown, where};
    const Choice taken = choose(con, dialog, first == Answer::no ? Choice::first : Choice::second);
    // "No" is the first button and "Yes" the second, so the numbers carry over.
    return static_cast<Answer>(taken);
}

}  // namespace

Answer ask_question(Console& con, const TextList& lines, const Placement& where, Answer first) {
    return ask(con, lines, question_texts(lines), where, first);
}

void QUESTION(Console& con, std::int16_t& last_line, const std::vector<std::string>& lines,
              std::string& position, std::int16_t& answer) {
    const TextList shown(lines, last_line + 1);
    DialogTexts texts = question_texts(shown);
    const Placement where = read_placement(position, "01", texts.width);
    const Answer first = answer == 0 ? Answer::no : Answer::yes;
    answer = static_cast<std::int16_t>(ask(con, shown, std::move(texts), where, first));
}

}  // namespace orbitry::kit

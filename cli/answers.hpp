// What the command line makes of the values given for a calculator's
// questions: numbers read by the rules of the screen's prompted input, list
// choices by item number or text, and the refusal that names what is wrong.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbitry::cli {

// What an option's answer is: how the command line and a sheet read it and
// what completes it.
enum class Takes {
    number,  // a number typed at the screen's prompt
    point,   // X,Y: two numbers
    choice,  // an item of a list, by number or text (list: `orbitry list` names it)
    yes_no,  // a question's answer: a switch on the command line, y/yes/... in a sheet
    // The options beside a case's fields:
    word,    // one of the words in list, written "a|b|c"
    file,    // a file's name, or - for standard input
    names,   // names separated by commas
    flag,    // a switch
    url,     // a web address, http:// or https://
};

// One field of a calculator's case: --name on the command line, name in a
// sheet's header. Its usage, its refusals, the manual and the completion
// all read it from here.
struct Option {
    std::string_view name;
    std::string_view value;  // what its value is, for the usage ("R"); empty for a switch
    std::string_view help;   // what it answers, for the usage; "{}" stands for the range
    bool required = false;   // every case needs it (others only some, or none)
    Takes takes = Takes::number;
    std::string_view range = {};  // the screen's limits, as a refusal names them
    std::string_view list = {};   // for a choice: the list that offers its items
};

// The usage's text of what an option answers: its help with the range in place.
std::string option_help(const Option& o);

// The answers of one case, one for each option of its calculator, empty
// where the option was not given. A switch given on the command line is the
// answer "y".
using Answers = std::span<const std::optional<std::string_view>>;

// Why a case was refused: the option whose answer was refused, and either
// what is wrong with it (starting with the value as given) or, for an
// answer that is missing, why it is needed (possibly nothing).
struct Refusal {
    int option = -1;
    bool missing = false;
    std::string message;
};

// The answers of one case as the screens take them, in the order they ask
// for them: each option read, with its value as typed at the prompt (a
// number in its plain digits, a list's item by its number, a yes or no as y
// or n; the two numbers of X,Y joined by a comma). Only what the screens
// ask is read, so an answer a case does not use is not here.
struct CaseRecord {
    struct Answer {
        int option = -1;
        std::string typed;
    };
    std::vector<Answer> answers;
};

// Reads the answers of one case; the first refusal is kept and every later
// read fails. Each answer read is added to record, where one is given.
class CaseReader {
public:
    explicit CaseReader(Answers answers, CaseRecord* record = nullptr) : answers_(answers), record_(record) {}

    bool given(int option) const;
    std::string_view text(int option) const;

    // A number answered at a prompt: read by prompted input's rules (blanks,
    // sign, exponent with E or D, type letters, &H and &O; an empty answer is
    // 0). Refused as prompted input refuses it ("Redo from start",
    // "Overflow"), and when missing, with why as the reason.
    bool number(int option, float& value, std::string_view why = {});
    // As number, for a part of an answer (the X of "X,Y"), named part.
    bool number_part(int option, std::string_view part, std::string_view text, float& value);
    // A yes or no: y, yes, true, 1 or n, no, false, 0 in any case, blanks
    // around it dropped; anything else refused.
    bool yes_no(int option, bool& yes);
    // A choice from items, the list's items in order: its item number (from
    // 1) or its text, in any case; blanks around it are dropped. list (and
    // what follows it, after) names the `orbitry list` that shows them.
    bool choice(int option, std::span<const std::string_view> items, std::string_view list, int& item,
                std::string_view why = {}, std::string_view after = {});

    // Refusals that the calculators' own checks make; each returns false.
    bool refuse(int option, std::string message);
    bool missing(int option, std::string_view why);
    // The value, or the part, that the checks refuse, quoted for a message.
    static std::string quoted(std::string_view text);

    const std::optional<Refusal>& refusal() const { return refusal_; }

private:
    void note(int option, std::string typed, bool joined = false);
    [[gnu::noinline]] bool refuse_number(int option, std::string_view part, std::string_view text, bool overflow);

    Answers answers_;
    CaseRecord* record_;
    std::optional<Refusal> refusal_;
};

// The phrase a refusal for an answer past a screen's range ends in, and the
// one for an answer that would take a figure past single precision.
std::string out_of_range(std::string_view what, std::string_view range);
std::string too_large_for_figures(std::string_view what);

}  // namespace orbitry::cli

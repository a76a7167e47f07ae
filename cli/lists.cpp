// The lists by name: the Starship Builder's races, a race's hulls, the tech
// levels and the two "Which One" lists, the Tax calculator's governments
// and native races.
#include "lists.hpp"

#include <array>
#include <optional>
#include <vector>

#include "catalogue.hpp"
#include "taxrules.hpp"
#include "answers.hpp"

namespace orbitry::cli {

namespace {

// The order here is the order list_names() hands out. A name added here also needs its own branch
// in list_lines, because the last branch there takes every name the others leave and would print
// the native races for it.
constexpr std::array<std::string_view, 7> kListNames = {
    "races", "hulls", "tech-levels", "beam-choices", "torpedo-choices", "governments", "native-races"};

// Counts from 1 in the items' own order, one line each, so a first item "Abc" gives "1 Abc".
// Appends to out and leaves what it already holds.
template <class Items>
void numbered(std::string& out, const Items& items) {
    int n = 1;
    for (const auto& item : items) {
        out.append(std::to_string(n++)).push_back(' ');
        out.append(item).push_back('\n');
    }
}

}  // namespace

std::span<const std::string_view> list_names() { return kListNames; }

bool list_lines(std::string_view what, std::span<const std::string_view> rest, std::string& out,
                std::string& why) {
    bool known = false;
    for (std::string_view name : kListNames) known = known || name == what;
    if (!known) {
        why = "no list " + CaseReader::quoted(what) + " (races, hulls RACE, tech-levels, beam-choices, "
              "torpedo-choices, governments, native-races)";
        return false;
    }
    // Only "hulls" takes a word after it. Checking the count here is what makes reading rest[0]
    // further down valid.
    const std::size_t wanted = what == "hulls" ? 1 : 0;
    if (rest.size() != wanted) {
        why = wanted == 1 ? "list hulls needs a race (orbitry list races)"
                          : "list " + std::string(what) + " takes nothing after it";
        return false;
    }
    if (what == "races") {
        numbered(out, calc::race_names());
    } else if (what == "hulls") {
        // The race as the ship calculator takes it: its item or its text.
        const std::vector<std::string> races = calc::race_names();
        // These views point into the strings of races, so races has to stay alive, unchanged,
        // until the choice is made.
        const std::vector<std::string_view> items(races.begin(), races.end());
        const std::optional<std::string_view> answer = rest[0];
        CaseReader reader(std::span(&answer, 1));
        int race = 0;
        // On a refusal the reader's own message becomes the reason and out has not been touched.
        if (!reader.choice(0, items, "orbitry list races", race)) {
            why = reader.refusal()->message;
            return false;
        }
        numbered(out, calc::hull_names(race));
    } else if (what == "tech-levels") {
        numbered(out, calc::tech_level_list());
    } else if (what == "beam-choices") {
        numbered(out, calc::sub_choice_items(calc::SubChoice::beam));
    } else if (what == "torpedo-choices") {
        numbered(out, calc::sub_choice_items(calc::SubChoice::torpedo));
    } else if (what == "governments") {
        numbered(out, calc::kGovernments);
    } else {
        // Only "native-races" gets here, since an unknown name was turned away at the top.
        numbered(out, calc::kRaces);
    }
    return true;
}

}  // namespace orbitry::cli

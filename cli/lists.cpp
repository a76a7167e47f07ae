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
#include "csv.hpp"

namespace orbitry::cli {

namespace {

// The order here is the order list_names() hands out. A name added here also needs its own branch
// in list_lines, because the last branch there takes every name the others leave and would print
// the native races for it.
constexpr std::array<std::string_view, 7> kListNames = {
    "races", "hulls", "tech-levels", "beam-choices", "torpedo-choices", "governments", "native-races"};

// "N text" lines, or the same as CSV (item,text) or JSON objects.
template <class Items>
void numbered(std::string& out, const Items& items, Format format) {
    if (format == Format::csv) out.append("item,text\n");
    int n = 1;
    for (const auto& item : items) {
        const std::string number = std::to_string(n++);
        if (format == Format::text) {
            out.append(number).append(" ").append(item).push_back('\n');
        } else if (format == Format::csv) {
            out.append(number).push_back(',');
            append_csv_field(out, item);
            out.push_back('\n');
        } else {
            // The lists' texts are plain ASCII letters, blanks and dashes.
            out.append("{\"item\": ").append(number).append(", \"text\": \"").append(item).append("\"}\n");
        }
    }
}

}  // namespace

std::span<const std::string_view> list_names() { return kListNames; }

bool list_lines(std::string_view what, std::span<const std::string_view> rest, Format format,
                std::string& out, std::string& why) {
    bool known = false;
    for (std::string_view name : kListNames) known = known || name == what;
    if (!known) {
        why = "no list " + CaseReader::quoted(what) + " (races, hulls RACE, tech-levels, beam-choices, "
              "torpedo-choices, governments, native-races)";
        return false;
    }
    const std::size_t wanted = what == "hulls" ? 1 : 0;
    if (rest.size() < wanted) {
        why = "list hulls needs a race (orbitry list races)";
        return false;
    }
    if (rest.size() > wanted) {
        why = "list " + std::string(what) + (wanted == 1 ? " takes one race: " : " takes nothing after it: ") +
              CaseReader::quoted(rest[wanted]) + " is one too many";
        return false;
    }
    if (what == "races") {
        numbered(out, calc::race_names(), format);
    } else if (what == "hulls") {
        // The race as the ship calculator takes it: its item or its text.
        const std::vector<std::string> races = calc::race_names();
        const std::vector<std::string_view> items(races.begin(), races.end());
        const std::optional<std::string_view> answer = rest[0];
        CaseReader reader(std::span(&answer, 1));
        int race = 0;
        if (!reader.choice(0, items, "races", race)) {
            why = reader.refusal()->message;
            return false;
        }
        numbered(out, calc::hull_names(race), format);
    } else if (what == "tech-levels") {
        numbered(out, calc::tech_level_list(), format);
    } else if (what == "beam-choices") {
        numbered(out, calc::sub_choice_items(calc::SubChoice::beam), format);
    } else if (what == "torpedo-choices") {
        numbered(out, calc::sub_choice_items(calc::SubChoice::torpedo), format);
    } else if (what == "governments") {
        numbered(out, calc::kGovernments, format);
    } else {
        numbered(out, calc::kRaces, format);
    }
    return true;
}

}  // namespace orbitry::cli

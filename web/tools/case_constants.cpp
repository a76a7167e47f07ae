// Prints web/page/cases.js: what the page needs to read a case from a link
// (orbitry CALC ... --link URL) and play it through the screens: each
// calculator's main-menu item and fields from the command line's
// declaration, in the order the screens ask for them, each with what it
// takes, its list's item count and the limits of the calculator's own
// rules; each race's hulls with whether they carry beams and tubes; the
// tech levels that open a sub-choice. Read from the program at build time,
// so that the page holds no copy of its own.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calculators.hpp"
#include "catalogue.hpp"
#include "defenserules.hpp"
#include "lists.hpp"
#include "mainmenu.hpp"
#include "taxrules.hpp"
#include "travelrules.hpp"

namespace {

namespace cli = orbitry::cli;
namespace calc = orbitry::calc;

constexpr float kNone = std::numeric_limits<float>::infinity();

// The limits a field's rule sets on a typed number: lowest and highest taken.
struct Limits {
    std::string_view field;
    float low;
    float high;
};

struct Menu {
    std::string_view calculator;
    int item;
    std::vector<Limits> limits;
};

const std::vector<Menu> kMenus = {
    {"distance", orbitry::shell::kTravelItem,
     {{"from", calc::kLowestCoordinate, calc::kHighestCoordinate},
      {"to", calc::kLowestCoordinate, calc::kHighestCoordinate},
      {"warp", -kNone, calc::kHighestWarp}}},
    {"tax", orbitry::shell::kTaxItem,
     {{"rate", calc::kLowestTaxRate, calc::kHighestTaxRate}, {"natives", -kNone, kNone},
      {"colonists", -kNone, kNone}}},
    {"defense", orbitry::shell::kDefenseItem,
     {{"outposts", calc::kLowestDefenseAnswer, kNone},
      {"base-defenses", calc::kLowestDefenseAnswer, kNone},
      {"base-beam-tech", calc::kLowestDefenseAnswer, calc::kMaxBeamTech},
      {"base-fighters", calc::kLowestDefenseAnswer, calc::kMostBaseFighters}}},
    {"ship", orbitry::shell::kShipItem, {{"torpedoes", -kNone, kNone}}},
};

const char* takes_name(cli::Takes t) {
    switch (t) {
        case cli::Takes::number: return "number";
        case cli::Takes::point: return "point";
        case cli::Takes::choice: return "choice";
        case cli::Takes::yes_no: return "yes_no";
        default: return nullptr;
    }
}

// The number of items `orbitry list which [race]` shows.
int items_of(std::string_view which, std::string_view race = {}) {
    std::string lines, why;
    std::vector<std::string_view> rest;
    if (!race.empty()) rest.push_back(race);
    if (!cli::list_lines(which, rest, cli::Format::text, lines, why)) return 0;
    int n = 0;
    for (char c : lines) n += c == '\n';
    return n;
}

std::string number(float v) {
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // The fewest digits that read back as the same single-precision value.
    char buf[64];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

int fail(const char* what, std::string_view name) {
    std::fprintf(stderr, "case_constants: %s: %.*s\n", what, static_cast<int>(name.size()), name.data());
    return 1;
}

}  // namespace

int main() {
    std::printf("// What the page reads a case's link by, printed from the program's command\n"
                "// line and rules by web/tools/case_constants.cpp at build time.\n");
    // One short name for the many freezes, which the minifier shortens again.
    std::printf("const frozen = Object.freeze;\n");
    std::printf("export const CALCULATORS = frozen({\n");
    for (const cli::Calculator& c : cli::calculators()) {
        const Menu* menu = nullptr;
        for (const Menu& m : kMenus) {
            if (m.calculator == c.name) menu = &m;
        }
        if (menu == nullptr) return fail("no menu item", c.name);
        std::printf("  '%.*s': frozen({ item: %d, fields: frozen([\n", static_cast<int>(c.name.size()),
                    c.name.data(), menu->item);
        for (const cli::Option& o : c.options) {
            const char* takes = takes_name(o.takes);
            if (takes == nullptr) return fail("a field that takes no answer", o.name);
            std::printf("    frozen({ name: '%.*s', takes: '%s', required: %s", static_cast<int>(o.name.size()),
                        o.name.data(), takes, o.required ? "true" : "false");
            if (o.takes == cli::Takes::choice) {
                std::printf(", list: '%.*s'", static_cast<int>(o.list.size()), o.list.data());
                if (o.list != "hulls") std::printf(", items: %d", items_of(o.list));
            } else if (o.takes != cli::Takes::yes_no) {
                const Limits* limits = nullptr;
                for (const Limits& l : menu->limits) {
                    if (l.field == o.name) limits = &l;
                }
                if (limits == nullptr) return fail("a number without its limits", o.name);
                std::printf(", low: %s, high: %s", number(limits->low).c_str(), number(limits->high).c_str());
            }
            std::printf(" }),\n");
        }
        std::printf("  ]) }),\n");
    }
    std::printf("});\n");
    // Each race's hulls in list order: 1 when it carries beams, 2 when it has
    // tubes, 3 for both, 0 for neither.
    std::printf("export const HULLS = frozen([\n");
    const int races = items_of("races");
    for (int r = 1; r <= races; ++r) {
        std::printf("  '");
        for (int h = 0; h < calc::hull_count(r); ++h) {
            const calc::HullRow* row = calc::hull_row(calc::first_row(r) + h);
            const int flags = (row->value(calc::field::beams) != 0 ? 1 : 0) + (row->value(calc::field::tubes) != 0 ? 2 : 0);
            std::printf("%d", flags);
        }
        std::printf("',\n");
    }
    std::printf("]);\n");
    std::printf("export const BEAM_SUB_CHOICE_TECH = %d;\n", calc::kBeamSubChoiceTech);
    std::printf("export const TORPEDO_SUB_CHOICE_TECH = %d;\n", calc::kTorpedoSubChoiceTech);
    return 0;
}

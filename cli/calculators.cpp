// The calculators' cases: each answer read and checked with the rules the
// screen uses (calc/*rules), in the order the screen asks, then the result
// rows from the function the screen prints them with (calc/*rows).
#include "calculators.hpp"

#include <array>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "defenserows.hpp"
#include "defenserules.hpp"
#include "shiprows.hpp"
#include "shiprules.hpp"
#include "taxrows.hpp"
#include "taxrules.hpp"
#include "travelrows.hpp"
#include "travelrules.hpp"

namespace orbitry::cli {

namespace {

// Four functions of one shape, one per calculator, turn a case's answers into result rows, and a
// constant table at the end pairs them with their names, options and fields for lookup. Each wraps
// the answers in its own CaseReader, fills a case struct and returns at the first refusal, before
// rows has been touched; an empty optional means the rows were written. Later checks lean on
// values read earlier, so the order of the reads matters. The views made for list choices borrow
// their text, so the strings must outlive the call that uses them.
std::vector<std::string_view> views(const std::vector<std::string>& items) {
    return {items.begin(), items.end()};
}


// --- distance ---------------------------------------------------------------

enum { kFrom, kTo, kWarp, kAccelerators };
// The entries stand in the enum's order because the same constants index this table and the
// answers. The range is only text for the help and the refusals; the limits are enforced in
// calc/travelrules, so a changed limit has to be changed in both places.
constexpr std::array<Option, 4> kDistanceOptions = {{
    {"from", "X,Y", "the starting planet, each coordinate {}", true, Takes::point, "at most 3500"},
    {"to", "X,Y", "the ending planet, each coordinate {}", true, Takes::point, "at most 3500"},
    {"warp", "W", "the warp speed wanted, {}", true, Takes::number,
     "at most 9, and not 0 between two different points"},
    {"accelerators", "", "the ship has gravitonic accelerators (the answer y)", false, Takes::yes_no},
}};

// A coordinate: refused past what fits, then past 3500, as the prompt does.
bool coordinate(CaseReader& r, int option, std::string_view part, std::string_view text, float& v) {
    // number_part records the value before the checks below run, so the record of a refused case
    // can hold the refused coordinate.
    if (!r.number_part(option, part, text, v)) return false;
    // The two checks guard opposite ends: -2e19 lies below the lowest coordinate that fits and is
    // refused as an overflow, while 4000 fits but gives X "4000" is out of range (at most 3500).
    const bool fits = calc::coordinate_fits(v);
    if (fits && calc::coordinate_in_range(v)) return true;
    const std::string what = std::string(part).append(" ").append(CaseReader::quoted(text));
    return r.refuse(option, fits ? out_of_range(what, kDistanceOptions[static_cast<std::size_t>(option)].range)
                                 : too_large_for_figures(what));
}

// "X,Y": the two coordinates the screen asks one after the other.
bool point(CaseReader& r, int option, float& x, float& y) {
    // text() gives an empty view for an option that was not given, so without this test a missing
    // point would be refused as not being X,Y.
    if (!r.given(option)) return r.missing(option, {});
    const std::string_view text = r.text(option);
    // The one comma, looked for byte by byte: a point is a few of them.
    std::size_t comma = std::string_view::npos;
    std::size_t commas = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',') continue;
        // The count goes on past the first comma, whose place is kept, so "1,2,3" ends with 2 and
        // is refused below.
        if (commas++ == 0) comma = i;
    }
    // With no comma, npos + 1 would wrap to 0 and the whole text would be read as both X and Y.
    // "5," passes and hands the number reader an empty Y.
    if (commas != 1) return r.refuse(option, CaseReader::quoted(text).append(" is not X,Y"));
    // The part names do more than label messages: number_part joins a part named "Y" to the entry
    // before it, so 10,20 is recorded as one answer. X must therefore be read first.
    return coordinate(r, option, "X", text.substr(0, comma), x) &&
           coordinate(r, option, "Y", text.substr(comma + 1), y);
}

// Both points come before the warp because the warp's checks need the distance and whether there
// is a trip at all.
std::optional<Refusal> distance(Answers answers, calc::ResultRows& rows, CaseRecord* record) {
    CaseReader r(answers, record);
    calc::TravelCase c;
    if (!point(r, kFrom, c.start_x, c.start_y) || !point(r, kTo, c.end_x, c.end_y)) return r.refusal();
    if (!r.number(kWarp, c.warp)) return r.refusal();
    // The stored floats are compared, not the texts, so 5 and 5.0 make the same point.
    const bool same_point = c.start_x == c.end_x && c.start_y == c.end_y;
    const float distance = calc::trip_distance(c.start_x, c.start_y, c.end_x, c.end_y);
    // warp_fits lets 0 and warps above 9 through, leaving them to the range check below. A warp of
    // 1e-30 is stopped here, since its square comes out 0 in single precision.
    if (!same_point && !calc::warp_fits(c.warp, distance)) {
        // refuse() only stores the message and returns false, so the stored refusal is returned
        // separately.
        r.refuse(kWarp, too_large_for_figures(CaseReader::quoted(r.text(kWarp))));
        return r.refusal();
    }
    if (!calc::warp_in_range(c.warp, same_point)) {
        r.refuse(kWarp, out_of_range(CaseReader::quoted(r.text(kWarp)), kDistanceOptions[kWarp].range));
        return r.refusal();
    }
    // Without this answer c.speed keeps its default of 1.
    if (r.given(kAccelerators)) {
        bool yes = false;
        if (!r.yes_no(kAccelerators, yes)) return r.refusal();
        // yes_no also takes words such as "true", but speed_factor knows only y and Y, so the
        // result is turned back into a letter. From (0,0) to (30,40) at warp 5, a factor of 2
        // gives 50 / (25 x 2) = 1 unit of time.
        c.speed = calc::speed_factor(yes ? "y" : "n");
    }
    calc::travel_rows(c, rows);
    return std::nullopt;
}

// --- tax --------------------------------------------------------------------

enum { kRate, kNatives, kColonists, kGovernment, kNativeRace };
// The race's index is kNativeRace because kRace is already an enumerator of the ship's unscoped
// enum in this namespace.
constexpr std::array<Option, 5> kTaxOptions = {{
    {"rate", "R", "the tax rate imposed, {}", true, Takes::number, "0 to 101"},
    {"natives", "N", "the native population on the planet", true},
    {"colonists", "C", "the colonists on the planet", true},
    {"government", "G", "their government: item or text (list governments)", true, Takes::choice, {},
     "governments"},
    {"race", "R", "their race: item or text (list native-races)", true, Takes::choice, {},
     "native-races"},
}};

std::optional<Refusal> tax(Answers answers, calc::ResultRows& rows, CaseRecord* record) {
    CaseReader r(answers, record);
    calc::TaxCase p;
    if (!r.number(kRate, p.rate)) return r.refusal();
    if (!calc::tax_rate_in_range(p.rate)) {
        r.refuse(kRate, out_of_range(CaseReader::quoted(r.text(kRate)), kTaxOptions[kRate].range));
        return r.refusal();
    }
    if (!r.number(kNatives, p.natives)) return r.refusal();
    // Colonists are passed as 0 so that a failure can be blamed on the natives alone. Government
    // and race are not known yet, so the check covers all their combinations: natives of 1e38 at
    // rate 50 overflow in the first product.
    if (!calc::tax_figures_fit(p.rate, p.natives, 0.0f)) {
        r.refuse(kNatives, too_large_for_figures(CaseReader::quoted(r.text(kNatives))));
        return r.refusal();
    }
    if (!r.number(kColonists, p.colonists)) return r.refusal();
    // The natives have already passed with 0 colonists, so a failure here comes from the
    // colonists.
    if (!calc::tax_figures_fit(p.rate, p.natives, p.colonists)) {
        r.refuse(kColonists, too_large_for_figures(CaseReader::quoted(r.text(kColonists))));
        return r.refusal();
    }
    // choice() yields positions from 1, the numbering the tax rules expect: "Fuedal" or "Feudal"
    // gives 5, hence a government factor of 5 x 0.2 = 1.
    if (!r.choice(kGovernment, calc::kGovernments, kTaxOptions[kGovernment].list, p.government) ||
        !r.choice(kNativeRace, calc::kRaces, kTaxOptions[kNativeRace].list, p.race))
        return r.refusal();
    calc::tax_rows(p, rows);
    return std::nullopt;
}

// --- defense ----------------------------------------------------------------

enum { kOutposts, kBaseDefenses, kBaseBeamTech, kBaseFighters };
constexpr std::array<Option, 4> kDefenseOptions = {{
    {"outposts", "N", "the defensive outposts on the planet, {}", true, Takes::number, "0 or more"},
    {"base-defenses", "N", "the starbase's defences, {} (0: none)", true, Takes::number, "0 or more"},
    {"base-beam-tech", "T", "the starbase's beam tech, {} (0 if not given)", false, Takes::number,
     "0 to 10"},
    {"base-fighters", "F", "the fighters on the starbase, {} (0 if not given)", false, Takes::number,
     "0 to 60"},
}};

// An optional starbase answer: 0 when not given, else refused outside its range.
bool base_answer(CaseReader& r, int option, bool (*in_range)(float), float& v) {
    // v is left as the caller set it, so the default comes from DefenseCase.
    if (!r.given(option)) return true;
    if (!r.number(option, v)) return false;
    const std::string_view range = kDefenseOptions[static_cast<std::size_t>(option)].range;
    if (!in_range(v)) return r.refuse(option, out_of_range(CaseReader::quoted(r.text(option)), range));
    return true;
}

std::optional<Refusal> defense(Answers answers, calc::ResultRows& rows, CaseRecord* record) {
    CaseReader r(answers, record);
    calc::DefenseCase p;
    if (!r.number(kOutposts, p.outposts)) return r.refusal();
    if (!calc::outposts_in_range(p.outposts)) {
        r.refuse(kOutposts, out_of_range(CaseReader::quoted(r.text(kOutposts)), kDefenseOptions[kOutposts].range));
        return r.refusal();
    }
    if (!r.number(kBaseDefenses, p.base_defenses)) return r.refusal();
    // The outposts take part in this check and must be read first. A value failing both this and
    // the range check is reported as too large.
    if (!calc::base_defenses_fit(p.outposts, p.base_defenses)) {
        r.refuse(kBaseDefenses, too_large_for_figures(CaseReader::quoted(r.text(kBaseDefenses))));
        return r.refusal();
    }
    if (!calc::base_defenses_in_range(p.base_defenses)) {
        r.refuse(kBaseDefenses,
                 out_of_range(CaseReader::quoted(r.text(kBaseDefenses)), kDefenseOptions[kBaseDefenses].range));
        return r.refusal();
    }
    // Without a starbase the screen asks nothing more.
    if (p.base_defenses != 0.0f &&
        (!base_answer(r, kBaseBeamTech, calc::base_beam_tech_in_range, p.base_beam_tech) ||
         !base_answer(r, kBaseFighters, calc::base_fighters_in_range, p.base_fighters)))
        return r.refusal();
    // With base defenses of 0, a beam tech or fighter count that was given is neither checked nor
    // recorded, so even a beam tech of 99 does not stop the case here.
    calc::defense_rows(p, rows);
    return std::nullopt;
}

// --- ship -------------------------------------------------------------------

enum { kRace, kHull, kEngineTech, kBeamTech, kBeamChoice, kTorpedoTech, kTorpedoChoice, kTorpedoes };
// Options that depend on the hull or on a tech level are not marked required; ship() and
// component_key() ask for them when the case needs them and say why.
constexpr std::array<Option, 8> kShipOptions = {{
    {"race", "R", "the race: item or text (orbitry list races)", true, Takes::choice, {}, "races"},
    {"hull", "H", "a hull of the race: item or text (orbitry list hulls R)", true, Takes::choice, {},
     "hulls"},
    {"engine-tech", "T", "the engines' tech level, {}", true, Takes::choice, "1 to 10", "tech-levels"},
    {"beam-tech", "T", "beam weapons' tech level, for a hull that has them", false, Takes::choice,
     "1 to 10", "tech-levels"},
    {"beam-choice", "C", "at beam tech 1: item or text (list beam-choices)", false, Takes::choice, {},
     "beam-choices"},
    {"torpedo-tech", "T", "launchers' tech level, for a hull with tubes", false, Takes::choice,
     "1 to 10", "tech-levels"},
    {"torpedo-choice", "C", "at torpedo tech 3: item or text (list torpedo-choices)", false,
     Takes::choice, {}, "torpedo-choices"},
    {"torpedoes", "N", "build N torpedoes (the answer y, then N)"},
}};

// A component's table key: its tech level and, at the level that opens the
// "Which One" list, the item taken there.
bool component_key(CaseReader& r, int tech_option, int choice_option, int sub_choice_tech,
                   calc::SubChoice sub_choice, std::string_view why, int (*key_of)(int, int), int& key) {
    const std::vector<std::string> levels = calc::tech_level_list();
    int tech = 0;
    if (!r.choice(tech_option, views(levels), kShipOptions[static_cast<std::size_t>(tech_option)].list, tech,
                  why))
        return false;
    int sub_item = 0;
    // At other levels sub_item stays 0, and a choice given for the list is ignored.
    if (tech == sub_choice_tech) {
        const std::vector<std::string> items = calc::sub_choice_items(sub_choice);
        const std::string because = "at tech level " + std::to_string(sub_choice_tech);
        const std::string_view list = kShipOptions[static_cast<std::size_t>(choice_option)].list;
        if (!r.choice(choice_option, views(items), list, sub_item, because)) return false;
    }
    key = key_of(tech, sub_item);
    return true;
}

std::optional<Refusal> ship(Answers answers, calc::ResultRows& rows, CaseRecord* record) {
    CaseReader r(answers, record);
    int race = 0;
    // Temporaries made here last until the condition ends, and choice() keeps only the item number
    // and a copied message, so no view outlives its text.
    if (!r.choice(kRace, views(calc::race_names()), kShipOptions[kRace].list, race)) return r.refusal();
    int hull_item = 0;
    // This completes the hint in a hull refusal: for race 3 it reads "orbitry list hulls 3".
    const std::string race_number = std::to_string(race);
    if (!r.choice(kHull, views(calc::hull_names(race)), kShipOptions[kHull].list, hull_item, {}, race_number))
        return r.refusal();
    calc::ShipCase s;
    // Items count from 1 and item 1 is the race's first row, so item 3 lies two rows further on.
    s.hull = calc::hull_row(calc::first_row(race) + hull_item - 1);
    int engine = 0;
    const std::vector<std::string> levels = calc::tech_level_list();
    if (!r.choice(kEngineTech, views(levels), kShipOptions[kEngineTech].list, engine))
        return r.refusal();
    s.engine = calc::engine_entry(engine);

    // For a hull without beams, s.beam keeps its initial state and beam options are ignored.
    if (s.hull->value(calc::field::beams) != 0) {
        int key = 0;
        if (!component_key(r, kBeamTech, kBeamChoice, calc::kBeamSubChoiceTech, calc::SubChoice::beam,
                           "the hull carries beam weapons",
                           calc::beam_key, key))
            return r.refusal();
        s.beam = calc::beam_entry(key);
    }
    if (s.hull->value(calc::field::tubes) != 0) {
        int key = 0;
        if (!component_key(r, kTorpedoTech, kTorpedoChoice, calc::kTorpedoSubChoiceTech,
                           calc::SubChoice::torpedo, "the hull has torpedo tubes", calc::torpedo_key, key))
            return r.refusal();
        s.torpedo = calc::torpedo_entry(key);
        if (r.given(kTorpedoes)) {
            if (!r.number(kTorpedoes, s.torpedo_count)) return r.refusal();
            // The price needs hull, engine, beam and torpedo settled, which is why the count is
            // read last.
            const calc::ShipPrice price = calc::price_ship(*s.hull, *s.engine, s.beam, s.torpedo);
            if (!calc::torpedo_count_fits(price, s.torpedo_count)) {
                r.refuse(kTorpedoes, too_large_for_figures(CaseReader::quoted(r.text(kTorpedoes))));
                return r.refusal();
            }
            // Set because the option was given, whatever the count.
            s.torpedoes_built = true;
        }
    }
    calc::ship_rows(s, rows);
    return std::nullopt;
}

const std::array<Calculator, 4> kCalculators = {{
    {"distance", "the XY Distance Calculator", kDistanceOptions, calc::kTravelFields, distance},
    {"tax", "the Planetary Tax Utility", kTaxOptions, calc::kTaxFields, tax},
    {"defense", "the Planetary Defense Utility", kDefenseOptions, calc::kDefenseFields, defense},
    {"ship", "the Starship Builder Utility", kShipOptions, calc::kShipFields, ship},
}};

}  // namespace

// Names must match exactly, case included. The result points into the static table, so it stays
// valid and is not the caller's to free; an unknown name gives null.
const Calculator* find_calculator(std::string_view name) {
    for (const Calculator& c : kCalculators) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

std::span<const Calculator> calculators() { return kCalculators; }

}  // namespace orbitry::cli

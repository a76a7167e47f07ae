// The ship results: the cost in megacredits and minerals, one row for each
// of the hull's fields 1 to 10 (with the engine, beam and torpedo names
// beside their counts), and the torpedo batch.
#include "shiprows.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "shiprules.hpp"

namespace orbitry::calc {

namespace {

// The figure each of the hull's fields 1 to 10 is shown as.
constexpr int kHullFigures[] = {ship_field::hull,  ship_field::tech_level, ship_field::engines,
                                ship_field::fuel,  ship_field::crew,       ship_field::mass,
                                ship_field::cargo, ship_field::beams,      ship_field::tubes,
                                ship_field::bays};

// A component's name after its count: two blanks, then the name, or
// nothing for a component the hull does not carry.
void component(ResultRows& rows, int figure, const auto* entry) {
    rows.text("  ");
    if (entry != nullptr) rows.shown_text(figure, entry->name);
}

}  // namespace

void ship_rows(const ShipCase& s, ResultRows& rows) {
    namespace f = ship_field;
    const ShipPrice price = price_ship(*s.hull, *s.engine, s.beam, s.torpedo);
    const std::vector<std::string> captions = field_captions();
    rows.clear();
    rows.row();
    rows.text("Cost of Ship is             =");
    rows.number(f::mc, price.mc);
    rows.text("MC.");
    rows.row();
    rows.text("Amount of Tritanium Needed  =");
    rows.number(f::tritanium, price.tritanium);
    rows.row();
    rows.text("Amount of Duranium Needed   =");
    rows.number(f::duranium, price.duranium);
    rows.row();
    rows.text("Amount of Molybodium Needed =");
    rows.number(f::molybdenum, price.molybdenum);
    for (int hf = field::name; hf <= field::bays; ++hf) {
        rows.row();
        rows.text(captions[static_cast<std::size_t>(hf - 1)]);
        rows.text(": ");
        rows.shown_text(kHullFigures[hf - 1], s.hull->text(hf), s.hull->value(hf));
        if (hf == field::engines) component(rows, f::engine, s.engine);
        if (hf == field::beams) component(rows, f::beam, s.beam);
        if (hf == field::tubes) component(rows, f::torpedo, s.torpedo);
    }
    if (s.torpedoes_built) {
        rows.row();
        rows.number(f::torpedoes, s.torpedo_count);
        rows.text("torpedo(s) were built at a cost of ");
        rows.number(f::torpedo_cost, torpedo_cost(price, s.torpedo_count));
        rows.text(" MC.");
    } else {
        rows.empty_row();
    }
}

}  // namespace orbitry::calc

// The Planetary Tax calculator's results window as rows: one planet's
// figures in the rows and number forms the window shows them.
#pragma once

#include <array>

#include "resultrows.hpp"

namespace orbitry::calc {

// The answers of one planet: the tax rate, the two populations as typed and
// the government and native race as list items 1-9.
struct TaxCase {
    float rate = 0;
    float natives = 0;
    float colonists = 0;
    int government = 1;
    int race = 1;
};

// The window's figures, in field order.
namespace tax_field {
enum : int {
    natives, race, colonists, government, rate, maximum_tax, collected, colonists_needed,
    spare_colonists, tax_at_5, tax_at_7, tax_at_10, supplies
};
}  // namespace tax_field

inline constexpr std::array<FieldSpec, 13> kTaxFields = {{
    {"natives", PlainKind::single},
    {"race", PlainKind::name},
    {"colonists", PlainKind::single},
    {"government", PlainKind::name},
    {"rate", PlainKind::single},
    {"maximum_tax", PlainKind::whole},
    {"collected", PlainKind::whole},
    {"colonists_needed", PlainKind::whole},
    {"spare_colonists", PlainKind::single},
    {"tax_at_5", PlainKind::whole},
    {"tax_at_7", PlainKind::whole},
    {"tax_at_10", PlainKind::whole},
    {"supplies", PlainKind::whole},
}};

// The rows of the "Planet Results" window from its first row, without the
// empty row and "Press any key to continue..." that close it. rows must have
// been made with kTaxFields.
void tax_rows(const TaxCase& planet, ResultRows& rows);

}  // namespace orbitry::calc

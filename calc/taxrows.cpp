// The tax results: the planet's populations, government and rate, the
// maximum tax, the colonist comparison, the fixed-rate taxes and the
// Bovinoid supplies, each row as the window prints it.
#include "taxrows.hpp"

#include <cstddef>

#include "taxrules.hpp"

namespace orbitry::calc {

// Works out one planet's taxes with a single planet_tax call and lays the result out as rows,
// replacing what rows held before. Labels go in as plain text and each figure goes in under its
// tax_field index, so the order of the calls is the order of the window. The shortage, surplus and
// supplies rows appear only when planet_tax set their flag, so a reader of the rows must allow for
// figures that are absent.
void tax_rows(const TaxCase& p, ResultRows& rows) {
    namespace f = tax_field;
    const TaxResult t = planet_tax(p.rate, p.natives, p.colonists, p.government, p.race);
    rows.clear();
    rows.row();
    rows.text(" The Planet Has The Following :");
    rows.row();
    rows.mask(f::natives, "###,###,###", p.natives);
    rows.text(" ");
    // Items count from 1 and the table from 0, so race 2 reads kRaces[1], "Bovinoid". The caller
    // must have limited both items to 1-9, since neither index is checked here.
    rows.shown_text(f::race, kRaces[static_cast<std::size_t>(p.race - 1)]);
    rows.text(" Natives.");
    rows.row();
    rows.mask(f::colonists, "###,###,###", p.colonists);
    rows.text(" Colonists.");
    rows.row();
    rows.text("The Goverment is ");
    rows.shown_text(f::government, kGovernments[static_cast<std::size_t>(p.government - 1)]);
    rows.row();
    rows.text("Max amount of tax collected @ %");
    rows.number(f::rate, p.rate);
    rows.text("is = ");
    rows.whole(f::maximum_tax, t.maximum_tax);
    // With a maximum tax of 100 and 5000 colonists of a race with factor 1, 50 is collected and
    // 5000 more colonists are needed.
    if (t.colonists_short) {
        rows.row();
        rows.text("Amount collected now is =");
        rows.whole(f::collected, t.collected);
        rows.text("due to the Number of Colonists");
        rows.row(20);
        rows.text("You Need");
        rows.mask(f::colonists_needed, "#,###,###", t.colonists_needed);
        rows.text(" more Colonists.");
    }
    // With the same maximum of 100 and 12000 colonists, (120 - 100) x 100 gives 2000 extra. The
    // surplus is measured before the race factor, so Amorphous natives can show one although their
    // tax is 0.
    if (t.surplus) {
        rows.row();
        rows.text("You Have ");
        rows.mask(f::spare_colonists, "#,###,###", t.spare_colonists);
        rows.text(" extra Colonists.");
    }
    rows.row();
    rows.text("Max Tax Collected at %5  is=");
    rows.whole(f::tax_at_5, t.tax_at_5);
    rows.row();
    rows.text("Max Tax Collected at %7  is=");
    rows.whole(f::tax_at_7, t.tax_at_7);
    rows.row();
    rows.text("Max Tax Collected at %10 is=");
    rows.whole(f::tax_at_10, t.tax_at_10);
    // Supplies are capped by the natives: 50000 of them allow 5, so 300 colonists give 3 and 900
    // give 5.
    if (t.bovinoid) {
        rows.row();
        rows.text("Extra Supplies Every turn=");
        rows.whole(f::supplies, t.supplies);
    }
}

}  // namespace orbitry::calc

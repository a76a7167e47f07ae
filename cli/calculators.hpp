// The four calculators as the command line offers them: each one's options,
// which mirror its screen's questions and lists, the figures it writes, and
// the reading of one case into its result rows, with the screen's checks in
// the screen's order.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "resultrows.hpp"
#include "answers.hpp"

namespace orbitry::cli {

struct Calculator {
    std::string_view name;      // the subcommand
    std::string_view title;     // the screen's utility, for the usage
    std::span<const Option> options;
    std::span<const calc::FieldSpec> fields;
    // Reads a case from its answers into rows, adding each answer the
    // screens ask for to record where one is given; the refusal when a
    // screen would refuse an answer, or one is missing.
    std::optional<Refusal> (*compute)(Answers answers, calc::ResultRows& rows, CaseRecord* record);
};

// The calculator a subcommand names, or nullptr.
const Calculator* find_calculator(std::string_view name);

// Every calculator, in the order --help lists them.
std::span<const Calculator> calculators();

}  // namespace orbitry::cli

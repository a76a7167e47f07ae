// A case as a link: the web page's address with the case in its fragment,
// "URL#CALC?name=value&...", each answer as the screens take it, in the
// order they ask for it. The page plays such a case through its screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "answers.hpp"
#include "calculators.hpp"

namespace orbitry::cli {

// Why url cannot carry a case (not http:// or https://, or it holds a
// fragment already), or nothing when it can.
std::optional<std::string> link_refusal(std::string_view url);

// url with the case record holds in its fragment: the calculator's name,
// then each answer as name=value, joined by &; a value's characters other
// than letters, digits and - . _ ~ , written as %XX.
std::string case_link(std::string_view url, const Calculator& c, const CaseRecord& record);

}  // namespace orbitry::cli

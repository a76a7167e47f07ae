// Answers read as the screens read them: kit's prompted-input rules for
// numbers and texts, the lists' items by number or text.
#include "answers.hpp"

#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

#include "format.hpp"
#include "inputline.hpp"

namespace orbitry::cli {

namespace {

// Turns the text given for an option into a number, a string or a list item, or records why it
// cannot. The CaseReader functions that read a value return false at once when a refusal is
// already held, so callers can chain them with && or || and fetch the first refusal at the end.
// They write their output only on success, which leaves the caller's default in place otherwise.
// Numbers and strings are parsed by kit, while list choices are matched here.
constexpr std::size_t kQuotedMost = 40;  // longer values are cut in messages

// The result is a view into the same characters, so it lives no longer than the text passed in; a
// text of blanks alone comes out empty.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because tolower is undefined for a negative char, which bytes from
        // 0x80 up are where char is signed.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The words the screens' lists misspell, and their right spelling, which
// the command line takes as well.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kRespelt = {{
    {"Fuedal", "Feudal"},
    {"Facist", "Fascist"},
    {"Fedaration", "Federation"},
    {"Confedration", "Confederation"},
}};

// Whether text names item, as the list spells it or with its word spelt right.
bool names_item(std::string_view text, std::string_view item) {
    if (same_text(text, item)) return true;
    for (const auto& [wrong, right] : kRespelt) {
        const std::size_t at = item.find(wrong);
        if (at == std::string_view::npos) continue;
        std::string respelt(item);
        respelt.replace(at, wrong.size(), right);
        if (same_text(text, respelt)) return true;
    }
    return false;
}

}  // namespace

std::string option_help(const Option& o) {
    std::string help(o.help);
    if (const std::size_t at = help.find("{}"); at != std::string::npos) help.replace(at, 2, o.range);
    return help;
}

bool CaseReader::given(int option) const {
    // option is used directly as an index, so it must be a position in the calculator's option
    // table.
    return answers_[static_cast<std::size_t>(option)].has_value();
}

std::string_view CaseReader::text(int option) const {
    const auto& a = answers_[static_cast<std::size_t>(option)];
    // An option not given reads like one given as empty; only given() tells them apart.
    return a ? *a : std::string_view{};
}

bool CaseReader::refuse(int option, std::string message) {
    // A later refusal does not replace the first, and the result is false either way, so that a
    // check can end in return refuse(...).
    if (!refusal_) refusal_ = Refusal{option, false, std::move(message)};
    return false;
}

bool CaseReader::missing(int option, std::string_view why) {
    if (!refusal_) refusal_ = Refusal{option, true, std::string(why)};
    return false;
}

std::string CaseReader::quoted(std::string_view text) {
    std::string q = "\"";
    for (std::size_t i = 0; i < text.size() && i < kQuotedMost; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Control characters become '?' so that a value with a line break in it cannot split the
        // message.
        q.push_back(c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c));
    }
    if (text.size() > kQuotedMost) q.append("...");
    q.push_back('"');
    return q;
}

std::string out_of_range(std::string_view what, std::string_view range) {
    return std::string(what).append(" is out of range (").append(range).append(")");
}

std::string too_large_for_figures(std::string_view what) {
    return std::string(what).append(" makes a figure too large (Overflow)");
}

void CaseReader::note(int option, std::string typed, bool joined) {
    if (joined && !record_->answers.empty() && record_->answers.back().option == option) {
        record_->answers.back().typed.append(",").append(typed);
        return;
    }
    record_->answers.push_back({option, std::move(typed)});
}

bool CaseReader::number_part(int option, std::string_view part, std::string_view text, float& value) {
    if (refusal_) return false;
    // A sheet's commonest cell, one to seven digits not led by a zero, is the
    // whole number it spells, exactly, as prompted input reads it: taken
    // here without the reader's call.
    if (!text.empty() && text.size() <= 7 && text[0] != '0') {
        std::uint32_t n = 0;
        std::size_t i = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            n = n * 10 + static_cast<std::uint32_t>(text[i++] - '0');
        if (i == text.size()) {
            value = static_cast<float>(n);
            // Below 2^24, the digits are the value's plain text as they stand.
            if (record_) note(option, std::string(text), part == "Y");
            return true;
        }
    }
    const kit::NumberLine line = kit::parse_number_line(text);
    if (line.verdict == kit::LineVerdict::ok) {
        value = line.value;
        if (record_) {
            std::string typed;
            append_plain(typed, calc::PlainKind::single, value);
            // The prompt reads an exponent's sign as optional: "1e30", not "1e+30".
            if (const std::size_t plus = typed.find('+'); plus != std::string::npos) typed.erase(plus, 1);
            note(option, std::move(typed), part == "Y");
        }
        return true;
    }
    return refuse_number(option, part, text, line.verdict == kit::LineVerdict::overflow);
}

// Kept apart from number_part, which reads every number of a sheet: the
// message is made only for a number refused.
bool CaseReader::refuse_number(int option, std::string_view part, std::string_view text, bool overflow) {
    std::string what = part.empty() ? quoted(text) : std::string(part).append(" ").append(quoted(text));
    return refuse(option, what.append(overflow ? " is too large (Overflow)" : " is not a number"));
}

bool CaseReader::number(int option, float& value, std::string_view why) {
    if (refusal_) return false;
    if (!given(option)) return missing(option, why);
    return number_part(option, {}, text(option), value);
}

bool CaseReader::yes_no(int option, bool& yes) {
    if (refusal_) return false;
    const std::string_view t = trimmed(text(option));
    // The commonest cells, one letter, at once.
    const auto answered = [&](bool y) {
        yes = y;
        if (record_) note(option, y ? "y" : "n");
        return true;
    };
    if (t.size() == 1 && (t[0] == 'y' || t[0] == 'Y' || t[0] == '1')) return answered(true);
    if (t.size() == 1 && (t[0] == 'n' || t[0] == 'N' || t[0] == '0')) return answered(false);
    for (std::string_view word : {"y", "yes", "true", "1"}) {
        if (same_text(t, word)) return answered(true);
    }
    for (std::string_view word : {"n", "no", "false", "0"}) {
        if (same_text(t, word)) return answered(false);
    }
    return refuse(option, quoted(text(option)).append(" is not yes or no (y, yes, true, 1; n, no, false, 0)"));
}

bool CaseReader::choice(int option, std::span<const std::string_view> items,
                        std::string_view list, int& item, std::string_view why, std::string_view after) {
    if (refusal_) return false;
    if (!given(option)) return missing(option, why);
    const std::string_view given_text = trimmed(text(option));
    const bool digits = !given_text.empty() && given_text.size() <= 4 &&
                        given_text.find_first_not_of("0123456789") == std::string_view::npos;
    if (digits) {
        int n = 0;
        for (char c : given_text) n = n * 10 + (c - '0');
        if (n >= 1 && static_cast<std::size_t>(n) <= items.size()) {
            item = n;
            if (record_) note(option, std::to_string(item));
            return true;
        }
    } else {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (names_item(given_text, items[i])) {
                item = static_cast<int>(i) + 1;
                if (record_) note(option, std::to_string(item));
                return true;
            }
        }
    }
    return refuse(option, quoted(text(option))
                              .append(" is not in the list (orbitry list ")
                              .append(list)
                              .append(after.empty() ? "" : " ")
                              .append(after)
                              .append(")"));
}

}  // namespace orbitry::cli

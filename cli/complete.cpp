// Completion: the line split as the shell splits it (quotes and backslashes
// undone), the options given so far, and the words that may follow: the
// subcommands, a calculator's options not yet given and not refused by
// those given, a choice's items in any case.
#include "complete.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "calculators.hpp"
#include "lists.hpp"
#include "run.hpp"

namespace orbitry::cli {

namespace {

// The words of line as the shell reads them; the last is the one being
// typed (empty after a blank).
std::vector<std::string> shell_words(std::string_view line) {
    // Starts with one empty word, so back() is valid from the first character on. "orbitry tax "
    // with its trailing blank gives "orbitry", "tax" and an empty word, the one about to be typed.
    std::vector<std::string> words(1);
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside single quotes a backslash is an ordinary character. A quote still open at the end
        // of the line is no error: the word is taken as far as it goes.
        if (quote == '\'') {
            if (c == '\'') quote = 0;
            else words.back().push_back(c);
        } else if (quote == '"') {
            // In double quotes a backslash escapes just the four characters listed; before another
            // one it stays in the word.
            if (c == '"') quote = 0;
            else if (c == '\\' && i + 1 < line.size() && std::string_view("$`\"\\").find(line[i + 1]) != std::string_view::npos)
                words.back().push_back(line[++i]);
            else words.back().push_back(c);
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\' && i + 1 < line.size()) {
            words.back().push_back(line[++i]);
        } else if (c == ' ' || c == '\t') {
            // A run of blanks starts a single new word, because the word begun by the first blank
            // is still empty at the second.
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back().push_back(c);
        }
    }
    return words;
}

bool starts_with_folded(std::string_view text, std::string_view start) {
    if (start.size() > text.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        // The casts matter for bytes above 127: std::tolower is undefined for a negative char
        // other than EOF.
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
            return false;
    }
    return true;
}

// Gathers the candidates that begin with the typed text, one to a line. It holds a view of that
// text, so the string behind it must outlive the object.
class Completion {
public:
    explicit Completion(std::string_view typed) : typed_(typed) {}
    void offer(std::string_view word) {
        if (starts_with_folded(word, typed_)) out_.append(word).push_back('\n');
    }
    void offer_words(std::string_view words, char separator) {
        for (std::size_t at = 0; at <= words.size();) {
            const std::size_t end = std::min(words.find(separator, at), words.size());
            offer(words.substr(at, end - at));
            at = end + 1;
        }
    }
    // The items of `orbitry list which [race]`, their texts or their numbers.
    void offer_list(std::string_view which, std::optional<std::string_view> race = std::nullopt,
                    bool numbers = false) {
        std::string lines, why;
        std::vector<std::string_view> rest;
        if (race) rest.push_back(*race);
        // When the list cannot be made, for instance because the race is not accepted, nothing is
        // offered and the reason is dropped, as a half-typed line is no place for an error.
        if (!list_lines(which, rest, Format::text, lines, why)) return;
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = lines.find('\n', at);
            const std::string_view line = std::string_view(lines).substr(at, end - at);
            // The number stands before the first blank and the text after it: "4 Some Name" gives
            // "4" or "Some Name". A line with no blank is offered whole either way, since npos + 1
            // is 0.
            const std::size_t blank = line.find(' ');
            offer(numbers ? line.substr(0, blank) : line.substr(blank + 1));
            at = end + 1;
        }
    }
    void files() { files_ = true; }
    // The word being typed is the value after "--option=".
    void retype(std::string_view typed) { typed_ = typed; }
    // The first line tells the reader whether to complete file names or to use the words that
    // follow.
    std::string text() const { return (files_ ? "files\n" : "words\n") + out_; }

private:
    std::string_view typed_;
    std::string out_;
    bool files_ = false;
};

// The option a word names among a calculator's fields and the common ones.
const Option* named(const Calculator& c, std::string_view name) {
    // Looks in the same order as option_index, the calculator's options before the common ones, so
    // completion and parsing agree on what a name means.
    for (const Option& o : c.options) {
        if (o.name == name) return &o;
    }
    for (const Option& o : common_options()) {
        if (o.name == name) return &o;
    }
    return nullptr;
}

void offer_values(Completion& done, const Option& o, std::optional<std::string_view> race) {
    // An option of another kind, such as a switch, matches no branch and gets no suggestions. The
    // race given earlier in the line is passed on for the hulls list alone.
    if (o.takes == Takes::word) done.offer_words(o.list, '|');
    else if (o.takes == Takes::file) done.files();
    // A tech level's items are "Tech Level N": offered by their numbers.
    else if (o.takes == Takes::choice)
        done.offer_list(o.list, o.list == "hulls" ? race : std::nullopt, o.list == "tech-levels");
}

// The options of a calculator, given words before the one being typed.
void complete_calculator(Completion& done, const Calculator& c, std::span<const std::string> before,
                         std::string_view typed) {
    std::vector<std::string_view> given;
    std::optional<std::string_view> race;
    const Option* wants_value = nullptr;
    for (const std::string& w : before) {
        // The word after an option that needs a value is that value, whatever it looks like. A
        // race is remembered here because it narrows the hulls offered later.
        if (wants_value) {
            if (wants_value->name == "race") race = w;
            wants_value = nullptr;
            continue;
        }
        if (w.size() < 3 || w.substr(0, 2) != "--") continue;
        const std::size_t eq = w.find('=');
        // For "--race=x", eq is 6, so 4 characters from position 2 give "race". Without '=', the
        // rest of the word is the name.
        const Option* o = named(c, std::string_view(w).substr(2, eq == std::string::npos ? std::string::npos : eq - 2));
        if (o == nullptr) continue;
        given.push_back(o->name);
        if (eq != std::string::npos && o->name == "race") race = std::string_view(w).substr(eq + 1);
        // A switch has no value text and so does not claim the next word.
        if (eq == std::string::npos && !o->value.empty()) wants_value = o;
    }
    // Still set after the loop only when the last finished word was an option awaiting its value,
    // so the word being typed is that value.
    if (wants_value) return offer_values(done, *wants_value, race);
    if (const std::size_t eq = typed.find('='); typed.substr(0, 2) == "--" && eq != std::string_view::npos) {
        // From here on candidates are compared with the part after '=', and offered without the
        // "--name=" in front. An unknown name offers nothing.
        done.retype(typed.substr(eq + 1));
        if (const Option* o = named(c, typed.substr(2, eq - 2))) offer_values(done, *o, race);
        return;
    }
    auto is_given = [&](std::string_view name) { return std::find(given.begin(), given.end(), name) != given.end(); };
    // These two flags mirror the refusals in read_settings: fields do not go with --input, and
    // sheet options do not go with fields. Change the rules in both places together.
    bool field_given = false;
    for (const Option& o : c.options) field_given = field_given || is_given(o.name);
    const bool sheet = is_given("input");
    for (const Option& o : c.options) {
        if (!sheet && !is_given(o.name)) done.offer("--" + std::string(o.name));
    }
    const std::span<const Option> common = common_options();
    for (std::size_t k = 0; k < common.size(); ++k) {
        // The index k is what only_for_sheets expects, so the position in common_options must be
        // kept. With no field given yet, sheet options are offered even before --input.
        if (is_given(common[k].name) || (field_given && only_for_sheets(static_cast<int>(k)))) continue;
        done.offer("--" + std::string(common[k].name));
    }
    if (before.empty()) done.offer("--help");
}

}  // namespace

bool complete(std::span<const std::string_view> args, ByteSink& out) {
    // The single argument is the complete line typed so far. The caller turns false into exit
    // status 1.
    if (args.size() != 1) return false;
    const std::vector<std::string> words = shell_words(args[0]);
    const std::string typed = words.back();
    Completion done(typed);
    // The first word is the program itself, so two words mean the subcommand is being typed. With
    // just one word, no candidates are offered.
    if (words.size() == 2) {
        for (std::string_view sub : subcommand_names()) done.offer(sub);
        done.offer("--help");
        done.offer("--version");
    } else if (words.size() > 2) {
        const std::string& sub = words[1];
        // Leaves out the program, the subcommand and the word being typed: "orbitry tax --a "
        // splits into 4 words, and before holds the 1 in between. The size test above keeps the
        // subtraction from going below zero.
        const std::span<const std::string> before(words.data() + 2, words.size() - 3);
        if (sub == "help" && before.empty()) {
            for (std::string_view s : subcommand_names()) {
                if (s != "help") done.offer(s);
            }
        } else if (sub == "list") {
            if (!before.empty() && before.back() == "--format") done.offer_words(common_options()[kFormat].list, '|');
            else if (before.empty()) {
                for (std::string_view name : list_names()) done.offer(name);
                done.offer("--format");
                done.offer("--help");
            }
            else if (before.size() == 1 && before[0] == "hulls") done.offer_list("races");
        } else if (const Calculator* c = find_calculator(sub)) {
            complete_calculator(done, *c, before, typed);
        }
    }
    // Written even when nothing matched, so the reader still gets the first line that names the
    // kind.
    return out.write(done.text());
}

}  // namespace orbitry::cli

// One run of a subcommand: its messages, its arguments read against the
// calculator's fields and the options every calculator takes, one case
// answered, a sheet streamed, a list shown.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "answers.hpp"
#include "calculators.hpp"
#include "cli.hpp"
#include "format.hpp"
#include "streams.hpp"

namespace orbitry::cli {

// The options every calculator takes beside its case's fields, in the
// order the usage lists them.
enum Common { kFormat, kInput, kKeepGoing, kQuiet, kDelimiter, kColumns, kValues, kInputEncoding, kCommons };
std::span<const Option> common_options();
// Whether a common option has a meaning only for a sheet (--input).
bool only_for_sheets(int common);

// The usage of a calculator and of `orbitry list`, as --help prints them.
std::string usage_of(const Calculator& c);
std::string list_usage();
// The subcommands, in the order the usage names them.
std::span<const std::string_view> subcommand_names();

// What the arguments of a calculator ask for.
struct Settings {
    std::vector<std::optional<std::string_view>> answers;  // one for each of the case's fields
    std::optional<std::string_view> input;
    Format format = Format::text;
    Layout layout;
    bool keep_going = false;
    bool quiet = false;
    bool latin1 = false;  // the sheet's text is Latin-1, converted to UTF-8
};

class Run {
public:
    Run(std::string_view sub, Streams s) : sub_(sub), s_(s) {}

    // One line on standard error: "orbitry SUB: text".
    void say(std::string_view text);
    // say, with the way to the usage; status 2.
    int usage_error(std::string_view text);
    // Writes text to standard output; 1 and a message when it cannot.
    int print(std::string_view text);
    int write_failed(const OutputBuffer& out);

    int list(std::span<const std::string_view> args);
    int calculator(const Calculator& c, std::span<const std::string_view> args);
    int sheet(const Calculator& c, const Settings& settings);

private:
    // Each returns the status of a refusal, or nothing when all is well.
    std::optional<int> read_arguments(const Calculator& c, std::span<const std::string_view> args,
                                      std::vector<std::optional<std::string_view>>& given);
    std::optional<int> read_settings(const Calculator& c,
                                     const std::vector<std::optional<std::string_view>>& given,
                                     Settings& settings);
    std::optional<int> read_columns(const Calculator& c, std::string_view names, Layout& layout);
    int one_case(const Calculator& c, const Settings& settings);

    std::string_view sub_;
    Streams s_;
};

}  // namespace orbitry::cli

// The texts of --version, --help and a wrong argument.
#include "cmdline.hpp"

#include <string_view>

namespace orbitry::shell {

namespace {

constexpr std::string_view kUsage = "usage: orbitry [--help | --version]\n";

constexpr std::string_view kVersion =
    "orbitry 3.0\n"
    "Copyright (c) 2026 the Orbitry authors; free software under the MIT licence.\n";

// Follows the usage line in --help: what the program is, the keys and where
// the manual is; the edition's lines go between the parts.
constexpr std::string_view kHelpTitle =
    "\n"
    "Orbitry: calculators for players of VGA Planets, on an 80 x 25 text screen\n";
constexpr std::string_view kHelpKeys =
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and the licence and exit\n"
    "\n"
    "Keys: Up, Down, PgUp, PgDn, Home, End and a first letter move in menus and\n"
    "lists; Enter takes, Esc cancels. Numbers are typed and ended with Enter.\n"
    "In a question, Left, Right, N and Y choose and Enter answers. Any key leaves\n";

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv, const kit::EditionHelp& help) {
    if (argc <= 1) return {};
    if (argc == 2) {
        const std::string_view arg = argv[1];
        if (arg == "--version") return {false, std::string(kVersion), {}, 0};
        if (arg == "--help") {
            std::string text(kUsage);
            text.append(kHelpTitle).append(help.start).append(kHelpKeys).append(help.closing);
            return {false, text, {}, 0};
        }
    }
    return {false, {}, std::string(kUsage), 2};
}

}  // namespace orbitry::shell

// The texts of --version, --help and a wrong argument.
#include "cmdline.hpp"

#include <string_view>

namespace orbitry::shell {

namespace {

constexpr std::string_view kUsage = "usage: orbitry [--help | --version]\n";
// The second usage line of --help: the calculators' subcommands.
constexpr std::string_view kCommandsUsage =
    "       orbitry distance|tax|defense|ship|list ... (see below)\n";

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
    "The calculators from the command line, with no screen (COMMAND --help for\n"
    "each one's options):\n"
    "  orbitry distance --from X,Y --to X,Y --warp W [--accelerators]\n"
    "  orbitry tax --rate R --natives N --colonists C --government G --race R\n"
    "  orbitry defense --outposts N --base-defenses N [--base-beam-tech T] ...\n"
    "  orbitry ship --race R --hull H --engine-tech T [--beam-tech T] ...\n"
    "  orbitry list races | hulls RACE | governments | native-races | ...\n"
    "Each prints the result window's rows, or with --format csv or json its\n"
    "figures; --input FILE answers a sheet of cases, one CSV row each.\n"
    "\n"
    "Keys: Up, Down, PgUp, PgDn, Home, End and a first letter move in menus and\n"
    "lists; Enter takes, Esc cancels. Numbers are typed and ended with Enter.\n"
    "In a question, Left, Right, N and Y choose and Enter answers. Any key leaves\n";

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv, const kit::EditionHelp& help) {
    if (argc <= 1) return {};
    const std::string_view first = argv[1];
    const bool version = first == "--version";
    const bool asks_help = first == "--help" || first == "-h" || first == "help";
    if (argc == 2 && version) return {false, std::string(kVersion), {}, 0};
    if (argc == 2 && asks_help) {
        std::string text(kUsage);
        text.append(kCommandsUsage).append(kHelpTitle).append(help.start).append(kHelpKeys).append(help.closing);
        return {false, text, {}, 0};
    }
    // The word refused: the first, or the one after --help or --version.
    return {false, {}, std::string(kUsage), 2, (version || asks_help) ? argv[2] : argv[1]};
}

}  // namespace orbitry::shell

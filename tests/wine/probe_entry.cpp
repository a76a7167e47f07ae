// The end-to-end probe's way onto the device in the Windows build: the
// terminal probe (tests/tools/terminal_probe.cpp) runs through
// run_on_terminal, which here is the run in the console, so one probe
// program serves the end-to-end tests of both editions.
#include "kit/edition.hpp"
#include "kit/terminal/run_terminal.hpp"

namespace orbitry::kit {

int run_on_terminal(const std::function<int(Console&)>& program) { return run_edition(program); }

}  // namespace orbitry::kit

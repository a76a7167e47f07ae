// Runs the program's run three times in the web edition's wasm, under the
// page's own loader (web/loader.js): one that fails with an illegal call
// deep in a procedure, one that fails with another exception, and one that
// ends well, and prints what each run ended with, a line each:
// "STATUS|MESSAGE". The page's failures reach the player only through
// run_program's catch, the one place the web edition catches.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "edition.hpp"
#include "scripted_device.hpp"

namespace {

orbitry::devices::script::ScriptedDevice device;

// A frame between the run and the throw that holds something to destroy.
[[gnu::noinline]] int deep(orbitry::kit::Console& con, int depth) {
    const std::string held(static_cast<std::size_t>(depth) * 10, 'x');
    if (depth > 0) return deep(con, depth - 1) + static_cast<int>(held.size());
    con.locate(0, 0);  // no such row: an illegal function call
    return 0;
}

void report(const orbitry::kit::RunEnd& end) {
    std::printf("%d|%s\n", end.status, end.message.c_str());
}

}  // namespace

int main() {
    using orbitry::kit::Console;
    const auto open = []() -> orbitry::kit::Device& { return device; };
    const auto give_back = [] {};
    report(orbitry::kit::run_program(open, give_back, [](Console& con) { return deep(con, 3); }));
    report(orbitry::kit::run_program(open, give_back, [](Console&) -> int { throw std::length_error("too long"); }));
    report(orbitry::kit::run_program(open, give_back, [](Console&) { return 7; }));
    return 0;
}

// The entry every edition provides: runs the program on that edition's
// device and returns the process's exit status. Exactly one device library
// (the terminal, the web page, the Windows console) defines it, so the
// program's entry names no edition.
#pragma once

#include <functional>

#include "kit/console.hpp"

namespace orbitry::kit {

// Runs program on a Console over this edition's device; the device is
// restored before any message is shown. Returns the exit status:
// the program's own on a normal end, 1 after "Illegal function call" or
// any other failure (the edition says how it reports them).
int run_edition(const std::function<int(Console&)>& program);

}  // namespace orbitry::kit

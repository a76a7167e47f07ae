// The entry every edition provides: runs the program on that edition's
// device and returns the process's exit status. Exactly one device library
// (the terminal, the web page, the Windows console) defines it, so the
// program's entry names no edition.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console.hpp"

namespace orbitry::kit {

// Runs program on a Console over this edition's device; the device is
// restored before any message is shown. Returns the exit status:
// the program's own on a normal end, RunEnded's when the device ended the
// run, 1 after "Illegal function call" or any other failure (the edition
// says how it reports them).
int run_edition(const std::function<int(Console&)>& program);

// The message of a run that a failure ended, shown once the device is
// given back: "Illegal function call", or the failure's own words after
// "orbitry: ". Called only inside a catch block, of the failure caught.
std::string failure_message();

// How one run of the program ended: the exit status, the words to show
// once the device is given back (none after the program's own end or the
// device's), and what ended it when the device did.
struct RunEnd {
    int status = 1;
    std::string message;
    std::optional<RunEnded::Cause> ended_by;
};

// The run every edition makes: open() sets up its device (and may throw),
// program runs on a Console over it, and give_back() (which must do no harm
// when open() never finished) gives the device back however the run ends,
// before anything is said. The program's end gives its status, the
// device's end (RunEnded) its status and cause; a failure gives 1 and
// failure_message().
RunEnd run_program(const std::function<Device&()>& open, const std::function<void()>& give_back,
                   const std::function<int(Console&)>& program);

// The lines of --help that differ between editions, each ending in a line
// end: `start` is the line that says where the main menu starts (it begins
// "in 16 colours."), `closing` runs from the sentence on the mouse to the
// line that says where the manual is. Defined beside run_edition.
struct EditionHelp {
    std::string_view start;
    std::string_view closing;
};
EditionHelp edition_help();

}  // namespace orbitry::kit

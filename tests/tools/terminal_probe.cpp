// A test-only program for the end-to-end tests of the ways a run can end.
// It runs on the edition's device exactly as orbitry does (the terminal, or
// in the Windows build the console), shows "probe ready", waits for one key
// and then ends the way its one argument names:
//   exit     returns status 0
//   illegal  a console call outside its limits ("Illegal function call")
//   throw    an exception of another kind
//   abort    std::abort (SIGABRT)
//   segv     SIGSEGV
// It is built with the tests only and never installed.
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "console.hpp"
#include "edition.hpp"

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "exit";
    return orbitry::kit::run_edition([&mode](orbitry::kit::Console& con) {
        con.set_colours(15, 1);
        con.cls();
        con.print("probe ready", true);
        con.key_wait();
        if (mode == "illegal") con.locate(26, 1);
        if (mode == "throw") throw std::runtime_error("probe failure");
        if (mode == "abort") std::abort();
        if (mode == "segv") std::raise(SIGSEGV);
        return 0;
    });
}

// One visit of a calculator on the scripted device: the scripted answers and
// the console they drive, and the calculator's window rows read back.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "console.hpp"
#include "scripted_device.hpp"
#include "screen_text.hpp"

namespace orbitry::test {

template <void (*Calculator)(kit::Console&)>
struct CalcRun {
    devices::script::ScriptedDevice dev;
    kit::Console con{dev};

    // Typed answers, each followed by Enter.
    CalcRun& typed(std::initializer_list<const char*> lines) {
        for (const char* l : lines) dev.line(l);
        return *this;
    }
    // Run until the script is used up and return the screen as it stands.
    const kit::Screen& run_out() {
        EXPECT_THROW(Calculator(con), kit::RunEnded);
        return con.screen();
    }
};

// A calculator window's row from column 5 to its right edge, column 65,
// trailing blanks removed.
inline std::string line_at(const kit::Screen& s, int row, int from = 5, int to = 65) {
    return row_trimmed(s, row, from, to);
}

}  // namespace orbitry::test

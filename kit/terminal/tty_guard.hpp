// Taking the terminal over and giving it back exactly as it was, on every
// way out: a normal end, an error, a signal that ends or stops the program,
// and as far as possible a crash. The state lives in one place for the whole
// process, because signal handlers must reach it.
#pragma once

#include <csignal>
#include <string>

namespace orbitry::kit::tty {

// Saves the terminal settings of in_fd, installs the signal handlers and an
// atexit hook, then switches to raw mode and writes `enter` to out_fd.
// `leave` is written when the terminal is given back (it must undo `enter`).
// Throws std::runtime_error when the terminal cannot be set up.
void take_over(int in_fd, int out_fd, std::string enter, std::string leave);

// Gives the terminal back: writes `leave` and restores the saved settings.
// Safe to call more than once and from a signal handler.
void give_back() noexcept;

// After a stop and continue: raw mode and `enter` again.
void take_back();

// Whether the terminal is taken over now.
bool active() noexcept;

// Writes all of bytes to the terminal with the signals that end, stop or
// resize the program held off, so no escape sequence is cut in half.
void write_all(const std::string& bytes);

// Flags raised by the handlers and cleared by reading them.
bool take_resized() noexcept;
bool take_resumed() noexcept;

// A descriptor that becomes readable whenever a handler raised a flag, so a
// poll() wait wakes for it; drain_wakeups() empties it.
int wakeup_fd() noexcept;
void drain_wakeups() noexcept;

}  // namespace orbitry::kit::tty

// Taking the terminal over and giving it back exactly as it was, on every
// way out: a normal end, an error, any signal whose default action ends the
// process or stops it, and as far as possible a crash. The state lives in one
// place for the whole process, because signal handlers must reach it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <sys/types.h>

namespace orbitry::devices::posix::tty {

// Saves the terminal settings of in_fd, installs the signal handlers and an
// atexit hook, then switches to raw mode and writes `enter` to out_fd.
// `leave` is written when the terminal is given back (it must undo `enter`).
// Throws std::runtime_error when the terminal cannot be set up, RunEnded (a
// hang-up) when it is gone.
void take_over(int in_fd, int out_fd, std::string enter, std::string leave);

// Gives the terminal back: the output written so far and then `leave`
// (after CAN, which ends a sequence a drop cut short) go to a terminal
// that takes them within kTakenMs; one that does not has the output it has
// not taken dropped, then gets `leave` however long it takes. Then the
// saved settings. Used at the program's end and for a stop. Safe to call
// more than once.
void give_back() noexcept;
inline constexpr int kTakenMs = 250;

// After a stop and continue: raw mode and `enter` again. False when the
// terminal is gone (it answers EIO: a hang-up came meanwhile).
bool take_back();

// Whether the terminal is taken over now.
bool active() noexcept;

// A run that a hang-up ended, the terminal given back: takes SIGHUP's
// default action, so the parent sees the program ended by it. Returns only
// where SIGHUP was ignored when the program started (nohup); the status is
// then 128 + SIGHUP.
void raise_hang_up() noexcept;

// One write(2) of bytes to the terminal. A stop (SIGTSTP, SIGTTIN,
// SIGTTOU) that comes meanwhile cuts a blocked write short and is taken
// once the write has returned; from then until take_back() nothing is
// written (-1, ECANCELED), so the rest of a frame never lands on the
// shell's screen. Ending signals end the program however long the write
// blocks; SIGTTIN and SIGTTOU are never blocked, so that a job in the
// background stops at its write instead of drawing over the shell. Returns
// what write(2) returns, with errno set as it left it.
ssize_t write_some(const char* bytes, std::size_t n) noexcept;

// A frame that began a synchronized update is being written (see
// Tty::set_update_open): giving the terminal back ends the update first.
void set_update_open(bool open) noexcept;

// Flags raised by the handlers and cleared by reading them.
bool take_resized() noexcept;
bool take_resumed() noexcept;

// A descriptor that becomes readable whenever a handler raised a flag, so a
// poll() wait wakes for it; drain_wakeups() empties it.
int wakeup_fd() noexcept;
void drain_wakeups() noexcept;

// The signals handled as ending the program: every catchable signal whose
// default action ends the process, the real-time ones included. Each
// restores the terminal (dropping what it has not taken, and trying for at
// most kEndRestoreMs, so a terminal that stopped reading cannot hold the
// program), then takes its default action: the status is 128 + the signal.
// SIGTSTP, SIGTTIN and SIGTTOU give the terminal back and stop; SIGCONT
// takes it again. A signal ignored when the program started stays ignored.
std::span<const int> ending_signals() noexcept;
inline constexpr int kEndRestoreMs = 60;

}  // namespace orbitry::devices::posix::tty

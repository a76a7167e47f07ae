// The seam under the terminal device: the few things it asks of the system
// (raw mode on and off, reading, writing, waiting for readiness, the window
// size, a clock and the notices the signal handlers raise). The real
// terminal implements it over termios and poll(); tests put a fake under
// the device, so its timing, stalls and resizes run without a terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orbitry::devices::terminal {

// The window's size in cells; 0 x 0 when the terminal does not say.
struct TtySize {
    int width = 0;
    int height = 0;
};

// How a read or a write went: `bytes` moved (ok), nothing can move without
// waiting (would_block), the call failed but the terminal may take more
// later (failed), or the terminal is gone: end of input, hangup (closed),
// which ends the run as a hang-up.
struct TtyIo {
    enum class Status { ok, would_block, failed, closed };
    Status status = Status::ok;
    std::size_t bytes = 0;
};

// What a wait ended with. Several may be set at once; none after a timeout.
struct TtyReady {
    bool input = false;   // bytes can be read
    bool output = false;  // bytes can be written
    bool notice = false;  // a signal handler raised a notice (see take_*)
};

class Tty {
public:
    virtual ~Tty() = default;

    // Raw mode on, then `enter` written. `leave` must undo `enter`: stop()
    // writes it, and so does every other way out of the process (an ending
    // signal, a crash, exit()). Throws std::runtime_error when the terminal
    // cannot be set up, RunEnded (a hang-up) when it is gone.
    virtual void start(const std::string& enter, const std::string& leave) = 0;

    // Gives the terminal back: what the program wrote goes out first, to a
    // terminal that takes it within a short time (one that does not gets
    // its untaken output dropped), then `leave`, then the settings found at
    // start(). Safe to call more than once.
    virtual void stop() = 0;

    // After the program was stopped and continued: raw mode and `enter`
    // again. False when the terminal is gone (it hung up meanwhile).
    virtual bool restart() = 0;

    // Reads what has arrived, at most n bytes, without waiting.
    virtual TtyIo read(char* buf, std::size_t n) = 0;

    // Writes up to n bytes; may write fewer. Never cuts the program off from
    // a signal that ends it, however long the terminal takes. Once a stop
    // has given the terminal back, it writes nothing (failed) until
    // restart(), so no piece of a frame lands on the shell's screen.
    virtual TtyIo write(const char* bytes, std::size_t n) = 0;

    // A frame that began a synchronized update is being written (true), or
    // has been written whole (false). Every way out while one is open
    // (stop(), an ending signal, a stop) ends the update before `leave`,
    // so the terminal shows what it held back; no other way out sends the
    // update's end.
    virtual void set_update_open(bool open) = 0;

    // Sleeps until input can be read (when asked for), output can be
    // written (when asked for), a notice is raised or timeout_ms have passed;
    // a negative timeout waits with no limit.
    virtual TtyReady wait(bool for_input, bool for_output, int timeout_ms) = 0;

    // The window's size now.
    virtual TtySize size() = 0;

    // A monotonic clock in milliseconds.
    virtual std::int64_t now_ms() = 0;

    // Whether the window changed size, or the program was continued after a
    // stop, since the last call (each call clears its notice).
    virtual bool take_resized() = 0;
    virtual bool take_resumed() = 0;
};

}  // namespace orbitry::devices::terminal

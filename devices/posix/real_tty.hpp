// The seam's real side: the terminal on two file descriptors, through
// termios, read(2), write(2), poll(2) and the terminal guard's handlers.
#pragma once

#include "tty.hpp"

namespace orbitry::devices::posix {

using namespace terminal;

class RealTty : public Tty {
public:
    // The terminal to read from in_fd and draw on out_fd; nothing changes
    // until start(). Only one may be started in a process.
    RealTty(int in_fd, int out_fd) : in_(in_fd), out_(out_fd) {}

    void start(const std::string& enter, const std::string& leave) override;
    void stop() override;
    bool restart() override;
    TtyIo read(char* buf, std::size_t n) override;
    TtyIo write(const char* bytes, std::size_t n) override;
    void set_update_open(bool open) override;
    TtyReady wait(bool for_input, bool for_output, int timeout_ms) override;
    TtySize size() override;
    std::int64_t now_ms() override;
    bool take_resized() override;
    bool take_resumed() override;

private:
    int in_;
    int out_;
};

}  // namespace orbitry::devices::posix

// ConsoleApi over the Win32 console: one screen buffer of the program's own,
// the console's input handle, Sleep and a steady clock.
#pragma once

#include <windows.h>

#include <mutex>

#include "console_api.hpp"

namespace orbitry::devices::wincon {


class Win32Console : public ConsoleApi {
public:
    // in: the console's input handle; buffer: the screen buffer drawn on;
    // lock: held around every change of the buffer, so that the control
    // handler never gives the console back in the middle of a frame.
    Win32Console(HANDLE in, HANDLE buffer, std::mutex& lock) : in_(in), buffer_(buffer), lock_(lock) {}

    WindowSize window_size() override;
    bool fit_buffer(WindowSize size) override;
    void write_cells(const std::vector<ConsoleCell>& cells, int width, int height) override;
    void set_cursor(int x, int y, bool visible) override;
    bool wait_input(int timeout_ms) override;
    std::vector<InputRecord> read_input() override;
    void sleep(int ms) override;
    std::int64_t now_ms() override;
    bool has_mouse() override;

private:
    HANDLE in_;
    HANDLE buffer_;
    std::mutex& lock_;
    std::vector<CHAR_INFO> out_;
    int cursor_x_ = -1, cursor_y_ = -1, cursor_on_ = -1;
};

}  // namespace orbitry::devices::wincon

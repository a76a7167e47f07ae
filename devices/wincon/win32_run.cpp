// The program's run in the Windows console: the console taken over from one
// list of steps and given back on every way out (the program's end, an
// error, Ctrl+C or Ctrl+Break, the window closed), messages only after the
// console is back.
#include <windows.h>

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

#include "console.hpp"
#include "edition.hpp"
#include "exit_status.hpp"
#include "session.hpp"
#include "win32_console.hpp"
#include "wincon_device.hpp"

namespace orbitry::kit {

namespace {

namespace wincon = devices::wincon;

using wincon::Session;
using wincon::Step;

// Held around every change of the screen buffer and around giving the
// console back, so the control handler never cuts a frame in half.
std::mutex g_console_lock;
Session* g_session = nullptr;

// The console's control handler runs on a thread of its own: give the
// console back and end with the matching status. For a closed window this
// must happen before the handler returns, as the system then ends the
// process.
BOOL WINAPI on_control(DWORD event) {
    std::lock_guard guard(g_console_lock);
    if (g_session != nullptr) g_session->leave();
    ExitProcess(static_cast<UINT>(wincon::control_status(event)));
    return TRUE;
}

// What the steps save and make.
struct Console32 {
    HANDLE in = nullptr;
    HANDLE original = nullptr;  // the screen buffer active at start
    HANDLE own = nullptr;       // the program's screen buffer
    std::wstring title;
    DWORD in_mode = 0;
    CONSOLE_CURSOR_INFO cursor{};
};

[[noreturn]] void fail(const char* what) { throw std::runtime_error(what); }

// Whether this process is the only one on its console (started by a double
// click, not from a command prompt): the window is then ours to size.
bool console_of_our_own() {
    DWORD ids[2];
    return GetConsoleProcessList(ids, 2) == 1;
}

// Where the console cannot swap buffers back (wine's console on a
// terminal: the standard output handle follows whichever buffer is active,
// so the one active at start is gone and the shell goes on in ours, at our
// cursor), the shell's next output must not land on the program's last
// screen, where the hidden cursor rests on the focus: the cursor goes to the
// start of the buffer's last row and a line end opens a fresh line below
// it. Done after the switch back, so that on a console that does swap, our
// buffer is no longer shown and nothing the user sees changes. Runs under
// the console lock (from the control handler too), so it calls the console
// itself rather than through Win32Console, which takes that lock.
void leave_a_line_below(HANDLE own) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(own, &info) == FALSE || info.dwSize.Y <= 0) return;
    SetConsoleCursorPosition(own, COORD{0, static_cast<SHORT>(info.dwSize.Y - 1)});
    DWORD written = 0;
    WriteConsoleW(own, L"\n", 1, &written, nullptr);
}

// The list of everything the run changes, each with its undo; entered in
// order and left in reverse.
std::vector<Step> console_steps(Console32& c) {
    return {
        {"control handler",
         [] { if (SetConsoleCtrlHandler(on_control, TRUE) == FALSE) fail("cannot install the control handler"); },
         [] { SetConsoleCtrlHandler(on_control, FALSE); }},
        {"title",
         [&c] {
             wchar_t old[1024] = {};
             GetConsoleTitleW(old, 1024);
             c.title = old;
             SetConsoleTitleW(L"Orbitry");
         },
         [&c] { SetConsoleTitleW(c.title.c_str()); }},
        {"input mode",
         [&c] {
             if (GetConsoleMode(c.in, &c.in_mode) == FALSE) fail("cannot read the console's input mode");
             // Keys one by one without echo; Ctrl+C as a key; mouse and
             // window records; quick edit off, so a click reaches the
             // program instead of starting a selection.
             if (SetConsoleMode(c.in, ENABLE_EXTENDED_FLAGS | ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT) == FALSE)
                 fail("cannot set the console's input mode");
         },
         [&c] { SetConsoleMode(c.in, c.in_mode); }},
        {"cursor",
         [&c] { GetConsoleCursorInfo(c.original, &c.cursor); },
         [&c] { SetConsoleCursorInfo(c.original, &c.cursor); }},
        {"screen buffer",
         [&c] {
             c.own = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                               nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
             if (c.own == INVALID_HANDLE_VALUE) fail("cannot make a screen buffer");
             CONSOLE_CURSOR_INFO hidden{25, FALSE};
             SetConsoleCursorInfo(c.own, &hidden);
             if (SetConsoleActiveScreenBuffer(c.own) == FALSE) {
                 CloseHandle(c.own);
                 fail("cannot show the screen buffer");
             }
         },
         [&c] {
             SetConsoleActiveScreenBuffer(c.original);
             leave_a_line_below(c.own);
             CloseHandle(c.own);
         }},
    };
}

bool is_console(HANDLE h) {
    DWORD mode = 0;
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode) != FALSE;
}

}  // namespace

int run_edition(const std::function<int(Console&)>& program) {
    Console32 c;
    c.in = GetStdHandle(STD_INPUT_HANDLE);
    c.original = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!is_console(c.in) || !is_console(c.original)) {
        std::fputs("orbitry: standard input and output must be a console\n", stderr);
        return 1;
    }
    std::optional<Session> session;
    std::optional<wincon::Win32Console> api;
    std::optional<wincon::ToneWorker> tones;
    std::optional<wincon::WinConDevice> device;
    auto open = [&]() -> Device& {
        {
            std::lock_guard guard(g_console_lock);
            session.emplace(console_steps(c));
            g_session = &*session;
            session->enter();
        }
        api.emplace(c.in, c.own, g_console_lock);
        if (console_of_our_own()) api->fit_buffer({kCols, kRows});
        tones.emplace([](int hz, int ms) {
            // The speaker takes 37 to 32767 Hz; anything else is a rest.
            if (hz >= 37 && hz <= 32767) {
                if (Beep(static_cast<DWORD>(hz), static_cast<DWORD>(ms)) != FALSE) return;
            }
            Sleep(static_cast<DWORD>(ms));
        });
        return device.emplace(*api, *tones);
    };
    auto give_back = [&session] {
        std::lock_guard guard(g_console_lock);
        if (session) session->leave();
        g_session = nullptr;
    };
    // Ctrl+C and Ctrl+Break typed as keys end the run from the device
    // (RunEnded), with the status of an interrupt.
    const RunEnd end = run_program(open, give_back, program);
    if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
    return end.status;
}

}  // namespace orbitry::kit

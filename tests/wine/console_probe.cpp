// A test-only Windows program for the wine end-to-end tests: runs a program
// on its own console and tells whether the console came back as it was.
//   console_probe.exe PROGRAM   runs PROGRAM and waits for its end
// Before and after it reads the console's title, input and output modes and
// the cursor, and after it checks that its own screen buffer is the active
// one again (a mark written to the active buffer must show in its own); then
// it prints "status=N same-console" or "status=N changed: ..." with what
// differs. It ignores Ctrl+C itself, so that only PROGRAM acts on it.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct ConsoleState {
    std::wstring title;
    DWORD in_mode = 0;
    DWORD out_mode = 0;
    CONSOLE_CURSOR_INFO cursor{};
};

constexpr COORD kMarkCell{79, 0};
constexpr wchar_t kMark = L'#';

// The buffer shown now: CONOUT$ always opens the active one.
HANDLE active_buffer() {
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

ConsoleState read_state() {
    ConsoleState s;
    wchar_t title[1024] = {};
    GetConsoleTitleW(title, 1024);
    s.title = title;
    GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &s.in_mode);
    GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &s.out_mode);
    GetConsoleCursorInfo(GetStdHandle(STD_OUTPUT_HANDLE), &s.cursor);
    return s;
}

wchar_t char_at(HANDLE buffer) {
    wchar_t ch = 0;
    DWORD got = 0;
    ReadConsoleOutputCharacterW(buffer, &ch, 1, kMarkCell, &got);
    return ch;
}

// Whether the active buffer is ours: a mark stored into the active buffer
// reads back from our own. (Its earlier contents are no proof: wine blanks
// a buffer when another is made active.)
bool ours_is_active() {
    HANDLE active = active_buffer();
    DWORD written = 0;
    WriteConsoleOutputCharacterW(active, &kMark, 1, kMarkCell, &written);
    CloseHandle(active);
    return char_at(GetStdHandle(STD_OUTPUT_HANDLE)) == kMark;
}

BOOL WINAPI ignore(DWORD) { return TRUE; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: console_probe PROGRAM\n", stderr);
        return 2;
    }
    SetConsoleCtrlHandler(ignore, TRUE);
    DWORD written = 0;
    WriteConsoleOutputCharacterW(GetStdHandle(STD_OUTPUT_HANDLE), &kMark, 1, kMarkCell, &written);
    const ConsoleState before = read_state();
    if (!ours_is_active()) std::fputs("console_probe: its own buffer is not the active one\n", stderr);

    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) == FALSE) {
        std::fputs("console_probe: cannot start the program\n", stderr);
        return 2;
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(pi.hProcess, &status);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);

    const ConsoleState after = read_state();
    std::string changed;
    if (after.title != before.title) changed += " title";
    if (after.in_mode != before.in_mode) changed += " input-mode";
    if (after.out_mode != before.out_mode) changed += " output-mode";
    if (after.cursor.bVisible != before.cursor.bVisible || after.cursor.dwSize != before.cursor.dwSize)
        changed += " cursor";
    if (!ours_is_active()) changed += " screen-buffer";
    std::printf("\nstatus=%lu %s%s\n", static_cast<unsigned long>(status), changed.empty() ? "same-console" : "changed:",
                changed.c_str());
    return 0;
}

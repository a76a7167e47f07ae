// A test-only Windows program for the wine end-to-end tests: runs a program
// on its own console and tells whether the console came back as it was.
//   console_probe.exe PROGRAM [ARG]  runs PROGRAM (with ARG) and waits for its end
//   console_probe.exe --show    prints the rows that the running
//                               orbitry.exe shows (at most 25), for tests that
//                               cannot read its window otherwise, and a last
//                               line "buffer WxH window WxH"
// Before and after it reads the console's title, input and output modes and
// the cursor, and after it checks that its own screen buffer is the active
// one again (a mark written to the active buffer must show in its own); then
// it prints "status=N same-console" or "status=N changed: ..." with what
// differs. It ignores Ctrl+C itself, so that only PROGRAM acts on it.
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

// The id of a running orbitry.exe, 0 when there is none.
DWORD find_orbitry() {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32FirstW(snap, &entry); more != FALSE; more = Process32NextW(snap, &entry)) {
        if (_wcsicmp(entry.szExeFile, L"orbitry.exe") == 0) found = entry.th32ProcessID;
    }
    CloseHandle(snap);
    return found;
}

// Prints the rows of orbitry's active screen buffer (the visible window's
// rows, at most 25, each as wide as the buffer) as UTF-8 lines on standard
// output (which must not be a console), then "buffer WxH window WxH".
int show() {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD pid = find_orbitry();
    FreeConsole();
    if (pid == 0 || AttachConsole(pid) == FALSE) {
        std::fputs("console_probe: no orbitry.exe console to read\n", stderr);
        return 2;
    }
    HANDLE active = active_buffer();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(active, &info);
    const int width = info.dwSize.X;
    const int height = info.srWindow.Bottom - info.srWindow.Top + 1;
    std::vector<wchar_t> row(static_cast<std::size_t>(width));
    std::vector<char> utf8(static_cast<std::size_t>(width) * 4 + 1);
    std::string text;
    for (SHORT r = 0; r < std::min(height, 25); ++r) {
        DWORD got = 0;
        ReadConsoleOutputCharacterW(active, row.data(), static_cast<DWORD>(width), COORD{0, r}, &got);
        const int n = WideCharToMultiByte(CP_UTF8, 0, row.data(), static_cast<int>(got), utf8.data(),
                                          static_cast<int>(utf8.size()), nullptr, nullptr);
        text.append(utf8.data(), static_cast<std::size_t>(std::max(n, 0)));
        text += '\n';
    }
    text += "buffer " + std::to_string(width) + "x" + std::to_string(info.dwSize.Y) + " window " +
            std::to_string(info.srWindow.Right - info.srWindow.Left + 1) + "x" + std::to_string(height) + "\n";
    CloseHandle(active);
    DWORD written = 0;
    WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wstring(argv[1]) == L"--show") return show();
    if (argc != 2 && argc != 3) {
        std::fputs("usage: console_probe PROGRAM [ARG]\n", stderr);
        return 2;
    }
    SetConsoleCtrlHandler(ignore, TRUE);
    DWORD written = 0;
    WriteConsoleOutputCharacterW(GetStdHandle(STD_OUTPUT_HANDLE), &kMark, 1, kMarkCell, &written);
    const ConsoleState before = read_state();
    if (!ours_is_active()) std::fputs("console_probe: its own buffer is not the active one\n", stderr);

    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    if (argc == 3) command += L" " + std::wstring(argv[2]);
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

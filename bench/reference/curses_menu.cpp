// Benchmark reference: the title screen and main menu painted with ncursesw,
// the way a conventional curses program would do it. It shows the same cells
// in the same colours as orbitry's title screen, moves the highlight with
// Down and Up (wrapping at both ends), takes Esc as a cancel that offers the
// menu again with the first item highlighted, opens a prompt that echoes
// typed digits on Enter on item 2 (standing in for the Tax calculator's
// first question; Esc there returns to the menu), repaints everything after
// Enter on items 1, 3, 4 and 5 (standing in for a utility that returns), and
// ends on Enter on "Exit" or on q. Only the benchmark runner uses it; the program itself
// never links curses.
#include <clocale>
#include <cstdlib>
#include <string>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

namespace {

// ---------------------------------------------------------------- colours
// PC colour numbers (1 blue, 3 cyan, 4 red, 6 brown ...) to the terminal's
// ANSI order; 8 to 15 are the bright forms of 0 to 7.
constexpr short kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

short ansi_colour(int pc) {
    short base = kPcToAnsi[pc & 7];
    return static_cast<short>((pc & 8) && COLORS >= 16 ? base + 8 : base);
}

// The four attribute pairs the screen uses, by (foreground, background).
enum Pair : short { kScreen = 1, kWindow, kShadow, kMenuTitle };

void init_pairs() {
    start_color();
    init_pair(kScreen, ansi_colour(3), ansi_colour(1));     // cyan on blue
    init_pair(kWindow, ansi_colour(0), ansi_colour(7));     // black on light grey
    init_pair(kShadow, ansi_colour(7), ansi_colour(0));     // light grey on black (also the bar)
    init_pair(kMenuTitle, ansi_colour(15), ansi_colour(1)); // bright white on blue
}

// ---------------------------------------------------------------- cells
// Write text at a 1-based (row, col), like orbitry's direct writer.
void put(int row, int col, const std::wstring& text, short pair) {
    attr_set(A_NORMAL, pair, nullptr);
    mvaddwstr(row - 1, col - 1, text.c_str());
}

// Recolour the cells of one row, keeping their characters (the shadow).
void recolour(int row, int col_from, int col_to, short pair) {
    for (int col = col_from; col <= col_to; ++col) {
        cchar_t cell;
        mvin_wch(row - 1, col - 1, &cell);
        wchar_t chars[CCHARW_MAX + 1] = {};
        attr_t attrs = 0;
        short old_pair = 0;
        getcchar(&cell, chars, &attrs, &old_pair, nullptr);
        setcchar(&cell, chars, A_NORMAL, pair, nullptr);
        mvadd_wch(row - 1, col - 1, &cell);
    }
}

struct Border {
    wchar_t top_left, top, top_right, side, bottom_left, bottom, bottom_right;
};
constexpr Border kSingle = {L'┌', L'─', L'┐', L'│', L'└', L'─', L'┘'};
constexpr Border kMenuBorder = {L'╒', L'═', L'╕', L'│', L'╘', L'═', L'╛'};

// Frame one cell outside the inside rectangle (t, l, b, r), inside blanked.
void frame(int t, int l, int b, int r, const Border& s, short pair) {
    int w = r - l + 1;
    put(t - 1, l - 1, s.top_left + std::wstring(w, s.top) + s.top_right, pair);
    std::wstring middle = s.side + std::wstring(w, L' ') + s.side;
    for (int row = t; row <= b; ++row) put(row, l - 1, middle, pair);
    put(b + 1, l - 1, s.bottom_left + std::wstring(w, s.bottom) + s.bottom_right, pair);
}

// The shadow: two columns left of the frame and the row below it.
void shadow(int t, int l, int b, int r) {
    int c = l - 3;
    for (int row = t; row <= b + 1; ++row) recolour(row, c, c + 1, kShadow);
    recolour(b + 2, c, r, kShadow);
}

// ---------------------------------------------------------------- screen
// Pause between two steps of the title box's growth, as orbitry paces it.
constexpr int kStepMs = 8;

// The title box grows from its centre: three columns per side and one row
// per step, each step shown on the terminal (the last one too).
void explode(int t, int l, int b, int r, const Border& s, short pair) {
    int hw = (r - l) / 2, hh = (b - t) / 2;
    int cl = l + hw, cr = r - hw, ct = t + hh, cb = b - hh;
    for (;;) {
        if (l < cl) cl = cl - 3 < l ? l : cl - 3;
        if (cr < r) cr = cr + 3 > r ? r : cr + 3;
        if (t < ct) --ct;
        if (cb < b) ++cb;
        frame(ct, cl, cb, cr, s, pair);
        refresh();
        napms(kStepMs);
        if (cl == l && cr == r && ct == t && cb == b) break;
    }
}

constexpr const wchar_t* kItems[] = {
    L"Starship Builder Utility", L"Planetary Tax Utility", L"Planetary Defense Utility",
    L"XY Distance Calculator",   L"About Orbitry",         L"Exit",
};
constexpr int kItemCount = 6;
constexpr int kMenuTop = 12, kMenuLeft = 23, kMenuWidth = 28;

std::wstring padded(const wchar_t* text) {
    std::wstring s(text);
    s.resize(kMenuWidth, L' ');
    return s;
}

void paint_item(int item, bool highlighted) {
    put(kMenuTop + 1 + item, kMenuLeft, padded(kItems[item - 1]), highlighted ? kShadow : kWindow);
}

void paint_title_screen() {
    bkgdset(static_cast<chtype>(COLOR_PAIR(kScreen)) | ' ');
    erase();
    explode(3, 14, 4, 70, kSingle, kWindow);
    shadow(3, 14, 4, 70);
    put(3, 29, L"Orbitry for VGA Planets v3.0", kWindow);
    put(4, 17, L"Copyright (c) 1995 by ZARQUELL. All Rights Reserved.", kWindow);
}

void paint_menu(int selection) {
    int bottom = kMenuTop + kItemCount + 1, right = kMenuLeft + kMenuWidth - 1;
    frame(kMenuTop, kMenuLeft, bottom, right, kMenuBorder, kWindow);
    shadow(kMenuTop, kMenuLeft, bottom, right);
    put(kMenuTop, kMenuLeft, L" Make a selection Please ...", kMenuTitle);
    put(kMenuTop + 1, kMenuLeft, std::wstring(kMenuWidth, L'═'), kWindow);
    for (int item = 1; item <= kItemCount; ++item) paint_item(item, item == selection);
    refresh();
}

// A calculator's first question: a blue screen, the prompt, the typed
// digits echoed after it with the cursor shown, until Esc.
void prompt() {
    attr_set(A_NORMAL, kScreen, nullptr);
    bkgdset(static_cast<chtype>(COLOR_PAIR(kScreen)) | ' ');
    erase();
    put(6, 3, L"Number of Natives (in clans): ", kWindow);
    curs_set(1);
    refresh();
    for (int key = getch(); key != 27 && key != ERR; key = getch()) {
        if (key >= '0' && key <= '9') {
            attr_set(A_NORMAL, kWindow, nullptr);
            addch(static_cast<chtype>(key));
            refresh();
        }
    }
    curs_set(0);
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "");
    if (!std::getenv("ESCDELAY")) set_escdelay(25);
    initscr();
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    curs_set(0);
    init_pairs();
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);

    int selection = 1;
    paint_title_screen();
    paint_menu(selection);
    for (;;) {
        int key = getch();
        int before = selection;
        if (key == KEY_DOWN) {
            selection = selection == kItemCount ? 1 : selection + 1;
        } else if (key == KEY_UP) {
            selection = selection == 1 ? kItemCount : selection - 1;
        } else if (key == '\r' || key == '\n' || key == KEY_ENTER) {
            if (selection == kItemCount) break;
            if (selection == 2) prompt();
            // A utility would run here; on its return everything is repainted.
            clear();
            paint_title_screen();
            paint_menu(selection);
            continue;
        } else if (key == 27) {
            selection = 1;
        } else if (key == 'q' || key == ERR) {
            break;
        }
        if (selection != before) {
            paint_item(before, false);
            paint_item(selection, true);
            refresh();
        }
    }
    // Leave an empty blue screen, as "Exit" does.
    bkgdset(static_cast<chtype>(COLOR_PAIR(kMenuTitle)) | ' ');
    erase();
    refresh();
    endwin();
    return 0;
}

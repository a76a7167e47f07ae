// Benchmark helper: feed a recorded terminal output stream (standard input)
// to a libvterm screen of 80 x 25 and print the cells it ends up with, one
// row a line, each cell as "codepoint,fg,bg" (colours as palette indexes, or
// d for the terminal's default; reverse video already applied; a trailing
// "k" marks blinking cells; bold on colours 0 to 7 counts as 8 to 15).
// ptybench.py uses it to check that the curses
// reference and orbitry really show the same screen.
#include <cstdio>
#include <string>
#include <vector>

#include <vterm.h>

namespace {

std::string colour(const VTermColor& c, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return "d";
    if (VTERM_COLOR_IS_INDEXED(&c)) return std::to_string(c.indexed.idx);
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "#%02x%02x%02x", c.rgb.red, c.rgb.green, c.rgb.blue);
    return rgb;
}

}  // namespace

int main(int argc, char** argv) {
    int rows = 25, cols = 80;
    if (argc == 3) {
        rows = std::stoi(argv[1]);
        cols = std::stoi(argv[2]);
    }
    VTerm* vt = vterm_new(rows, cols);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);

    std::vector<char> buffer(1 << 16);
    for (;;) {
        std::size_t n = std::fread(buffer.data(), 1, buffer.size(), stdin);
        if (n == 0) break;
        vterm_input_write(vt, buffer.data(), n);
    }

    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < cols; ++c) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen, VTermPos{r, c}, &cell);
            std::string fg = colour(cell.fg, true), bg = colour(cell.bg, false);
            // Bold on one of the eight first colours shows as its bright form.
            if (cell.attrs.bold && VTERM_COLOR_IS_INDEXED(&cell.fg) && cell.fg.indexed.idx < 8)
                fg = std::to_string(cell.fg.indexed.idx + 8);
            if (cell.attrs.reverse) std::swap(fg, bg);
            unsigned code = cell.chars[0] ? cell.chars[0] : ' ';
            if (c) line += ' ';
            line += std::to_string(code) + ',' + fg + ',' + bg + (cell.attrs.blink ? ",k" : "");
        }
        std::puts(line.c_str());
    }
    vterm_free(vt);
    return 0;
}

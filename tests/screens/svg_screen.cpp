// The SVG writer: backgrounds first, then the frame lines, then the text, so
// nothing drawn later is hidden by a neighbour's background.
#include "svg_screen.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "cp437.hpp"

namespace orbitry::screens {

namespace {

constexpr std::array<std::string_view, 16> kPalette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

constexpr int kFirstBox = 179, kLastBox = 218;
// The arms of the box-drawing characters 179 to 218, as weights of the line
// going up, down, left and right from the cell's centre: 0 none, 1 single,
// 2 double.
constexpr std::array<std::string_view, kLastBox - kFirstBox + 1> kArms = {
    "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020",  // 179-188
    "2010", "1020", "0110", "1001", "1011", "0111", "1101", "0011", "1111", "1102",  // 189-198
    "2201", "2002", "0202", "2022", "0222", "2202", "0022", "2222", "1022", "2011",  // 199-208
    "0122", "0211", "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101",  // 209-218
};

bool is_box(std::uint8_t ch) { return ch >= kFirstBox && ch <= kLastBox; }

int foreground(std::uint8_t attr) { return attr & 15; }
int background(std::uint8_t attr) { return (attr >> 4) & 7; }

constexpr int kOffset = 3;  // a double line's distance from the centre line

// The strokes of a box-drawing character along one axis. first and second
// are the weights of the arms along it (left and right, or up and down),
// before and after those across it; length is the cell's extent along the
// axis, mid its centre along it and cross its centre across it. emit(at,
// from, to) draws one stroke at the position at across the axis.
template <typename Emit>
void strokes(int first, int second, int before, int after, int length, int mid, int cross, Emit emit) {
    const int along = std::max(first, second), across = std::max(before, after);
    if (along == 1) {
        // A single line stops at the near line of a double one it meets
        // from the side, or reaches the far line where that one ends here.
        const bool through = before != 0 && after != 0;
        const int near_end = across == 2 ? (through ? mid - kOffset : mid + kOffset) : mid;
        const int near_start = across == 2 ? (through ? mid + kOffset : mid - kOffset) : mid;
        if (first != 0) emit(cross, 0, second != 0 ? length : near_end);
        if (second != 0 && first == 0) emit(cross, near_start, length);
    } else if (along == 2) {
        for (const auto& [at, side] : {std::pair{cross - kOffset, before}, std::pair{cross + kOffset, after}}) {
            if (across == 2) {
                // Each of the two lines breaks where an arm leaves on its side
                // and turns the corner on the far line where none goes on.
                if (first != 0) emit(at, 0, side != 0 ? mid - kOffset : (second != 0 ? length : mid + kOffset));
                if (second != 0) emit(at, side != 0 ? mid + kOffset : (first != 0 ? 0 : mid - kOffset), length);
            } else {
                if (first != 0) emit(at, 0, second != 0 ? length : mid);
                if (second != 0 && first == 0) emit(at, mid, length);
            }
        }
    }
}

// Appends the path commands of one box-drawing character in the cell whose
// top left corner is (x, y). Lines are 2 pixels wide with square ends, so
// the arms meet without gaps; a double line is two lines 3 pixels either
// side of the centre.
void box_path(std::string& d, std::uint8_t ch, int x, int y) {
    const std::string_view arms = kArms[static_cast<std::size_t>(ch - kFirstBox)];
    const int u = arms[0] - '0', dn = arms[1] - '0', l = arms[2] - '0', r = arms[3] - '0';
    // "M x y H x2" or "M x y V y2", appended piece by piece.
    auto line = [&d](int x1, int y1, char towards, int end) {
        d += 'M';
        d += std::to_string(x1);
        d += ' ';
        d += std::to_string(y1);
        d += towards;
        d += std::to_string(end);
    };
    strokes(l, r, u, dn, kCellWidth, kCellWidth / 2, kCellHeight / 2,
            [&](int row, int from, int to) { line(x + from, y + row, 'H', x + to); });
    strokes(u, dn, l, r, kCellHeight, kCellHeight / 2, kCellWidth / 2,
            [&](int col, int from, int to) { line(x + col, y + from, 'V', y + to); });
}

void append_escaped(std::string& out, std::uint8_t ch) {
    switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: kit::append_cp437(out, ch);
    }
}

bool is_blank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255 || is_box(ch); }

}  // namespace

std::string_view vga_colour(int index) { return kPalette[static_cast<std::size_t>(index & 15)]; }

std::string screen_svg(const kit::Screen& screen, std::string_view title) {
    constexpr int width = kit::kCols * kCellWidth, height = kit::kRows * kCellHeight;
    std::string out;
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, Liberation Mono, monospace\" font-size=\"16\""
           " xml:space=\"preserve\">\n<title>";
    for (char c : title) append_escaped(out, static_cast<std::uint8_t>(c));
    out += "</title>\n";

    // Backgrounds: the commonest colour once, then runs of the others.
    std::array<int, 8> count{};
    for (const kit::Cell& c : screen.cells) ++count[static_cast<std::size_t>(background(c.attr))];
    int common = 0;
    for (int i = 1; i < 8; ++i)
        if (count[static_cast<std::size_t>(i)] > count[static_cast<std::size_t>(common)]) common = i;
    out += "<rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
           std::string(vga_colour(common)) + "\"/>\n<g shape-rendering=\"crispEdges\">\n";
    for (int row = 1; row <= kit::kRows; ++row) {
        for (int col = 1; col <= kit::kCols;) {
            const int bg = background(screen.at(row, col).attr);
            int end = col;
            while (end < kit::kCols && background(screen.at(row, end + 1).attr) == bg) ++end;
            if (bg != common) {
                out += "<rect x=\"" + std::to_string((col - 1) * kCellWidth) + "\" y=\"" +
                       std::to_string((row - 1) * kCellHeight) + "\" width=\"" +
                       std::to_string((end - col + 1) * kCellWidth) + "\" height=\"" + std::to_string(kCellHeight) +
                       "\" fill=\"" + std::string(vga_colour(bg)) + "\"/>\n";
            }
            col = end + 1;
        }
    }
    out += "</g>\n";

    // Frame lines, one path per colour.
    std::map<int, std::string> paths;
    for (int row = 1; row <= kit::kRows; ++row)
        for (int col = 1; col <= kit::kCols; ++col) {
            const kit::Cell& c = screen.at(row, col);
            if (is_box(c.ch)) box_path(paths[foreground(c.attr)], c.ch, (col - 1) * kCellWidth, (row - 1) * kCellHeight);
        }
    if (!paths.empty()) {
        out += "<g fill=\"none\" stroke-width=\"2\" stroke-linecap=\"square\" shape-rendering=\"crispEdges\">\n";
        for (const auto& [colour, d] : paths)
            out += "<path stroke=\"" + std::string(vga_colour(colour)) + "\" d=\"" + d + "\"/>\n";
        out += "</g>\n";
    }

    // Text: on each row, runs of one foreground colour between blanks, every
    // character placed at its own cell so no font's advance can shift it.
    for (int row = 1; row <= kit::kRows; ++row) {
        for (int col = 1; col <= kit::kCols;) {
            const kit::Cell& first = screen.at(row, col);
            if (is_blank(first.ch)) {
                ++col;
                continue;
            }
            const int fg = foreground(first.attr);
            int end = col;  // last non-blank of the run
            for (int next = col + 1; next <= kit::kCols; ++next) {
                const kit::Cell& c = screen.at(row, next);
                if (is_box(c.ch) || (!is_blank(c.ch) && foreground(c.attr) != fg)) break;
                if (!is_blank(c.ch)) end = next;
                else if (next - end > 1) break;  // two blanks end a run
            }
            std::string xs, text;
            for (int i = col; i <= end; ++i) {
                if (i > col) xs += ' ';
                xs += std::to_string((i - 1) * kCellWidth);
                const std::uint8_t ch = screen.at(row, i).ch;
                append_escaped(text, is_blank(ch) ? std::uint8_t{' '} : ch);
            }
            out += "<text x=\"" + xs + "\" y=\"" + std::to_string((row - 1) * kCellHeight + 15) + "\" fill=\"" +
                   std::string(vga_colour(fg)) + "\">" + text + "</text>\n";
            col = end + 1;
        }
    }

    if (screen.cursor_visible) {
        const kit::Cell& c = screen.at(screen.cursor_row, screen.cursor_col);
        out += "<rect x=\"" + std::to_string((screen.cursor_col - 1) * kCellWidth) + "\" y=\"" +
               std::to_string(screen.cursor_row * kCellHeight - 4) + "\" width=\"" + std::to_string(kCellWidth) +
               "\" height=\"2\" fill=\"" + std::string(vga_colour(foreground(c.attr))) + "\"/>\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace orbitry::screens

// MAKEWIND: framed pop-up windows in five border styles, with a title set into
// the top border, an explode animation and a shadow to the lower left.
#include "makewind.hpp"
#include "attribute.hpp"

#include <algorithm>
#include <array>

#include "rounding.hpp"

namespace orbitry::kit {

namespace {

struct Border {
    std::uint8_t top_left, top, top_right, side, bottom_left, bottom, bottom_right;
};

// Styles 0 (blank margin), 1 single, 2 double, 3 double sides, 4 double top and bottom.
constexpr std::array<Border, 5> kBorders{{
    {32, 32, 32, 32, 32, 32, 32},
    {218, 196, 191, 179, 192, 196, 217},
    {201, 205, 187, 186, 200, 205, 188},
    {214, 196, 183, 186, 211, 196, 189},
    {213, 205, 184, 179, 212, 205, 190},
}};

constexpr int kShadowAttribute = 7;

struct Rect {
    int top, left, bottom, right;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Frame and cleared inside of one rectangle; a title that does not fit in the
// top border is left out.
void draw_frame(Console& con, const Rect& r, std::int16_t& style, int attr, const std::string& title) {
    if (style < 0 || style > 4) style = 0;
    const Border& b = kBorders[static_cast<std::size_t>(style)];
    const int w = r.right - r.left + 1;
    const auto inner = static_cast<std::size_t>(w > 0 ? w : 0);

    std::string top(1, static_cast<char>(b.top_left));
    top.append(inner, static_cast<char>(b.top));
    top.push_back(static_cast<char>(b.top_right));
    std::string middle(1, static_cast<char>(b.side));
    middle.append(inner, ' ');
    middle.push_back(static_cast<char>(b.side));
    std::string bottom(1, static_cast<char>(b.bottom_left));
    bottom.append(inner, static_cast<char>(b.bottom));
    bottom.push_back(static_cast<char>(b.bottom_right));

    const int n = static_cast<int>(title.size());
    if (n > 0 && n <= w - 3) {
        // "[" stands at position p of the top line, counted from 1 at the corner.
        const int p = round_half_even((w + 2) / 2.0 - (n + 1) / 2.0);
        top.replace(static_cast<std::size_t>(p - 1), title.size() + 2, "[" + title + "]");
    }

    std::int16_t status = 0;
    con.write_direct(top, r.top - 1, r.left - 1, attr, status);
    for (int row = r.top; row <= r.bottom; ++row) con.write_direct(middle, row, r.left - 1, attr, status);
    con.write_direct(bottom, r.bottom + 1, r.left - 1, attr, status);
}

// Recolour the strip left of the frame and the row below it, keeping the
// characters already there.
void draw_shadow(Console& con, const Rect& r, std::int16_t& shadow) {
    const int c = r.left - 3;
    if (c < 1 || c > kCols) {
        shadow = 0;
        return;
    }
    std::int16_t status = 0;
    for (int y = r.top; y <= r.bottom + 1; ++y) {
        const std::string cells{static_cast<char>(con.cell_char(y, c)), static_cast<char>(con.cell_char(y, c + 1))};
        con.write_direct(cells, y, c, kShadowAttribute, status);
    }
    const int y = r.bottom + 2;
    std::string below;
    for (int x = c; x <= r.right; ++x) below.push_back(static_cast<char>(con.cell_char(y, x)));
    con.write_direct(below, y, c, kShadowAttribute, status);
}

}  // namespace

void MAKEWIND(Console& con, std::int16_t& top, std::int16_t& left, std::int16_t& bottom,
              std::int16_t& right, std::int16_t& style, std::int16_t& fg, std::int16_t& bg,
              std::int16_t& explode, std::int16_t& shadow, std::string& title, std::int16_t& status) {
    status = 0;
    const int attr = window_attribute(fg, bg);
    const Rect whole{top, left, bottom, right};

    if (explode == 0) {
        draw_frame(con, whole, style, attr, title);
    } else {
        // Grow from the centre: three columns per side and one row per step.
        const int hw = (right - left) / 2;
        const int hh = (bottom - top) / 2;
        Rect cur{top + hh, left + hw, bottom - hh, right - hw};
        for (;;) {
            const Rect before = cur;
            if (whole.left < cur.left) cur.left = std::max(cur.left - 3, int{whole.left});
            if (cur.right < whole.right) cur.right = std::min(cur.right + 3, int{whole.right});
            if (whole.top < cur.top) --cur.top;
            if (cur.bottom < whole.bottom) ++cur.bottom;
            draw_frame(con, cur, style, attr, title);
            con.present_step();
            // A rectangle given inside out never reaches the whole window;
            // stop as soon as a step changes nothing.
            if (cur == whole || cur == before) break;
        }
    }
    if (shadow != 0) draw_shadow(con, whole, shadow);
    explode = 0;
}

}  // namespace orbitry::kit

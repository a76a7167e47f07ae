// MAKEWIND: framed pop-up windows in five border styles, with a title set into
// the top border, an explode animation and a shadow to the lower left.
#include "makewind.hpp"

#include <algorithm>
#include <array>

#include "paint.hpp"
#include "rounding.hpp"

namespace orbitry::kit {

namespace {

struct BorderChars {
    std::uint8_t top_left, top, top_right, side, bottom_left, bottom, bottom_right;
};

// By border style: blank margin, single, double, double sides, double top and bottom.
constexpr std::array<BorderChars, 5> kBorders{{
    {32, 32, 32, 32, 32, 32, 32},
    {218, 196, 191, 179, 192, 196, 217},
    {201, 205, 187, 186, 200, 205, 188},
    {214, 196, 183, 186, 211, 196, 189},
    {213, 205, 184, 179, 212, 205, 190},
}};

constexpr int kShadowAttribute = window_attribute({Colour::light_grey, Colour::black});

// Whether a title of this length stands in the top border of a window
// width columns wide inside.
bool title_fits(std::size_t length, int width) {
    const int n = static_cast<int>(length);
    return n > 0 && n <= width - 3;
}

// Frame and cleared inside of one rectangle; a title that does not fit in the
// top border is left out.
void draw_frame(Console& con, const Rect& r, Border border, int attr, const std::string& title) {
    const BorderChars& b = kBorders[static_cast<std::size_t>(border)];
    const int w = r.width();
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
    if (title_fits(title.size(), w)) {
        // "[" stands at position p of the top line, counted from 1 at the corner.
        const int p = round_half_even((w + 2) / 2.0 - (n + 1) / 2.0);
        top.replace(static_cast<std::size_t>(p - 1), title.size() + 2, "[" + title + "]");
    }

    paint_text(con, top, {r.top - 1, r.left - 1}, attr);
    for (int row = r.top; row <= r.bottom; ++row) paint_text(con, middle, {row, r.left - 1}, attr);
    paint_text(con, bottom, {r.bottom + 1, r.left - 1}, attr);
}

// Recolour the strip left of the frame and the row below it, keeping the
// characters already there. False, and nothing drawn, when the strip would
// start off the screen.
bool draw_shadow(Console& con, const Rect& r) {
    const int c = r.left - 3;
    if (c < 1 || c > kCols) return false;
    for (int y = r.top; y <= r.bottom + 1; ++y) {
        const std::string cells{static_cast<char>(con.cell_char(y, c)), static_cast<char>(con.cell_char(y, c + 1))};
        paint_text(con, cells, {y, c}, kShadowAttribute);
    }
    const int y = r.bottom + 2;
    std::string below;
    for (int x = c; x <= r.right; ++x) below.push_back(static_cast<char>(con.cell_char(y, x)));
    paint_text(con, below, {y, c}, kShadowAttribute);
    return true;
}

// Grow from the centre to the whole rectangle: three columns per side and
// one row per step, every step drawn and shown. The centre itself is never
// drawn unless it is the whole window.
void explode(Console& con, const Rect& whole, Border border, int attr, const std::string& title) {
    const int hw = (whole.right - whole.left) / 2;
    const int hh = (whole.bottom - whole.top) / 2;
    Rect cur{whole.top + hh, whole.left + hw, whole.bottom - hh, whole.right - hw};
    for (;;) {
        const Rect before = cur;
        if (whole.left < cur.left) cur.left = std::max(cur.left - 3, whole.left);
        if (cur.right < whole.right) cur.right = std::min(cur.right + 3, whole.right);
        if (whole.top < cur.top) --cur.top;
        if (cur.bottom < whole.bottom) ++cur.bottom;
        draw_frame(con, cur, border, attr, title);
        con.present_step();
        // A rectangle given inside out never reaches the whole window;
        // stop as soon as a step changes nothing.
        if (cur == whole || cur == before) break;
    }
}

}  // namespace

bool draw_window(Console& con, const Rect& inside, const WindowLook& look) {
    const int attr = window_attribute(look.colours);
    if (look.explode) {
        explode(con, inside, look.border, attr, look.title);
    } else {
        draw_frame(con, inside, look.border, attr, look.title);
    }
    const bool shadowed = look.shadow && draw_shadow(con, inside);
    const Rect frame = inside.framed();
    // The shadow: two columns left of the frame, from its top to the row below it.
    const Rect with_shadow =
        shadowed ? Rect{frame.top, inside.left - 3, frame.bottom + 1, frame.right} : frame;
    con.description().open_window(
        {frame, with_shadow, title_fits(look.title.size(), inside.width()) ? look.title : std::string(), {}});
    return !look.shadow || shadowed;
}

void draw_box(Console& con, const Rect& inside, Border border, Colours colours) {
    draw_frame(con, inside, border, window_attribute(colours), "");
}

void MAKEWIND(Console& con, std::int16_t& top, std::int16_t& left, std::int16_t& bottom,
              std::int16_t& right, std::int16_t& style, std::int16_t& fg, std::int16_t& bg,
              std::int16_t& explode, std::int16_t& shadow, std::string& title, std::int16_t& status) {
    status = 0;
    if (style < 0 || style > 4) style = 0;
    const WindowLook look{static_cast<Border>(style), {static_cast<Colour>(fg), static_cast<Colour>(bg)},
                          explode != 0, shadow != 0, title};
    if (!draw_window(con, {top, left, bottom, right}, look)) shadow = 0;
    explode = 0;
}

}  // namespace orbitry::kit

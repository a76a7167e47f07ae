// QUERY: the two-button choice dialog. The window, title and text lines are
// painted once; every change of the selection repaints only the buttons.
#include "query.hpp"

#include <algorithm>
#include <cstdlib>

#include "attribute.hpp"
#include "keys.hpp"
#include "makewind.hpp"
#include "pointer.hpp"
#include "position.hpp"
#include "rounding.hpp"
#include "setquad.hpp"

namespace orbitry::kit {

namespace {

using keys::kEnter, keys::kEsc, keys::kLeft, keys::kRight;
constexpr char kDoubleLine = static_cast<char>(205);
constexpr int kButtonMin = 8;

struct Colours {
    int fg, bg;
    int attr() const { return window_attribute(fg, bg); }
};

struct Scheme {
    Colours window;
    int title_attr;
    int text_attr;
    Colours highlighted;
    Colours other;
};

constexpr Scheme kRed{{15, 4}, 207, window_attribute(7, 4), {0, 7}, {7, 4}};
constexpr Scheme kBrown{{0, 6}, window_attribute(0, 6), window_attribute(0, 6), {0, 7}, {0, 6}};

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Stripped, and centred in at least eight columns.
std::string button_text(const std::string& text) {
    std::string t = strip_blanks(text);
    if (t.size() < kButtonMin) {
        t.insert(0, blanks((kButtonMin - t.size()) / 2));
        t.resize(kButtonMin, ' ');
    }
    return t;
}

// The shorter text centred in the longer one's length.
void even_up(std::string& a, std::string& b) {
    std::string& shorter = a.size() < b.size() ? a : b;
    const std::size_t length = std::max(a.size(), b.size());
    shorter.insert(0, blanks((length - shorter.size()) / 2));
    shorter.resize(length, ' ');
}

class Dialog {
public:
    Dialog(Console& con, const Scheme& scheme, const std::string& choice1, const std::string& keys1,
           const std::string& choice2, const std::string& keys2, int& selection)
        : con_(con), scheme_(scheme), choice1_(choice1), keys1_(keys1), choice2_(choice2),
          keys2_(keys2), selection_(selection), pointer_(con) {
        // A freshly initialised mouse, its pointer shown in the top left cell.
        pointer_.move_to(1, 1);
        pointer_.show();
    }

    void open(int last_line, const std::vector<std::string>& lines, std::string& position,
              const std::string& title, int width);
    // Waits for Enter or Esc.
    void run();

private:
    void paint_button(int first, int last, const std::string& text, bool highlighted);
    void paint_buttons();
    bool on_button1(int row, int col) const;
    bool on_button2(int row, int col) const;
    std::string input();

    Console& con_;
    const Scheme& scheme_;
    const std::string& choice1_;
    const std::string& keys1_;
    const std::string& choice2_;
    const std::string& keys2_;
    int& selection_;
    Pointer pointer_;
    int top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
    int cx_ = 0;          // the centre column the texts and buttons are placed from
    int button_row_ = 0;  // r, the buttons' text row
    int length_ = 0;      // L, the length of both button texts
    bool placing_pointer_ = false;
};

void Dialog::open(int last_line, const std::vector<std::string>& lines, std::string& position,
                  const std::string& title, int width) {
    length_ = static_cast<int>(choice1_.size());
    const int n = last_line;
    if (is_row_column(position)) {
        const RowColumn rc = read_row_column(position, "01", width);
        top_ = rc.row + 1;
        left_ = rc.col;
        bottom_ = top_ + n + 7;
        right_ = left_ + width - 1;
        cx_ = round_half_even(left_ + (right_ - left_) / 2.0 + 0.5);
    } else {
        std::int16_t quad = static_cast<std::int16_t>(read_quarter(position));
        std::int16_t r0 = 0, c0 = 0, status = 0;
        std::int16_t w = static_cast<std::int16_t>(width + 8), h = static_cast<std::int16_t>(n + 8);
        SETQUAD(quad, r0, c0, w, h, status);
        cx_ = c0;
        top_ = round_half_even(r0 - (n + 7) / 2.0);
        left_ = round_half_even(cx_ - width / 2.0);
        bottom_ = top_ + n + 7;
        right_ = left_ + width - 1;
    }
    button_row_ = top_ + n + 6;

    pointer_.hide();
    std::int16_t t = static_cast<std::int16_t>(top_), l = static_cast<std::int16_t>(left_);
    std::int16_t b = static_cast<std::int16_t>(bottom_), r = static_cast<std::int16_t>(right_);
    std::int16_t style = 1, fg = static_cast<std::int16_t>(scheme_.window.fg);
    std::int16_t bg = static_cast<std::int16_t>(scheme_.window.bg), explode = 0, shadow = 1, status = 0;
    std::string frame_title;
    MAKEWIND(con_, t, l, b, r, style, fg, bg, explode, shadow, frame_title, status);

    const std::string line(static_cast<std::size_t>(width), kDoubleLine);
    con_.write_direct(line, top_, left_, scheme_.window.attr(), status);
    con_.write_direct(line, top_ + 2, left_, scheme_.window.attr(), status);
    con_.write_direct(title, top_ + 1, left_, scheme_.title_attr, status);

    // The lines all begin in one column; they are not centred one by one.
    const int text_col = round_half_even(cx_ - width / 2.0 + 1);
    for (int i = 0; i <= n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index < lines.size()) con_.write_direct(lines[index], top_ + 4 + i, text_col, scheme_.text_attr, status);
    }

    placing_pointer_ = true;
    paint_buttons();
}

void Dialog::paint_button(int first, int last, const std::string& text, bool highlighted) {
    const Colours& c = highlighted ? scheme_.highlighted : scheme_.other;
    std::int16_t t = static_cast<std::int16_t>(button_row_), l = static_cast<std::int16_t>(first);
    std::int16_t b = t, r = static_cast<std::int16_t>(last);
    std::int16_t style = 1, fg = static_cast<std::int16_t>(c.fg), bg = static_cast<std::int16_t>(c.bg);
    std::int16_t explode = 0, shadow = 0, status = 0;
    std::string frame_title;
    MAKEWIND(con_, t, l, b, r, style, fg, bg, explode, shadow, frame_title, status);
    con_.write_direct(text, button_row_, first, c.attr(), status);
}

void Dialog::paint_buttons() {
    pointer_.hide();
    paint_button(cx_ - length_ - 4, cx_ - 5, choice1_, selection_ == 0);
    paint_button(cx_ + 4, cx_ + length_ + 3, choice2_, selection_ != 0);
    if (placing_pointer_) {
        // The middle of the highlighted button's area, frame included.
        const int a = selection_ == 0 ? cx_ - length_ - 5 : cx_ + 3;
        const int b = selection_ == 0 ? cx_ - 4 : cx_ + length_ + 4;
        pointer_.move_to(button_row_, a + (b - a) / 2);
        placing_pointer_ = false;
    }
    pointer_.show();
}

bool Dialog::on_button1(int row, int col) const {
    return row >= button_row_ - 1 && row <= button_row_ + 1 && col >= cx_ - length_ - 5 && col <= cx_ - 4;
}

bool Dialog::on_button2(int row, int col) const {
    return row >= button_row_ - 1 && row <= button_row_ + 1 && col >= cx_ + 3 && col <= cx_ + length_ + 4;
}

std::string Dialog::input() {
    const std::string enter(1, kEnter);
    for (;;) {
        if (pointer_.present()) {
            int row = 0, col = 0;
            pointer_.cell(row, col);
            const bool pressed = pointer_.presses() > 0;
            if (row < top_ || row > bottom_ || col < left_ || col > right_) {
                if (pressed) return std::string(1, kEsc);
            } else if (on_button1(row, col)) {
                // The other button's click moves the highlight through its first hot key.
                if (pressed) return selection_ == 1 ? keys1_.substr(0, 1) : enter;
            } else if (on_button2(row, col)) {
                if (pressed) return selection_ == 1 ? enter : keys2_.substr(0, 1);
            } else {
                pointer_.discard_presses();
            }
        }
        // A key is the answer; after a mouse report or a resize the pointer
        // is looked at again.
        InputEvent event = con_.wait_event();
        if (event.kind == InputEvent::Kind::key) return std::move(event.key);
    }
}

void Dialog::run() {
    for (;;) {
        const std::string key = input();
        if (key.empty()) continue;  // a click on a button without hot keys
        if (key.size() == 2) {
            const int scan = static_cast<unsigned char>(key[1]);
            if ((scan == kLeft || scan == kRight) && (selection_ == 0 || selection_ == 1)) {
                selection_ = 1 - selection_;
                paint_buttons();
            } else {
                error_tones(con_);
            }
            continue;
        }
        const char k = key[0];
        if (k == kEsc) {
            selection_ = -1;
            break;
        }
        if (k == kEnter) break;
        if (keys1_.find(k) != std::string::npos && selection_ == 1) {
            selection_ = 0;
            paint_buttons();
        } else if (keys2_.find(k) != std::string::npos && selection_ == 0) {
            selection_ = 1;
            paint_buttons();
        } else {
            // Including the hot key of the button already highlighted: hot keys never confirm.
            error_tones(con_);
        }
    }
    pointer_.hide();
}

}  // namespace

void QUERY(Console& con, std::int16_t& last_line, const std::vector<std::string>& lines,
           std::string& position, std::string& title, std::string& choice1,
           const std::string& keys1, std::string& choice2, const std::string& keys2,
           std::int16_t& scheme, std::int16_t& selection) {
    const Scheme& colours = scheme == 1 ? kRed : kBrown;
    // Any incoming value but 0 highlights button 2 and is taken as 1, so that
    // the arrows, hot keys and clicks all work from it.
    int sel = selection == 0 ? 0 : 1;
    const int n = last_line;

    Dialog dialog(con, colours, choice1, keys1, choice2, keys2, sel);

    std::size_t w0 = 0;
    for (int i = 0; i <= n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index < lines.size()) w0 = std::max(w0, lines[index].size());
    }
    const std::string title_text = strip_blanks(title);
    w0 = std::max(w0, title_text.size());
    choice1 = button_text(choice1);
    choice2 = button_text(choice2);
    even_up(choice1, choice2);
    w0 = std::max(w0, 2 * choice1.size() + 8);
    const std::size_t d = (w0 - title_text.size()) / 2;  // w0 is never below the title's length
    title = blanks(d) + title_text + blanks(d);

    dialog.open(n, lines, position, title, static_cast<int>(w0) + 2);
    dialog.run();
    selection = static_cast<std::int16_t>(sel);
}

}  // namespace orbitry::kit

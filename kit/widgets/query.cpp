// QUERY: the two-button choice dialog. The window, title and text lines are
// painted once; every change of the selection repaints only the buttons.
#include "query.hpp"

#include <algorithm>
#include <cstdlib>

#include "attribute.hpp"
#include "keys.hpp"
#include "makewind.hpp"
#include "paint.hpp"
#include "pointer.hpp"
#include "rounding.hpp"
#include "setquad.hpp"

namespace orbitry::kit {

namespace {

using keys::kEnter, keys::kEsc, keys::kLeft, keys::kRight;
constexpr char kDoubleLine = static_cast<char>(205);
constexpr std::size_t kButtonMin = 8;

struct SchemeColours {
    Colours window;  // frame, inside and the double lines
    int title_attr;
    int text_attr;
    Colours highlighted;
    Colours other;
};

using palette::black, palette::brown, palette::light_grey, palette::red, palette::bright_white;
// The red scheme's title blinks.
constexpr SchemeColours kRed{{bright_white, red}, attribute(blinking(bright_white), red),
                             window_attribute(light_grey, red), {black, light_grey}, {light_grey, red}};
constexpr SchemeColours kBrown{{black, brown}, window_attribute(black, brown),
                               window_attribute(black, brown), {black, light_grey}, {black, brown}};

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Stripped, and centred in at least eight columns.
std::string button_text(std::string_view text) {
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

class DialogWindow {
public:
    DialogWindow(Console& con, const Dialog& dialog, int& selection)
        : con_(con), scheme_(dialog.scheme == Scheme::red ? kRed : kBrown),
          choice1_(dialog.texts.button1), keys1_(dialog.keys1), choice2_(dialog.texts.button2),
          keys2_(dialog.keys2), selection_(selection), pointer_(con) {
        // A freshly initialised mouse, its pointer shown in the top left cell.
        pointer_.move_to(1, 1);
        pointer_.show();
    }

    void open(const Dialog& dialog);
    // Waits for Enter or Esc.
    void run();

private:
    void place(const Placement& where, int last_line, int width);
    void paint_button(int first, int last, const std::string& text, bool highlighted);
    void paint_buttons();
    bool on_button1(int row, int col) const;
    bool on_button2(int row, int col) const;
    std::string input();

    Console& con_;
    const SchemeColours& scheme_;
    const std::string& choice1_;
    const std::string_view keys1_;
    const std::string& choice2_;
    const std::string_view keys2_;
    int& selection_;
    Pointer pointer_;
    int top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
    int cx_ = 0;          // the centre column the texts and buttons are placed from
    int button_row_ = 0;  // r, the buttons' text row
    int length_ = 0;      // L, the length of both button texts
    bool placing_pointer_ = false;
};

// The window rectangle and the centre column for n + 1 text lines and a
// window width columns wide.
void DialogWindow::place(const Placement& where, int n, int width) {
    if (const Point* at = std::get_if<Point>(&where)) {
        top_ = at->row + 1;
        left_ = at->col;
        bottom_ = top_ + n + 7;
        right_ = left_ + width - 1;
        cx_ = round_half_even(left_ + (right_ - left_) / 2.0 + 0.5);
    } else {
        const Point centre = quarter_centre(std::get<Quarter>(where), width + 8, n + 8);
        cx_ = centre.col;
        top_ = round_half_even(centre.row - (n + 7) / 2.0);
        left_ = round_half_even(cx_ - width / 2.0);
        bottom_ = top_ + n + 7;
        right_ = left_ + width - 1;
    }
    button_row_ = top_ + n + 6;
}

void DialogWindow::open(const Dialog& dialog) {
    const int n = dialog.lines.count() - 1;
    const int width = dialog.texts.width;
    length_ = static_cast<int>(choice1_.size());
    place(dialog.where, n, width);

    pointer_.hide();
    const WindowLook look{Border::single, scheme_.window, false, true, ""};
    draw_window(con_, {top_, left_, bottom_, right_}, look);
    // The window's title is the dialog's title row.
    con_.description().windows.back().title = strip_blanks(dialog.texts.title);

    const std::string line(static_cast<std::size_t>(width), kDoubleLine);
    const int window_attr = window_attribute(scheme_.window);
    paint_text(con_, line, {top_, left_}, window_attr);
    paint_text(con_, line, {top_ + 2, left_}, window_attr);
    paint_text(con_, dialog.texts.title, {top_ + 1, left_}, scheme_.title_attr);

    // The lines all begin in one column; they are not centred one by one.
    // They are the window's own text, read as its lines.
    const int text_col = round_half_even(cx_ - width / 2.0 + 1);
    for (int i = 0; i <= n; ++i)
        con_.write_text(dialog.lines.text(i + 1), top_ + 4 + i, text_col, scheme_.text_attr);

    placing_pointer_ = true;
    paint_buttons();
}

void DialogWindow::paint_button(int first, int last, const std::string& text, bool highlighted) {
    const Colours& c = highlighted ? scheme_.highlighted : scheme_.other;
    draw_box(con_, {button_row_, first, button_row_, last}, Border::single, c);
    paint_text(con_, text, {button_row_, first}, window_attribute(c));
    if (!highlighted) return;
    // The highlighted button as the focus: its text's cells, and first or second of the two.
    Focus& focus = con_.description().focus;
    focus.kind = Focus::Kind::answer;
    focus.place = {button_row_, first, button_row_, last};
    focus.text = strip_blanks(text);
    focus.position = selection_ == 0 ? 1 : 2;
    focus.count = 2;
}

void DialogWindow::paint_buttons() {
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

bool DialogWindow::on_button1(int row, int col) const {
    return row >= button_row_ - 1 && row <= button_row_ + 1 && col >= cx_ - length_ - 5 && col <= cx_ - 4;
}

bool DialogWindow::on_button2(int row, int col) const {
    return row >= button_row_ - 1 && row <= button_row_ + 1 && col >= cx_ + 3 && col <= cx_ + length_ + 4;
}

std::string DialogWindow::input() {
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
                if (pressed) return selection_ == 1 ? std::string(keys1_.substr(0, 1)) : enter;
            } else if (on_button2(row, col)) {
                if (pressed) return selection_ == 1 ? enter : std::string(keys2_.substr(0, 1));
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

void DialogWindow::run() {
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
        if (keys1_.find(k) != std::string_view::npos && selection_ == 1) {
            selection_ = 0;
            paint_buttons();
        } else if (keys2_.find(k) != std::string_view::npos && selection_ == 0) {
            selection_ = 1;
            paint_buttons();
        } else {
            // Including the hot key of the button already highlighted: hot keys never confirm.
            error_tones(con_);
        }
    }
    pointer_.hide();
    con_.description().focus = Focus{};
}

}  // namespace

DialogTexts dialog_texts(const TextList& lines, std::string_view title, std::string_view choice1,
                         std::string_view choice2) {
    std::size_t w0 = 0;
    for (int i = 1; i <= lines.count(); ++i) w0 = std::max(w0, lines.text(i).size());
    const std::string title_text = strip_blanks(title);
    w0 = std::max(w0, title_text.size());
    DialogTexts texts;
    texts.button1 = button_text(choice1);
    texts.button2 = button_text(choice2);
    even_up(texts.button1, texts.button2);
    w0 = std::max(w0, 2 * texts.button1.size() + 8);
    const std::size_t d = (w0 - title_text.size()) / 2;  // w0 is never below the title's length
    texts.title = blanks(d) + title_text + blanks(d);
    texts.width = static_cast<int>(w0) + 2;
    return texts;
}

Choice choose(Console& con, const Dialog& dialog, Choice first) {
    int selection = first == Choice::first ? 0 : 1;
    DialogWindow window(con, dialog, selection);
    window.open(dialog);
    window.run();
    return static_cast<Choice>(selection);
}

void QUERY(Console& con, std::int16_t& last_line, const std::vector<std::string>& lines,
           std::string& position, std::string& title, std::string& choice1,
           const std::string& keys1, std::string& choice2, const std::string& keys2,
           std::int16_t& scheme, std::int16_t& selection) {
    const TextList shown(lines, last_line + 1);
    const DialogTexts texts = dialog_texts(shown, title, choice1, choice2);
    title = texts.title;
    choice1 = texts.button1;
    choice2 = texts.button2;
    const Placement where = read_placement(position, "01", texts.width);
    // Any incoming value but 0 highlights button 2 and is taken as 1, so that
    // the arrows, hot keys and clicks all work from it.
    const Choice first = selection == 0 ? Choice::first : Choice::second;
    const Dialog dialog{shown, texts, keys1, keys2, scheme == 1 ? Scheme::red : Scheme::brown, where};
    selection = static_cast<std::int16_t>(choose(con, dialog, first));
}

}  // namespace orbitry::kit

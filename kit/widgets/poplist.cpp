// POPLIST: the framed pick list. One call places the window, paints title,
// separator and items, then runs input cycles (keys, first letters, mouse)
// until Enter takes the highlighted item or Esc cancels.
#include "poplist.hpp"

#include <algorithm>

#include "keys.hpp"
#include "makewind.hpp"
#include "paint.hpp"
#include "pointer.hpp"
#include "rounding.hpp"
#include "setquad.hpp"

namespace orbitry::kit {

namespace {

using keys::kEnter, keys::kEsc, keys::kUp, keys::kDown, keys::kPgUp, keys::kPgDn, keys::kHome, keys::kEnd;
using keys::extended;
constexpr char kDoubleLine = static_cast<char>(205);
constexpr char kMarkUp = 30, kMarkDown = 31;

// The part of an item that is shown: up to its first code-0 character when
// that stands at the second position or later.
std::string_view visible_text(std::string_view item) {
    const auto nul = item.find('\0');
    return (nul != std::string_view::npos && nul >= 1) ? item.substr(0, nul) : item;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The top left cell of the inside of a list width columns wide with rows
// item rows: below the frame's top border at a row and a column, or around
// the centre of a quarter.
Point inside_corner(const Placement& where, int width, int rows) {
    if (const Point* at = std::get_if<Point>(&where)) return {at->row + 1, at->col};
    const Point centre = quarter_centre(std::get<Quarter>(where), width, rows);
    return {round_half_even(centre.row - (rows + 2) / 2.0 + 0.5),
            round_half_even(centre.col - width / 2.0 + 0.5)};
}

// One list on the screen: its layout, the items it shows and the bar.
class ListWindow {
public:
    ListWindow(Console& con, const TextList& items, int rows)
        : con_(con), items_(items), count_(items.count()), rows_(rows), pointer_(con) {}

    // Layout, frame, title and separator; then the first painting with the
    // bar on item requested. Returns whether the shadow fits.
    bool open(const PickList& list, int requested);
    // Input cycles until Enter or Esc; the item taken, or 0.
    int run();

private:
    void describe_focus();
    void write_item(int i, int row, int attr);
    void paint_title(std::string_view title, int attr);
    void repaint();
    void jump(int i);
    void home();
    void end();
    void down();
    void up();
    void page_up();
    void page_down();
    void on_scan(int scan);
    void letter_search(char key);
    std::string input();

    Console& con_;
    const TextList items_;
    const int count_;  // N, the items
    const int rows_;   // V, the item rows the window has
    Pointer pointer_;
    int width_ = 0;
    int top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
    int item_attr_ = 0, bar_attr_ = 0;
    int selected_ = 1;     // S, the highlighted item
    int first_shown_ = 1;  // T and B, the first and last item on screen
    int last_shown_ = 1;
    int bar_item_ = 1;     // P, the item the bar stands on as the next repaint finds it; 0 forces a full one
    int bar_row_ = 0;
    bool placing_pointer_ = false;
};

// The highlighted item as the focus: the bar's cells, the item's text and
// its place in the list.
void ListWindow::describe_focus() {
    Focus& focus = con_.description().focus;
    focus.kind = Focus::Kind::item;
    focus.place = {bar_row_, left_, bar_row_, right_};
    focus.text = strip_blanks(visible_text(items_.text(selected_)));
    focus.position = selected_;
    focus.count = count_;
}

void ListWindow::write_item(int i, int row, int attr) {
    std::string text(visible_text(items_.text(i)));
    text.resize(static_cast<std::size_t>(width_), ' ');
    paint_text(con_, text, {row, left_}, attr);
}

// The title centred in the width, so that its colours fill the whole row.
void ListWindow::paint_title(std::string_view title, int attr) {
    std::string padded(title);
    const int length = static_cast<int>(title.size());
    if (length != width_) {
        const int k = round_half_even(width_ / 2.0 - length / 2.0 - 0.5);
        padded.assign(static_cast<std::size_t>(width_), ' ');
        padded.replace(static_cast<std::size_t>(k), title.size(), title);
    }
    paint_text(con_, padded, {top_, left_}, attr);
}

bool ListWindow::open(const PickList& list, int requested) {
    pointer_.show();
    pointer_.move_to(1, 1);
    pointer_.hide();

    width_ = list_width(list.title, items_);
    const Point corner = inside_corner(list.where, width_, rows_);
    top_ = corner.row;
    left_ = corner.col;
    bottom_ = top_ + rows_ + 1;
    right_ = left_ + width_ - 1;

    item_attr_ = window_attribute(list.item_colours);
    bar_attr_ = window_attribute(reversed(list.item_colours));
    const WindowLook look{Border::double_top_bottom, list.item_colours, false, list.shadow, ""};
    const bool shadow_fits = draw_window(con_, {top_, left_, bottom_, right_}, look);
    // The window's title is the list's title row.
    con_.description().windows.back().title = strip_blanks(list.title);
    paint_title(list.title, window_attribute(list.title_colours));
    const std::string separator(static_cast<std::size_t>(width_), kDoubleLine);
    paint_text(con_, separator, {top_ + 1, left_}, item_attr_);

    selected_ = bar_item_ = first_shown_ = 1;
    last_shown_ = rows_;
    bar_row_ = top_ + 2;
    placing_pointer_ = true;
    repaint();
    if (requested != 1) jump(requested);
    placing_pointer_ = false;
    return shadow_fits;
}

void ListWindow::repaint() {
    if (first_shown_ < 1) first_shown_ = 1;
    if (last_shown_ > count_) last_shown_ = count_;
    const int d = std::clamp(last_shown_ - selected_, 0, rows_ - 1);
    pointer_.hide();

    if (selected_ != bar_item_ && first_shown_ <= bar_item_ && bar_item_ <= last_shown_) {
        write_item(bar_item_, bar_row_, item_attr_);
    } else {
        for (int i = first_shown_; i <= last_shown_; ++i)
            write_item(i, top_ + 2 + (i - first_shown_), item_attr_);
    }

    int row = bottom_ - d;
    if (last_shown_ == count_ && selected_ >= count_) {
        selected_ = count_;
        row = bottom_;
    }
    write_item(selected_, row, bar_attr_);
    bar_row_ = row;
    describe_focus();
    if (placing_pointer_) pointer_.move_to(row, left_ + width_ / 2);
    bar_item_ = selected_;

    if (rows_ < count_) {
        // The marks stand whether or not the list can move further that way.
        const std::string marks{' ', kMarkUp, ' ', kDoubleLine, ' ', kMarkDown, ' '};
        const int col = round_half_even(left_ + (right_ - left_) / 2.0 - 3);
        paint_text(con_, marks, {top_ + 1, col}, item_attr_);
        paint_text(con_, marks, {bottom_ + 1, col}, item_attr_);
    }
    pointer_.discard_presses();
    pointer_.show();
}

void ListWindow::jump(int i) {
    selected_ = i;
    if (first_shown_ <= i && i <= last_shown_) {
        repaint();
    } else {
        bar_item_ = first_shown_ = i;
        last_shown_ = i + rows_ - 1;
        if (last_shown_ > count_) {
            last_shown_ = count_;
            first_shown_ = count_ - rows_ + 1;
        }
        repaint();
    }
    bar_item_ = selected_;
}

void ListWindow::home() {
    bar_item_ = selected_;
    if (selected_ == 1) {
        error_tones(con_);
        return;
    }
    selected_ = bar_item_ = first_shown_ = 1;
    last_shown_ = rows_;
    repaint();
}

void ListWindow::end() {
    bar_item_ = selected_;
    if (selected_ == count_) {
        error_tones(con_);
        return;
    }
    selected_ = bar_item_ = last_shown_ = count_;
    first_shown_ = count_ - rows_ + 1;
    repaint();
}

// Down from the last item wraps round in a list that shows every item and
// stops with the error tones in a scrolling one.
void ListWindow::down() {
    ++selected_;
    if (selected_ > count_) {
        if (rows_ == count_) {
            selected_ = first_shown_ = 1;
            last_shown_ = bar_item_ = count_;
            repaint();
        } else {
            selected_ = count_;
            error_tones(con_);
        }
    } else if (selected_ > last_shown_) {
        ++first_shown_;
        ++last_shown_;
        bar_item_ = 0;
        repaint();
    } else {
        repaint();
    }
}

void ListWindow::up() {
    --selected_;
    if (selected_ < 1) {
        if (rows_ == count_) {
            selected_ = last_shown_ = count_;
            first_shown_ = bar_item_ = 1;
            repaint();
        } else {
            selected_ = 1;
            error_tones(con_);
        }
    } else if (selected_ < first_shown_) {
        --first_shown_;
        --last_shown_;
        bar_item_ = 0;
        repaint();
    } else {
        repaint();
    }
}

// A page up from the first page goes to the last item.
void ListWindow::page_up() {
    bar_item_ = selected_;
    selected_ -= rows_;
    if (selected_ < 1) {
        selected_ = bar_item_;
        end();
        return;
    }
    first_shown_ -= rows_;
    last_shown_ -= rows_;
    if (first_shown_ < 1) {
        first_shown_ = 1;
        last_shown_ = rows_;
    }
    repaint();
}

// A page down past the end goes to the first item when the last one is on
// screen, and to the last page and item when it is not yet.
void ListWindow::page_down() {
    bar_item_ = selected_;
    selected_ += rows_;
    if (selected_ > count_ && last_shown_ >= count_) {
        selected_ = bar_item_;
        home();
        return;
    }
    first_shown_ += rows_;
    last_shown_ += rows_;
    if (last_shown_ > count_) {
        last_shown_ = count_;
        first_shown_ = count_ - rows_ + 1;
        selected_ = bar_item_ = count_;
    }
    repaint();
}

void ListWindow::on_scan(int scan) {
    switch (scan) {
        case kDown: down(); break;
        case kUp: up(); break;
        case kPgUp: page_up(); break;
        case kPgDn: page_down(); break;
        case kHome: home(); break;
        case kEnd: end(); break;
        default: error_tones(con_); break;
    }
}

void ListWindow::letter_search(char key) {
    const char wanted = upper(key);
    int i = selected_;
    // From the item after the highlighted one round to the highlighted one itself.
    for (int examined = 0; examined < count_; ++examined) {
        i = i % count_ + 1;
        const std::string_view text = items_.text(i);
        const auto first = text.find_first_not_of(' ');
        if (first != std::string_view::npos && upper(text[first]) == wanted) {
            jump(i);
            return;
        }
    }
}

std::string ListWindow::input() {
    for (;;) {
        if (pointer_.present()) {
            int row = 0, col = 0;
            pointer_.cell(row, col);
            if (row >= top_ + 2 && row <= bottom_ && col >= left_ && col <= right_) {
                const int under = first_shown_ + row - (top_ + 2);
                if (under == selected_) {
                    if (pointer_.presses() > 0) return std::string(1, kEnter);
                } else if (pointer_.presses() > 0) {
                    // A first click moves the bar; the repaint drops the press.
                    selected_ = under;
                    repaint();
                    if (pointer_.presses() > 0) return std::string(1, kEnter);
                }
            } else if (pointer_.presses() > 0) {
                if (col < left_ - 1 || col > right_ + 1) return std::string(1, kEsc);
                const int shown = con_.cell_char(row, col);
                const bool scrolls = rows_ < count_;
                if (scrolls && row == top_ + 1) return extended(shown == kMarkDown ? kPgDn : kPgUp);
                if (scrolls && row == bottom_ + 1) return extended(shown == kMarkUp ? kPgUp : kPgDn);
                return std::string(1, kEsc);
            }
        }
        // A key is the answer; after a mouse report or a resize the pointer
        // is looked at again.
        InputEvent event = con_.wait_event();
        if (event.kind == InputEvent::Kind::key) return std::move(event.key);
    }
}

int ListWindow::run() {
    for (;;) {
        pointer_.discard_presses();
        const std::string key = input();
        if (key.size() == 2) {
            on_scan(static_cast<unsigned char>(key[1]));
            continue;
        }
        if (key[0] == kEnter) break;
        if (key[0] == kEsc) {
            selected_ = 0;
            break;
        }
        const int before = selected_;
        letter_search(key[0]);
        if (selected_ == before) error_tones(con_);
    }
    pointer_.hide();
    con_.description().focus = Focus{};
    return selected_;
}

}  // namespace

int list_width(std::string_view title, const TextList& items) {
    int width = static_cast<int>(title.size());
    for (int i = 1; i <= items.count(); ++i)
        width = std::max(width, static_cast<int>(visible_text(items.text(i)).size()));
    return width;
}

Picked pick(Console& con, const PickList& list, int rows, int first) {
    const int count = list.items.count();
    // A list with nothing to pick is cancelled at once; a window of no rows
    // is shown with one.
    if (count < 1) return {};
    ListWindow window(con, list.items, std::clamp(rows, 1, count));
    Picked picked;
    picked.shadow_fits = window.open(list, (first < 1 || first > count) ? 1 : first);
    picked.item = window.run();
    return picked;
}

int pick_from_menu(Console& con, const PickList& list, int first) {
    return pick(con, list, list.items.count(), first).item;
}

void pick_in_place(Console& con, std::string& title, int rows, int count,
                   const std::vector<std::string>& items, Colours item_colours,
                   Colours title_colours, std::string& position, std::int16_t& shadow,
                   std::int16_t& selection) {
    if (count < 1) {
        // Nothing to pick: cancelled at once, the position left as it was.
        selection = 0;
        title.clear();
        return;
    }
    const TextList texts(items, count);
    const Placement where = read_placement(position, "02", list_width(title, texts));
    const PickList list{title, texts, where, item_colours, title_colours, shadow != 0};
    const Picked picked = pick(con, list, rows, selection);
    if (!picked.shadow_fits) shadow = 0;
    selection = static_cast<std::int16_t>(picked.item);
    title.clear();
}

void POPLIST(Console& con, std::string& title, std::int16_t& visible, std::int16_t& count,
             const std::vector<std::string>& items, std::int16_t& item_fg, std::int16_t& item_bg,
             std::int16_t& title_fg, std::int16_t& title_bg, std::string& position,
             std::int16_t& shadow, std::int16_t& selection, std::int16_t& status) {
    status = 0;
    if (visible > count) visible = count;
    const Colours item_colours{static_cast<Colour>(item_fg), static_cast<Colour>(item_bg)};
    const Colours title_colours{static_cast<Colour>(title_fg), static_cast<Colour>(title_bg)};
    pick_in_place(con, title, visible, count, items, item_colours, title_colours, position, shadow, selection);
}

}  // namespace orbitry::kit

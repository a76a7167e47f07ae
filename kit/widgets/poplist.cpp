// POPLIST: the framed pick list. One call places the window, paints title,
// separator and items, then runs input cycles (keys, first letters, mouse)
// until Enter takes the highlighted item or Esc cancels.
#include "poplist.hpp"

#include <algorithm>

#include "attribute.hpp"
#include "keys.hpp"
#include "makewind.hpp"
#include "pointer.hpp"
#include "position.hpp"
#include "rounding.hpp"
#include "setquad.hpp"

namespace orbitry::kit {

namespace {

using keys::kEnter, keys::kEsc, keys::kUp, keys::kDown, keys::kPgUp, keys::kPgDn, keys::kHome, keys::kEnd;
using keys::extended;
constexpr char kDoubleLine = static_cast<char>(205);
constexpr char kMarkUp = 30, kMarkDown = 31;
// Double top and bottom, single sides.
constexpr std::int16_t kFrameStyle = 4;

// The part of an item that is shown: up to its first code-0 character when
// that stands at the second position or later.
std::string visible_text(const std::string& item) {
    const auto nul = item.find('\0');
    return (nul != std::string::npos && nul >= 1) ? item.substr(0, nul) : item;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

class PickList {
public:
    PickList(Console& con, const std::vector<std::string>& items, int count, int visible)
        : con_(con), items_(items), n_(count), v_(visible), pointer_(con) {}

    // Layout, frame, title and separator; then the first painting.
    void open(std::string& title, int item_fg, int item_bg, int title_fg, int title_bg,
              std::string& position, std::int16_t& shadow, int requested);
    // Input cycles until Enter or Esc; the item taken, or 0.
    int run();

private:
    std::string item(int i) const;
    void write_item(int i, int row, int attr);
    void repaint();
    void jump(int i);
    void home();
    void end();
    void on_scan(int scan);
    void letter_search(char key);
    std::string input();

    Console& con_;
    const std::vector<std::string>& items_;
    const int n_;  // N
    const int v_;  // V
    Pointer pointer_;
    int width_ = 0;
    int top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
    int item_attr_ = 0, bar_attr_ = 0;
    int s_ = 1;  // S, the highlighted item
    int t_ = 1;  // T and B, the first and last item on screen
    int b_ = 1;
    int p_ = 1;  // P, the item the bar stands on as the next repaint finds it; 0 forces a full one
    int bar_row_ = 0;
    bool placing_pointer_ = false;
};

std::string PickList::item(int i) const {
    // Items the caller's array does not hold show as empty rows.
    const auto index = static_cast<std::size_t>(i - 1);
    return (i >= 1 && index < items_.size()) ? items_[index] : std::string{};
}

void PickList::write_item(int i, int row, int attr) {
    std::string text = visible_text(item(i));
    text.resize(static_cast<std::size_t>(width_), ' ');
    std::int16_t status = 0;
    con_.write_direct(text, row, left_, attr, status);
}

void PickList::open(std::string& title, int item_fg, int item_bg, int title_fg, int title_bg,
                    std::string& position, std::int16_t& shadow, int requested) {
    pointer_.show();
    pointer_.move_to(1, 1);
    pointer_.hide();

    width_ = static_cast<int>(title.size());
    for (int i = 1; i <= n_; ++i) width_ = std::max(width_, static_cast<int>(visible_text(item(i)).size()));

    if (is_row_column(position)) {
        const RowColumn rc = read_row_column(position, "02", width_);
        top_ = rc.row + 1;
        left_ = rc.col;
    } else {
        std::int16_t quad = static_cast<std::int16_t>(read_quarter(position));
        std::int16_t r0 = 0, c0 = 0, status = 0;
        std::int16_t w = static_cast<std::int16_t>(width_), h = static_cast<std::int16_t>(v_);
        SETQUAD(quad, r0, c0, w, h, status);
        top_ = round_half_even(r0 - (v_ + 2) / 2.0 + 0.5);
        left_ = round_half_even(c0 - width_ / 2.0 + 0.5);
    }
    bottom_ = top_ + v_ + 1;
    right_ = left_ + width_ - 1;

    item_attr_ = window_attribute(item_fg, item_bg);
    bar_attr_ = window_attribute(item_bg, item_fg);
    const int title_attr = window_attribute(title_fg, title_bg);

    std::int16_t t = static_cast<std::int16_t>(top_), l = static_cast<std::int16_t>(left_);
    std::int16_t b = static_cast<std::int16_t>(bottom_), r = static_cast<std::int16_t>(right_);
    std::int16_t style = kFrameStyle, fg = static_cast<std::int16_t>(item_fg);
    std::int16_t bg = static_cast<std::int16_t>(item_bg), explode = 0, status = 0;
    std::string frame_title;
    MAKEWIND(con_, t, l, b, r, style, fg, bg, explode, shadow, frame_title, status);

    // The title centred in the width, so its colours fill the whole row.
    const int length = static_cast<int>(title.size());
    if (length != width_) {
        const int k = round_half_even(width_ / 2.0 - length / 2.0 - 0.5);
        std::string padded(static_cast<std::size_t>(width_), ' ');
        padded.replace(static_cast<std::size_t>(k), title.size(), title);
        title = padded;
    }
    con_.write_direct(title, top_, left_, title_attr, status);
    con_.write_direct(std::string(static_cast<std::size_t>(width_), kDoubleLine), top_ + 1, left_,
                      item_attr_, status);

    s_ = p_ = t_ = 1;
    b_ = v_;
    bar_row_ = top_ + 2;
    placing_pointer_ = true;
    repaint();
    if (requested != 1) jump(requested);
    placing_pointer_ = false;
}

void PickList::repaint() {
    if (t_ < 1) t_ = 1;
    if (b_ > n_) b_ = n_;
    const int d = std::clamp(b_ - s_, 0, v_ - 1);
    pointer_.hide();

    if (s_ != p_ && t_ <= p_ && p_ <= b_) {
        write_item(p_, bar_row_, item_attr_);
    } else {
        for (int i = t_; i <= b_; ++i) write_item(i, top_ + 2 + (i - t_), item_attr_);
    }

    int row = bottom_ - d;
    if (b_ == n_ && s_ >= n_) {
        s_ = n_;
        row = bottom_;
    }
    write_item(s_, row, bar_attr_);
    bar_row_ = row;
    if (placing_pointer_) pointer_.move_to(row, left_ + width_ / 2);
    p_ = s_;

    if (v_ < n_) {
        // The marks stand whether or not the list can move further that way.
        const std::string marks{' ', kMarkUp, ' ', kDoubleLine, ' ', kMarkDown, ' '};
        const int col = round_half_even(left_ + (right_ - left_) / 2.0 - 3);
        std::int16_t status = 0;
        con_.write_direct(marks, top_ + 1, col, item_attr_, status);
        con_.write_direct(marks, bottom_ + 1, col, item_attr_, status);
    }
    pointer_.discard_presses();
    pointer_.show();
}

void PickList::jump(int i) {
    s_ = i;
    if (t_ <= i && i <= b_) {
        repaint();
    } else {
        p_ = t_ = i;
        b_ = i + v_ - 1;
        if (b_ > n_) {
            b_ = n_;
            t_ = n_ - v_ + 1;
        }
        repaint();
    }
    p_ = s_;
}

void PickList::home() {
    p_ = s_;
    if (s_ == 1) {
        error_tones(con_);
        return;
    }
    s_ = p_ = t_ = 1;
    b_ = v_;
    repaint();
}

void PickList::end() {
    p_ = s_;
    if (s_ == n_) {
        error_tones(con_);
        return;
    }
    s_ = p_ = b_ = n_;
    t_ = n_ - v_ + 1;
    repaint();
}

void PickList::on_scan(int scan) {
    const bool all_shown = v_ == n_;
    switch (scan) {
        case kDown:
            ++s_;
            if (s_ > n_) {
                if (all_shown) {
                    s_ = t_ = 1;
                    b_ = p_ = n_;
                    repaint();
                } else {
                    s_ = n_;
                    error_tones(con_);
                }
            } else if (s_ > b_) {
                ++t_;
                ++b_;
                p_ = 0;
                repaint();
            } else {
                repaint();
            }
            break;
        case kUp:
            --s_;
            if (s_ < 1) {
                if (all_shown) {
                    s_ = b_ = n_;
                    t_ = p_ = 1;
                    repaint();
                } else {
                    s_ = 1;
                    error_tones(con_);
                }
            } else if (s_ < t_) {
                --t_;
                --b_;
                p_ = 0;
                repaint();
            } else {
                repaint();
            }
            break;
        case kPgUp:
            p_ = s_;
            s_ -= v_;
            if (s_ < 1) {
                s_ = p_;
                end();
            } else {
                t_ -= v_;
                b_ -= v_;
                if (t_ < 1) {
                    t_ = 1;
                    b_ = v_;
                }
                repaint();
            }
            break;
        case kPgDn:
            p_ = s_;
            s_ += v_;
            if (s_ > n_ && b_ >= n_) {
                s_ = p_;
                home();
            } else {
                t_ += v_;
                b_ += v_;
                if (b_ > n_) {
                    // Past the end with the last item not yet shown: the last page.
                    b_ = n_;
                    t_ = n_ - v_ + 1;
                    s_ = p_ = n_;
                }
                repaint();
            }
            break;
        case kHome: home(); break;
        case kEnd: end(); break;
        default: error_tones(con_); break;
    }
}

void PickList::letter_search(char key) {
    const char wanted = upper(key);
    int i = s_;
    // From the item after the highlighted one round to the highlighted one itself.
    for (int examined = 0; examined < n_; ++examined) {
        i = i % n_ + 1;
        const std::string text = item(i);
        const auto first = text.find_first_not_of(' ');
        if (first != std::string::npos && upper(text[first]) == wanted) {
            jump(i);
            return;
        }
    }
}

std::string PickList::input() {
    for (;;) {
        if (pointer_.present()) {
            int row = 0, col = 0;
            pointer_.cell(row, col);
            if (row >= top_ + 2 && row <= bottom_ && col >= left_ && col <= right_) {
                const int under = t_ + row - (top_ + 2);
                if (under == s_) {
                    if (pointer_.presses() > 0) return std::string(1, kEnter);
                } else if (pointer_.presses() > 0) {
                    // A first click moves the bar; the repaint drops the press.
                    s_ = under;
                    repaint();
                    if (pointer_.presses() > 0) return std::string(1, kEnter);
                }
            } else if (pointer_.presses() > 0) {
                if (col < left_ - 1 || col > right_ + 1) return std::string(1, kEsc);
                const int shown = con_.cell_char(row, col);
                const bool scrolls = v_ < n_;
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

int PickList::run() {
    for (;;) {
        pointer_.discard_presses();
        const std::string key = input();
        if (key.size() == 2) {
            on_scan(static_cast<unsigned char>(key[1]));
            continue;
        }
        if (key[0] == kEnter) break;
        if (key[0] == kEsc) {
            s_ = 0;
            break;
        }
        const int before = s_;
        letter_search(key[0]);
        if (s_ == before) error_tones(con_);
    }
    pointer_.hide();
    return s_;
}

}  // namespace

void POPLIST(Console& con, std::string& title, std::int16_t& visible, std::int16_t& count,
             const std::vector<std::string>& items, std::int16_t& item_fg, std::int16_t& item_bg,
             std::int16_t& title_fg, std::int16_t& title_bg, std::string& position,
             std::int16_t& shadow, std::int16_t& selection, std::int16_t& status) {
    status = 0;
    if (visible > count) visible = count;
    // A list with nothing to pick is cancelled at once; a window of no rows
    // is shown with one.
    if (count < 1) {
        title.clear();
        selection = 0;
        return;
    }
    PickList list(con, items, count, std::max<int>(visible, 1));
    const int requested = (selection < 1 || selection > count) ? 1 : selection;
    list.open(title, item_fg, item_bg, title_fg, title_bg, position, shadow, requested);
    selection = static_cast<std::int16_t>(list.run());
    title.clear();
}

}  // namespace orbitry::kit

// Prompted input: the prompt, the line editor that reads one typed line on
// the screen, and the "Redo from start" loop that turns the line into a
// number or a string.
#include <algorithm>
#include <cstddef>
#include <string>

#include "console.hpp"
#include "inputline.hpp"
#include "keys.hpp"
#include "position.hpp"

namespace orbitry::kit {

namespace {

// The keys the line editor acts on (Rubout, Ctrl+Backspace, as Backspace).
using keys::kBackspace, keys::kTab, keys::kEnter, keys::kEsc, keys::kRubout;
using keys::kHome, keys::kLeft, keys::kRight, keys::kEnd, keys::kInsert, keys::kDelete;

// The longest line the editor takes, as the classic line editors do.
constexpr std::size_t kMaxLine = 255;
// Rows 1 to 24 scroll; a line typed there may push them up.
constexpr int kScrollRows = 24;
constexpr std::size_t kTabWidth = 8;

// Hides the cursor again however the typing ends.
class CursorShown {
public:
    explicit CursorShown(Console& con) : con_(con) { con_.show_cursor(true); }
    ~CursorShown() { con_.show_cursor(false); }
    CursorShown(const CursorShown&) = delete;
    CursorShown& operator=(const CursorShown&) = delete;

private:
    Console& con_;
};

// One line being typed, shown on the screen from where the cursor stood when
// typing began and running on over column 80 into the next rows. The cells
// are drawn by the direct text writer in the current colours; the cursor is
// kept on the character being edited.
class LineEditor {
public:
    LineEditor(Console& con, std::string_view question, Takes takes) : con_(con) {
        base_ = cell_index(con.cursor_row(), con.cursor_col());
        // On rows 1 to 24 the line may scroll the screen up until it starts
        // on row 1; on row 25, which never scrolls, it ends at column 80.
        scrolls_ = con.cursor_row() <= kScrollRows;
        last_cell_ = scrolls_ ? kScrollRows * kCols - 1 : kRows * kCols - 1;
        const int lowest_base = scrolls_ ? con.cursor_col() - 1 : base_;
        // The cell after the last character must hold the cursor.
        capacity_ = std::min(kMaxLine, static_cast<std::size_t>(last_cell_ - lowest_base));
        focus_.kind = Focus::Kind::prompt;
        focus_.text = strip_blanks(question);
        focus_.takes = takes;
        focus_.room = static_cast<int>(capacity_);
    }

    // Edit until Enter; returns the line and leaves the cursor on the line's
    // last character (or where typing began when the line is empty).
    std::string run() {
        {
            CursorShown shown(con_);
            describe();
            for (;;) {
                const std::string key = con_.next_key();
                if (key.size() == 2 && key[0] == '\0') {
                    extended(static_cast<unsigned char>(key[1]));
                } else if (key[0] == kEnter) {
                    break;
                } else {
                    ordinary(key[0]);
                }
            }
        }
        con_.description().focus = Focus{};
        place(text_.empty() ? 0 : text_.size() - 1);
        return text_;
    }

private:
    static int cell_index(int row, int col) { return (row - 1) * kCols + (col - 1); }

    // The prompt as the focus: the room for typing from where it begins
    // (its first row; it runs on into the next), and what stands typed.
    void describe() {
        const int row = base_ / kCols + 1;
        const int col = base_ % kCols + 1;
        focus_.place = {row, col, row, std::min(kCols, col + focus_.room - 1)};
        focus_.typed = text_;
        con_.description().focus = focus_;
    }

    void ordinary(char c) {
        const auto code = static_cast<unsigned char>(c);
        if (c == kBackspace || c == kRubout) {
            if (pos_ == 0) return;
            --pos_;
            erase(pos_, 1);
        } else if (c == kTab) {
            insert(kTabWidth - pos_ % kTabWidth, ' ');
        } else if (c == kEsc) {
            // Esc wipes the line and typing starts over.
            pos_ = 0;
            erase(0, text_.size());
        } else if (code >= 32) {
            if (insert_mode_ || pos_ == text_.size()) {
                insert(1, c);
            } else {
                text_[pos_] = c;
                ++pos_;
                redraw(pos_ - 1, text_.size());
            }
        }
        // Any other control code is ignored.
    }

    void extended(int scan) {
        switch (scan) {
            case kLeft: if (pos_ > 0) --pos_; break;
            case kRight: if (pos_ < text_.size()) ++pos_; break;
            case kHome: pos_ = 0; break;
            case kEnd: pos_ = text_.size(); break;
            case kInsert: insert_mode_ = !insert_mode_; break;
            case kDelete: if (pos_ < text_.size()) erase(pos_, 1); break;
            default: return;  // other extended keys do nothing
        }
        place(pos_);
    }

    // Insert count copies of c at the cursor, as many as the line has room for.
    void insert(std::size_t count, char c) {
        const std::size_t n = std::min(count, capacity_ - text_.size());
        if (n == 0) return;
        const std::size_t old_size = text_.size();
        text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(pos_), n, c);
        const std::size_t from = pos_;
        pos_ += n;
        redraw(from, old_size);
    }

    void erase(std::size_t at, std::size_t n) {
        const std::size_t old_size = text_.size();
        text_.erase(at, n);
        redraw(at, old_size);
    }

    // Show the line from character `from` on, blank the cells that the
    // characters left when the line got shorter, and put the cursor back.
    void redraw(std::size_t from, std::size_t old_size) {
        make_room();
        const int attr = con_.current_attribute();
        std::string tail = text_.substr(std::min(from, text_.size()));
        if (old_size > text_.size()) tail.append(old_size - std::max(text_.size(), from), ' ');
        const int first = base_ + static_cast<int>(from);
        if (!tail.empty()) con_.write_text(tail, first / kCols + 1, first % kCols + 1, attr);
        describe();
        place(pos_);
    }

    // Scroll rows 1 to 24 up while the cell after the last character would
    // fall below row 24, the way printing scrolls when it wraps there.
    void make_room() {
        while (scrolls_ && base_ + static_cast<int>(text_.size()) > last_cell_ && base_ >= kCols) {
            con_.locate(kScrollRows, 1);
            con_.print("", true);
            base_ -= kCols;
            describe();
        }
    }

    void place(std::size_t at) {
        const int cell = base_ + static_cast<int>(at);
        con_.locate(cell / kCols + 1, cell % kCols + 1);
    }

    Console& con_;
    std::string text_;
    std::size_t pos_ = 0;       // cursor position within text_
    bool insert_mode_ = true;   // Insert switches to overtyping and back
    int base_ = 0;              // cell index (0-based, row-major) of the first character
    int last_cell_ = 0;         // the last cell the line may use
    bool scrolls_ = true;
    std::size_t capacity_ = 0;
    Focus focus_;
};

}  // namespace

std::string Console::read_line(std::string_view question, Takes takes) {
    return LineEditor(*this, question, takes).run();
}

std::string Console::prompt_and_read(std::string_view prompt, bool question_mark, Takes takes) {
    // One character at a time: the prompt and "? " wrap at column 80 like
    // any printing but never jump to the next row to fit.
    for (char c : prompt) print(std::string_view(&c, 1));
    if (question_mark) {
        print("?");
        print(" ");
    }
    std::string line = read_line(prompt, takes);
    print("", true);
    return line;
}

float Console::input_number(std::string_view prompt, bool question_mark) {
    for (;;) {
        const NumberLine got = parse_number_line(prompt_and_read(prompt, question_mark, Takes::number));
        if (got.verdict == LineVerdict::ok) return got.value;
        if (got.verdict == LineVerdict::overflow) {
            report_overflow();
        } else {
            print("", true);
            print_said("Redo from start");
        }
    }
}

void Console::report_overflow() {
    print("", true);
    print_said("Overflow");
    print_said("Redo from start");
}

std::string Console::input_string(std::string_view prompt, bool question_mark, Takes takes) {
    for (;;) {
        StringLine got = parse_string_line(prompt_and_read(prompt, question_mark, takes));
        if (got.verdict == LineVerdict::ok) return std::move(got.value);
        print("", true);
        print_said("Redo from start");
    }
}

}  // namespace orbitry::kit

// What the screen shows, said in words beside the cells: the windows open
// and the active one, what has the focus in it, what row 25 says, and what
// was just heard rather than seen. The widgets that draw a thing describe
// it as they draw it; every device is handed the same description with the
// cells, so none has to guess meaning back from colours, tones or texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rect.hpp"

namespace orbitry::kit {

// One window on the screen: its rectangle with its frame, the same with the
// shadow it casts (the frame's rectangle when it casts none), its title
// ("" for none), and the lines of text printed or typed in it as they stand,
// top to bottom: without the frame, the title, a list's items or a dialog's
// buttons (those are the focus), each without the blanks around it, blank
// lines left out.
struct WindowInfo {
    Rect frame{};
    Rect shadowed{};
    std::string title;
    std::vector<std::string> lines;
    friend bool operator==(const WindowInfo&, const WindowInfo&) = default;
};

// What a prompt takes.
enum class Takes { number, text, yes_no };

// What has the focus while the program waits.
struct Focus {
    enum class Kind {
        none,    // nothing waits for a choice or an answer
        item,    // the highlighted item of a list or menu
        answer,  // the highlighted answer (button) of a question or choice dialog
        prompt,  // a prompt being answered by typing
    };
    Kind kind = Kind::none;
    // An item's or answer's cells; for a prompt, the first row of the room
    // for typing (the room runs on into the next rows when it is longer).
    Rect place{};
    // The item's or answer's text, or the prompt's question, without the
    // blanks around it.
    std::string text;
    // Place in its set (1 to count): the item in the list, the answer among
    // the dialog's; 0 for a prompt.
    int position = 0;
    int count = 0;
    // For a prompt: what it takes, how many characters it has room for, and
    // what stands typed in it.
    Takes takes = Takes::text;
    int room = 0;
    std::string typed;
    friend bool operator==(const Focus&, const Focus&) = default;
};

// What just happened that a player hears, or would miss on the cells alone.
enum class Heard {
    refused,        // a key or click led nowhere: the error tones
    result_opened,  // a window of results opened
    asked_again,    // an answer out of range: its prompt blanked and asked again, with no message
};

struct Description {
    // The windows open, from the bottom one up; the last is the active one.
    std::vector<WindowInfo> windows;
    Focus focus;
    // Row 25's message ("" when it shows none).
    std::string status;
    // What happened since the description was last handed to the device, in
    // order; a device hears each once.
    std::vector<Heard> heard;
    // The lines printed outside every window since then ("Redo from start"),
    // in order; heard once each, like the list above.
    std::vector<std::string> said;

    // The active window, or none when no window is open.
    const WindowInfo* active() const { return windows.empty() ? nullptr : &windows.back(); }

    // A window opens on top: the windows it covers entirely are gone, and
    // the focus with them.
    void open_window(WindowInfo window);
    // The screen was cleared: no window, no focus, no message.
    void clear();

    friend bool operator==(const Description&, const Description&) = default;
};

// The cell a hidden cursor rests on so that a screen reader or a braille
// display follows the focus: the first cell of the highlighted item or
// answer. None at a prompt (the typing cursor is the one shown) and when
// nothing has the focus.
std::optional<Point> focus_cell(const Description& description);

}  // namespace orbitry::kit

// A benchmark of the terminal output, run by hand: the bytes the diff writer
// sends and the time it takes for a full repaint of the title screen, for one
// Down in the main menu and for the title window's explode. The frames are
// the real ones: MAINMENU runs on the scripted device, which records them
// with their descriptions, and each frame leaves the hidden cursor on its
// description's focus, as the terminal device does.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console.hpp"
#include "keys.hpp"
#include "scripted_device.hpp"
#include "frame_writer.hpp"
#include "mainmenu.hpp"

namespace {

using orbitry::devices::terminal::FrameWriter;
using orbitry::kit::Point;
using orbitry::kit::Screen;
// Where each frame leaves the hidden cursor.
using Rests = std::vector<std::optional<Point>>;

constexpr int kRounds = 2000;

struct Figure {
    std::size_t bytes = 0;
    double micros = 0;
};

// Renders frames[first..last] in order, from a terminal that shows nothing
// known (from_scratch) or frames[first - 1]; bytes and time of the rendered part.
Figure measure(const std::vector<Screen>& frames, const Rests& rests, std::size_t first, std::size_t last,
               bool from_scratch) {
    Figure f;
    for (int round = 0; round < kRounds; ++round) {
        FrameWriter writer(false, true);  // an 80 x 25 xterm: background-colour erase
        writer.set_terminal_size(orbitry::kit::kCols, orbitry::kit::kRows);
        if (!from_scratch) writer.frame(frames[first - 1], true, rests[first - 1]);
        std::size_t bytes = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (std::size_t i = first; i <= last; ++i) bytes += writer.frame(frames[i], true, rests[i]).size();
        f.micros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        f.bytes = bytes;
    }
    f.micros /= kRounds;
    return f;
}

bool menu_shown(const Screen& s) { return s.at(14, 23).ch == 'S' && s.at(14, 24).ch == 't'; }

}  // namespace

int main() {
    orbitry::devices::script::ScriptedDevice dev;
    dev.ext(orbitry::kit::keys::kDown);  // one Down, then the script ends
    orbitry::kit::Console con(dev);
    try {
        orbitry::shell::MAINMENU(con);
    } catch (const orbitry::kit::RunEnded&) {
    }
    const std::vector<Screen>& frames = dev.frames();
    std::size_t menu = 0;
    while (menu < frames.size() && !menu_shown(frames[menu])) ++menu;
    if (menu + 1 >= frames.size()) {
        std::fprintf(stderr, "unexpected frames: %zu\n", frames.size());
        return 1;
    }
    const std::size_t down = frames.size() - 1;
    Rests rests(frames.size());
    for (const auto& shown : dev.descriptions()) rests[shown.frame] = orbitry::kit::focus_cell(shown.description);

    const Figure full = measure(frames, rests, menu, menu, true);
    const Figure step = measure(frames, rests, down, down, false);
    // The explode: every animation frame after the first (the first also
    // clears the screen, which the full repaint already measures).
    const Figure explode = measure(frames, rests, 1, menu - 1, false);

    std::printf("%-34s %8s %10s\n", "frame", "bytes", "time (us)");
    std::printf("%-34s %8zu %10.1f\n", "full repaint of the title screen", full.bytes, full.micros);
    std::printf("%-34s %8zu %10.1f\n", "one Down in the main menu", step.bytes, step.micros);
    std::printf("%-34s %8zu %10.1f  (%zu frames, paced %zu ms)\n", "title window explode", explode.bytes,
                explode.micros, menu - 1, (menu - 1) * 8);
    return 0;
}

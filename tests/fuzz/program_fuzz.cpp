// The whole program on the scripted device: a stream of keys, typed numbers
// of every form and mouse events drives the main menu through every utility
// and back until the stream ends. Any exception but the end of the stream,
// any cell written off the screen, and any run of frames without a read of
// input (a loop that never waits for the user) is a finding.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console.hpp"
#include "keys.hpp"
#include "scripted_device.hpp"
#include "mainmenu.hpp"

namespace {

using orbitry::kit::MouseButton;
using orbitry::devices::script::ScriptedDevice;

// A device that also insists on a read of input between a bounded number of
// frames, tones and pauses.
class FuzzDevice : public ScriptedDevice {
public:
    explicit FuzzDevice(bool mouse) : ScriptedDevice(mouse) { keep_all_frames(false); }

    void present(const orbitry::kit::Screen& screen, const orbitry::kit::Description& description) override {
        busy();
        ScriptedDevice::present(screen, description);
    }
    std::optional<orbitry::kit::InputEvent> next_event(orbitry::kit::Deadline deadline) override {
        since_wait_ = 0;
        return ScriptedDevice::next_event(deadline);
    }
    void tone(int hz, int ms) override {
        busy();
        ScriptedDevice::tone(hz, ms);
    }
    void pause(int ms) override {
        busy();
        ScriptedDevice::pause(ms);
    }

private:
    void busy() {
        if (++since_wait_ > kMaxStepsWithoutInput) std::abort();
    }
    static constexpr int kMaxStepsWithoutInput = 10000;
    int since_wait_ = 0;
};

// Scan codes of every extended key a PC keyboard sends, and a few it does not.
namespace keys = orbitry::kit::keys;
constexpr std::array<int, 24> kScans{
    keys::kUp, keys::kDown, keys::kLeft, keys::kRight, keys::kHome, keys::kEnd,
    keys::kPgUp, keys::kPgDn, keys::kInsert, keys::kDelete, keys::kF1, 60, 61, 62, 63, 64, 65, 66, 67,
    keys::kF10, keys::kF11, keys::kF12, 1, 255};

// Typed lines: numbers of every form, huge and tiny, the calculators' limits,
// and garbage.
constexpr std::array<std::string_view, 40> kLines{
    "0", "-4", "10", "12.5", "101", "101.5", "-1", "3500", "3500.5", "9", "9.1", "0.0",
    "1e38", "3.4e38", "3.5e38", "1e39", "-1e39", "1.5E-45", "1e-50", "1D10", "2.5d-3",
    "&HFFFF", "&H7FFF", "&O777", "&777", "&H", "1e", "1.2.3", "12abc", "1,2", " y ",
    "y", "Y", "yes", "\"y\"", "", "   ", "99999999999999999999", "1000000", "-0.5"};

constexpr std::string_view kCharacters = "yYnN0123456789.-+eEdD&HhOo!#%, \t\x08";

class Decoder {
public:
    Decoder(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return pos_ < size_; }
    int next() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void build_script(Decoder& in, ScriptedDevice& dev) {
    while (in.more()) {
        const int b = in.next();
        const int arg = b & 31;
        switch (b >> 5) {
            case 0: dev.enter(); break;
            case 1: arg < 24 ? dev.esc() : dev.idle(); break;
            case 2: dev.ext(kScans[static_cast<std::size_t>(arg) % kScans.size()]); break;
            case 3: dev.key(std::string(1, static_cast<char>(in.next()))); break;
            case 4: dev.key(std::string(1, kCharacters[static_cast<std::size_t>(arg) % kCharacters.size()])); break;
            case 5: dev.line(kLines[static_cast<std::size_t>(in.next()) % kLines.size()]); break;
            case 6: dev.move(1 + in.next() % 25, 1 + in.next() % 80); break;
            default:
                dev.click(1 + in.next() % 25, 1 + in.next() % 80,
                          (arg & 1) ? MouseButton::right : MouseButton::left);
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Decoder in(data, size);
    FuzzDevice dev((in.next() & 1) != 0);
    build_script(in, dev);
    orbitry::kit::Console con(dev);
    try {
        orbitry::shell::MAINMENU(con);
    } catch (const orbitry::kit::RunEnded&) {
    }
    if (con.offscreen_writes() != 0) std::abort();
    return 0;
}

// Runs seeded random scripts of keys, typed lines and mouse events through
// the main menu and each calculator on the scripted device, and prints one
// digest per entry point of every frame, cursor and tone they produced.
// Two builds that print the same digests drew the same screens and sounded
// the same tones: the check a reshaping of the code must pass.
//   orbitry_script_digest [scripts per entry point, default 3000]
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "console.hpp"
#include "keys.hpp"
#include "scripted_device.hpp"
#include "planetdf.hpp"
#include "shipbldr.hpp"
#include "taxcalc.hpp"
#include "travcalc.hpp"
#include "mainmenu.hpp"

namespace {

using namespace orbitry;
namespace keys = kit::keys;

constexpr std::array<int, 12> kScans{keys::kUp,   keys::kDown, keys::kLeft,   keys::kRight,
                                     keys::kHome, keys::kEnd,  keys::kPgUp,   keys::kPgDn,
                                     keys::kF1,   keys::kInsert, keys::kDelete, 66};
constexpr std::array<std::string_view, 34> kLines{
    "0", "1", "2", "3", "5", "7", "9", "10", "12.5", "50", "101", "102", "-1", "1000", "1500",
    "3500", "9.1", "1e3", "1D2", "&H10", "&O17", "1e39", "12abc", "", "y", "n", "Y", "N",
    "100000", "1000000", "18", "20", "4", "6"};

// 64-bit FNV-1a over everything a player sees and hears.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    void add(const kit::Screen& s) {
        for (const kit::Cell& c : s.cells) add(static_cast<std::uint64_t>(c.ch) << 8 | c.attr);
        add(static_cast<std::uint64_t>(s.cursor_row) << 16 | static_cast<std::uint64_t>(s.cursor_col) << 1 |
            (s.cursor_visible ? 1 : 0));
    }
};

void build_script(std::mt19937& rng, devices::script::ScriptedDevice& dev) {
    const int steps = 20 + static_cast<int>(rng() % 100);
    for (int i = 0; i < steps; ++i) {
        const unsigned pick = rng() % 20;
        if (pick < 6) dev.line(kLines[rng() % kLines.size()]);
        else if (pick < 9) dev.enter();
        else if (pick < 10) dev.esc();
        else if (pick < 13) dev.ext(kScans[rng() % kScans.size()]);
        else if (pick < 15) dev.key(std::string(1, "yYnN0123456789 .-eE&\x08q"[rng() % 21]));
        else if (pick < 16) dev.move(1 + static_cast<int>(rng() % 25), 1 + static_cast<int>(rng() % 80));
        else if (pick < 19)
            dev.click(1 + static_cast<int>(rng() % 25), 1 + static_cast<int>(rng() % 80),
                      rng() % 4 == 0 ? kit::MouseButton::right : kit::MouseButton::left);
        else dev.idle();
    }
}

template <typename Entry>
std::uint64_t digest_of(Entry entry, int scripts, unsigned salt) {
    Digest d;
    for (int n = 0; n < scripts; ++n) {
        std::mt19937 rng(static_cast<unsigned>(n) * 7919u + salt);
        devices::script::ScriptedDevice dev(n % 2 == 0);
        build_script(rng, dev);
        kit::Console con(dev);
        try {
            entry(con);
        } catch (const kit::RunEnded&) {
        }
        for (const kit::Screen& s : dev.frames()) d.add(s);
        d.add(con.screen());
        for (const devices::script::ToneRecord& t : dev.tones()) {
            d.add(static_cast<std::uint64_t>(t.hz));
            d.add(static_cast<std::uint64_t>(t.duration_ms));
            d.add(static_cast<std::uint64_t>(t.start_ms));
        }
        d.add(dev.frames().size());
    }
    return d.h;
}

}  // namespace

int main(int argc, char** argv) {
    const int scripts = argc > 1 ? std::atoi(argv[1]) : 3000;
    std::printf("MAINMENU %016llx\n", static_cast<unsigned long long>(digest_of(
                                          [](kit::Console& c) { shell::MAINMENU(c); }, scripts, 1)));
    std::printf("SHIPBLDR %016llx\n", static_cast<unsigned long long>(digest_of(calc::SHIPBLDR, scripts, 2)));
    std::printf("TAXCALC  %016llx\n", static_cast<unsigned long long>(digest_of(calc::TAXCALC, scripts, 3)));
    std::printf("PLANETDF %016llx\n", static_cast<unsigned long long>(digest_of(calc::PLANETDF, scripts, 4)));
    std::printf("TRAVCALC %016llx\n", static_cast<unsigned long long>(digest_of(calc::TRAVCALC, scripts, 5)));
    return 0;
}

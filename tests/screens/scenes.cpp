// The scenes: the title screen and menu, one result of each calculator, the
// closing question over a result, and the About screen.
#include "scenes.hpp"

#include <array>

#include "console.hpp"
#include "keys.hpp"
#include "mainmenu.hpp"

namespace orbitry::screens {

namespace {

using devices::script::ScriptedDevice;
namespace keys = kit::keys;

ScriptedDevice& enter(ScriptedDevice& d) { return d.key(keys::character(keys::kEnter)); }
ScriptedDevice& press(ScriptedDevice& d, int scan, int times) {
    for (int i = 0; i < times; ++i) d.ext(scan);
    return d;
}
// Main menu item (1 to 6) taken from the first highlight.
ScriptedDevice& menu_item(ScriptedDevice& d, int item) { return enter(press(d, keys::kDown, item - 1)); }

void title_and_menu(ScriptedDevice&) {}

// The first race's first hull, an "Outrider Class Scout", with engine tech 1
// and the "Laser".
void ship(ScriptedDevice& d) {
    menu_item(d, 1);
    for (int i = 0; i < 5; ++i) enter(d);
}

void ship_question(ScriptedDevice& d) {
    ship(d);
    d.key(" ");
}

// 1,000,000 Humanoid natives under a Monarchy, taxed at 10 %, with 10,000
// colonists: the government list opens on Anarchy, the race list on its
// sixth item.
void tax(ScriptedDevice& d) {
    menu_item(d, 2).line("10").line("1000000").line("10000");
    enter(press(d, keys::kDown, 5));
    enter(press(d, keys::kUp, 5));
}

// 18 outposts and a starbase with 50 defences, beam tech 5 and 20 fighters.
void defense(ScriptedDevice& d) { menu_item(d, 3).line("18").line("50").line("5").line("20"); }

// From 0,0 to 100,0 at warp 9, without gravitonic accelerators.
void distance(ScriptedDevice& d) {
    menu_item(d, 4).line("0").line("0").line("100").line("0").line("9").line("n");
}

void about(ScriptedDevice& d) { menu_item(d, 5); }

constexpr std::array kScenes = {
    Scene{"title", "Orbitry: the title screen and the main menu", title_and_menu},
    Scene{"shipbldr", "Orbitry: the Starship Builder's result for an Outrider Class Scout", ship},
    Scene{"question", "Orbitry: the closing question over the Starship Builder's result", ship_question},
    Scene{"taxcalc", "Orbitry: the Planetary Tax Utility's result for 1,000,000 Humanoid natives", tax},
    Scene{"planetdf", "Orbitry: the Planetary Defense Utility's result for 18 outposts and a starbase", defense},
    Scene{"travcalc", "Orbitry: the XY Distance Calculator's result from 0,0 to 100,0 at warp 9", distance},
    Scene{"about", "Orbitry: the About screen", about},
};

}  // namespace

std::span<const Scene> scenes() { return kScenes; }

kit::Screen scene_screen(const Scene& scene) {
    ScriptedDevice dev;
    dev.keep_all_frames(false);
    scene.script(dev);
    kit::Console con(dev);
    try {
        shell::MAINMENU(con);
    } catch (const kit::RunEnded&) {
    }
    return dev.last_frame();
}

}  // namespace orbitry::screens

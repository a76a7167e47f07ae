// Writes the pictures of the program's screens, or checks them:
//   orbitry_screens_svg write DIR   writes DIR/NAME.svg for every scene
//   orbitry_screens_svg check DIR   exit status 0 when every DIR/NAME.svg
//                                   holds exactly what the program shows now
// Each picture is made from the program's own cells on the scripted device.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "scenes.hpp"
#include "svg_screen.hpp"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "write" && mode != "check") {
        std::cerr << "usage: orbitry_screens_svg write|check DIR\n";
        return 2;
    }
    const std::string dir = argv[2];
    int stale = 0;
    for (const orbitry::screens::Scene& scene : orbitry::screens::scenes()) {
        const std::string path = dir + "/" + std::string(scene.name) + ".svg";
        const std::string svg = orbitry::screens::screen_svg(orbitry::screens::scene_screen(scene), scene.title);
        if (mode == "write") {
            std::ofstream out(path, std::ios::binary);
            out << svg;
            if (!out.flush()) {
                std::cerr << "cannot write " << path << "\n";
                return 1;
            }
        } else if (read_file(path) != svg) {
            std::cerr << path << " no longer shows what the program shows: run `make screens`\n";
            ++stale;
        }
    }
    return stale == 0 ? 0 : 1;
}

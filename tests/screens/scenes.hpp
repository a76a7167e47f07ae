// The screens docs/screens.md shows, each reached by scripted keys from the start
// of the program, as a player would reach it.
#pragma once

#include <span>
#include <string_view>

#include "screen.hpp"
#include "scripted_device.hpp"

namespace orbitry::screens {

struct Scene {
    std::string_view name;   // the picture's file name without ".svg"
    std::string_view title;  // what the picture shows, in words
    void (*script)(devices::script::ScriptedDevice&);
};

// Every scene, in the order docs/screens.md shows them.
std::span<const Scene> scenes();

// The screen as the player sees it when the scene's keys are used up and the
// program waits for the next one.
kit::Screen scene_screen(const Scene& scene);

}  // namespace orbitry::screens

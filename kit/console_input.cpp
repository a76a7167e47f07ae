// Placeholder until prompted input lands.
#include "kit/console.hpp"

namespace orbitry::kit {

float Console::input_number(std::string_view prompt, bool) {
    print(prompt);
    return 0.0f;
}

std::string Console::input_string(std::string_view prompt, bool) {
    print(prompt);
    return {};
}

}  // namespace orbitry::kit

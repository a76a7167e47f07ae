// Every single-precision value and integer has a free-form text and a masked
// text made only of the characters those rules use.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numtext.hpp"

namespace {
void check(const std::string& text, const char* allowed) {
    if (text.empty() || text.size() > 40) std::abort();
    if (text.find_first_not_of(allowed) != std::string::npos) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float)) return 0;
    float f;
    std::memcpy(&f, data, sizeof f);
    if (std::isfinite(f)) {
        check(orbitry::kit::number_text(f), " -.0123456789E+");
        check(orbitry::kit::mask_text("###,###,###", f), " -,%0123456789E+");
        check(orbitry::kit::mask_text("#,###,###", f), " -,%0123456789E+");
    }
    if (size >= sizeof(std::int64_t)) {
        std::int64_t i;
        std::memcpy(&i, data, sizeof i);
        check(orbitry::kit::number_text(i), " -0123456789");
        check(orbitry::kit::mask_text("###,###,###", static_cast<double>(i)), " -,%0123456789E+");
    }
    return 0;
}

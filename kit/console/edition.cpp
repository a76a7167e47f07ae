// The words every edition shows for a run that a failure ended.
#include "edition.hpp"

#include <exception>

namespace orbitry::kit {

std::string failure_message() {
    try {
        throw;
    } catch (const IllegalFunctionCall&) {
        return "Illegal function call";
    } catch (const std::exception& e) {
        return std::string("orbitry: ") + e.what();
    } catch (...) {
        return "orbitry: unexpected error";
    }
}

}  // namespace orbitry::kit

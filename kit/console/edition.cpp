// The run every edition makes, and the words it shows when a failure ended it.
#include "edition.hpp"

#include <exception>

namespace orbitry::kit {

std::string failure_message() {
    try {
        // Rethrows the exception being handled to sort it by type; with none in flight,
        // std::terminate is called.
        throw;
    } catch (const IllegalFunctionCall&) {
        // Caught ahead of its base std::exception, so it gets no prefix.
        return "Illegal function call";
    } catch (const std::exception& e) {
        return std::string("orbitry: ") + e.what();
    } catch (...) {
        return "orbitry: unexpected error";
    }
}

RunEnd run_program(const std::function<Device&()>& open, const std::function<void()>& give_back,
                   const std::function<int(Console&)>& program) {
    RunEnd end;
    try {
        Device& device = open();
        Console con(device);
        end.status = program(con);
    } catch (const RunEnded& e) {
        end.status = e.status();
        end.ended_by = e.cause();
    } catch (...) {
        // The status keeps its initial 1.
        end.message = failure_message();
    }
    // Reached on every path above, after the Console is destroyed, while its device still exists.
    give_back();
    return end;
}

}  // namespace orbitry::kit

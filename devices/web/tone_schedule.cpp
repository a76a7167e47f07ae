// Tones queued one behind the other on the audio clock.
#include "tone_schedule.hpp"

#include <algorithm>

namespace orbitry::devices::web {

double ToneSchedule::schedule(double now, int ms) {
    const double start = std::max(now, end_);
    end_ = start + std::max(ms, 0) / 1000.0;
    return start;
}

}  // namespace orbitry::devices::web

// The tones on the audio clock: each starts when the one before it has
// finished, or at once when the speaker is quiet, so tones asked one after
// another sound one after another, each for its full length, even where the
// program's clock and the audio clock disagree by a little.
#pragma once

namespace orbitry::devices::web {

class ToneSchedule {
public:
    // Where on the audio clock (seconds) a tone of ms asked for at now
    // starts; its end becomes the start of the next.
    double schedule(double now, int ms);

    // The end of the last tone queued (0 before the first).
    double end() const { return end_; }

private:
    double end_ = 0;
};

}  // namespace orbitry::devices::web

// Tones sounded one after another on a worker thread, so the program goes on
// while the speaker sounds (the console's beep call blocks for the tone's
// whole length).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace orbitry::devices::wincon {

class ToneWorker {
public:
    // beep(hz, ms) sounds one tone and returns when it has ended; it is only
    // ever called on the worker thread.
    using Beeper = std::function<void(int hz, int ms)>;

    explicit ToneWorker(Beeper beep);
    // Drops the tones not yet begun and waits for the one sounding.
    ~ToneWorker();
    ToneWorker(const ToneWorker&) = delete;
    ToneWorker& operator=(const ToneWorker&) = delete;

    // Queues a tone of hz for ms behind those queued before; returns at once.
    void play(int hz, int ms);

    // Waits until every queued tone has sounded.
    void wait_idle();

private:
    struct Tone {
        int hz;
        int ms;
    };
    void run();

    Beeper beep_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Tone> queue_;
    bool sounding_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace orbitry::devices::wincon

// The tone worker: sleeps on a condition variable until a tone is queued.
#include "tone_worker.hpp"

namespace orbitry::devices::wincon {

// Passes tones from callers to one thread through queue_. mutex_ guards the queue and both flags,
// and changed_ signals both ways: work or stopping to the worker, a finished tone to wait_idle.
// worker_ is declared last, so the thread starts once the members it uses exist.
ToneWorker::ToneWorker(Beeper beep) : beep_(std::move(beep)), worker_([this] { run(); }) {}

ToneWorker::~ToneWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    worker_.join();
}

void ToneWorker::play(int hz, int ms) {
    if (ms <= 0) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({hz, ms});
    }
    changed_.notify_all();
}

void ToneWorker::wait_idle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !sounding_; });
}

void ToneWorker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const Tone tone = queue_.front();
        queue_.pop_front();
        sounding_ = true;
        // Unlocked while sounding, so play need not wait; sounding_ keeps wait_idle waiting.
        lock.unlock();
        beep_(tone.hz, tone.ms);
        lock.lock();
        sounding_ = false;
        changed_.notify_all();
    }
}

}  // namespace orbitry::devices::wincon

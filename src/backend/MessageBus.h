#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Vorlan::Backend {

/// Wakes long polls when a message is published. It carries no messages itself: a woken poll
/// reads the store again.
class MessageBus {
public:
    /// The count of publications so far.
    uint64_t Generation() const;
    void Notify();
    /// Returns when a publication after `generation` happens, or after `timeout`, or when woken.
    void WaitAfter(uint64_t generation, std::chrono::milliseconds timeout);
    void WakeAll();

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    uint64_t _generation = 0;
    bool _stopping = false;
};

} // namespace Vorlan::Backend

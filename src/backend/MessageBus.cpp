#include "backend/MessageBus.h"

namespace Vorlan::Backend {

uint64_t MessageBus::Generation() const {
    std::lock_guard lock(_mutex);
    return _generation;
}

void MessageBus::Notify() {
    {
        std::lock_guard lock(_mutex);
        ++_generation;
    }
    _changed.notify_all();
}

void MessageBus::WaitAfter(uint64_t generation, std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, timeout, [&] { return _generation != generation || _stopping; });
}

void MessageBus::WakeAll() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
}

} // namespace Vorlan::Backend

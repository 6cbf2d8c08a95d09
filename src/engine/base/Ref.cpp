/*
 * Gives each Tracked object a slot and a generation, so that a Ref can tell its target is gone
 * without touching it. Ending a lifetime raises the slot's generation, which makes every older
 * Lifetime for that slot read dead, and then offers the slot for reuse.
 */
#include "engine/base/Ref.h"

#include <cstdlib>
#include <vector>

#include <cxxabi.h>

namespace Vorlan {
namespace {

// A default Lifetime has slot 0 and generation 0, which never matches this 1, even before the
// first Tracked exists.
constexpr uint32_t NeverAlive[] = {1};

struct Slots {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> unused;
};

/// Never freed, since static objects may be tracked too and go in any order.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

} // namespace

constinit const uint32_t* Lifetime::generations = NeverAlive;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its array, so the pointer that IsAlive reads must follow.
        Lifetime::generations = slots.generations.data();
    }
    _lifetime._slot = slots.unused.back();
    _lifetime._generation = slots.generations[_lifetime._slot];
    slots.unused.pop_back();
}

void Tracked::EndLifetime() {
    // An early call followed by the destructor must not release the slot twice.
    if (!_lifetime.IsAlive())
        return;
    ++AllSlots().generations[_lifetime._slot];
    AllSlots().unused.push_back(_lifetime._slot);
}

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // Searching back from the first '<' skips colons inside template arguments. With no colon,
    // rfind gives npos and adding 1 keeps the whole name.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void Detail::ThrowNullReference(const std::type_info& pointerType) {
    // The pointer type is used because T may be incomplete; its final '*' is dropped here.
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw NullReference("Null reference to " + name);
}

} // namespace Vorlan

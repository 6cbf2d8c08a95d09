/*
 * Holds one process-wide flag, atomic so that threads can share it.
 */
#include "services/http/Network.h"

#include <atomic>

namespace Vorlan::Network {
namespace {
std::atomic<bool> cut = false;
}

void SetCut(bool value) { cut = value; }
bool IsCut() { return cut; }

} // namespace Vorlan::Network

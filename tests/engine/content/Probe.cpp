/*
 * Passes Probe to the component macro, in a single source file.
 */
#include "engine/content/Probe.h"

namespace Vorlan::Testing {

VORLAN_COMPONENT(Probe);

} // namespace Vorlan::Testing

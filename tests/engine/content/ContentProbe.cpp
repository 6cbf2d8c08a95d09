/*
 * Registers ContentProbe as a component, so content can name it.
 */
#include "engine/content/ContentProbe.h"

namespace Vorlan::Testing {

VORLAN_COMPONENT(ContentProbe);

} // namespace Vorlan::Testing

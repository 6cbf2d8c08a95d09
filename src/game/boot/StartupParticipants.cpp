#include "game/boot/StartupParticipants.h"

namespace Vorlan {

// Until the avatars have a generator of their own, the marker alone stands at the scene's root.
VORLAN_COMPONENT(StartupAvatarGenerator);

} // namespace Vorlan

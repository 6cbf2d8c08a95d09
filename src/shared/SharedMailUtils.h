#pragma once

#include "shared/PlayerData.h"
#include "shared/ReadOnlyPlayerData.h"
#include "shared/VorlanTitleData.h"

#include <vector>

/// The mail rules that the game and the server functions share.
namespace ClientServerShared::SharedMailUtils {

/// The title-data messages, in title-data order, that the player has not opened; expired ones
/// included.
std::vector<VTDMailMessage> GetUnreadMail(const VorlanTitleData& titleData,
                                          const PlayerData& playerData);
inline bool IsMessageViewable(const VTDMailMessage&) { return true; }
/// A message without gifts never counts as claimed.
bool IsMessageGiftClaimed(const VTDMailMessage& message, const ReadOnlyPlayerData& data);
void MarkMessageGiftClaimed(const VTDMailMessage& message, ReadOnlyPlayerData& data);

} // namespace ClientServerShared::SharedMailUtils

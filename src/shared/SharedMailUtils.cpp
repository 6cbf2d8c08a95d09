/*
 * Decides which title-data messages are unread and whether gifts were claimed, by looking up
 * message UIDs in the player's records.
 */
#include "shared/SharedMailUtils.h"

namespace ClientServerShared::SharedMailUtils {
namespace {

// The list may be absent as well as empty; the presence test comes first because an empty optional
// must not be dereferenced.
bool HasGifts(const VTDMailMessage& message) { return message.Gifts && !message.Gifts->empty(); }

} // namespace

std::vector<VTDMailMessage> GetUnreadMail(const VorlanTitleData& titleData,
                                          const PlayerData& playerData) {
    std::vector<VTDMailMessage> unread;
    for (const VTDMailMessage& message : titleData.Mail.Messages)
        if (!playerData.ReadMailMessages.contains(message.UID.value_or("")))
            unread.push_back(message);
    return unread;
}

bool IsMessageGiftClaimed(const VTDMailMessage& message, const ReadOnlyPlayerData& data) {
    return HasGifts(message) && data.ClaimedMailGifts.contains(message.UID.value_or(""));
}

void MarkMessageGiftClaimed(const VTDMailMessage& message, ReadOnlyPlayerData& data) {
    // Without this test, giftless messages would add UIDs that IsMessageGiftClaimed never reports.
    if (HasGifts(message))
        data.ClaimedMailGifts.insert(message.UID.value_or(""));
}

} // namespace ClientServerShared::SharedMailUtils

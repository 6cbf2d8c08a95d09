#pragma once

#include "shared/Messaging/SharedMessagingUtils.h"

#include "services/pubnub/PubNubClient.h"

#include <optional>

namespace Vorlan::Social {

/// One row of a chat: a message as it came from the channel's history or live, read once into
/// what the row shows.
struct ChatCellViewData {
    using MessageType = ClientServerShared::Messaging::MessageType;

    explicit ChatCellViewData(const PubNub::HistoryItem& item);
    explicit ChatCellViewData(const PubNub::Message& message);

    /// The height of a row of each kind, in canvas units; 0 for a kind that shows nothing.
    static int GetCellHeight(MessageType type);

    /// Only when the message was an object.
    std::optional<Json> Payload;
    int64_t Timetoken = 0;
    MessageType Type = MessageType::Unknown;
    /// Decoded and trimmed, and never longer than a message may be.
    std::string Message = "none";
    bool HasAnimatedIn = false;
    float CellHeight = 130;
    /// Whether the payload could be read at all.
    bool CanDisplay = false;

    /// Who wrote it, by title player id; empty when the payload does not say.
    std::string SenderID() const;

private:
    void ReadPayload(const Json& payload);
};

} // namespace Vorlan::Social

/*
 * Builds outgoing payloads and hands them to the PubNub client. Chat text goes through
 * PublishChatMessage and PublishMessage as a JSON object; friend notices go through Notify and
 * PublishSignal as a short array. Both paths end in Send, which picks the client call and logs the
 * result.
 */
#include "game/social/messaging/MessageSender.h"

#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/messaging/MessagingService.h"

#include "shared/SharedGameConsts.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Vorlan::Messaging {
namespace {

using ClientServerShared::Messaging::MessageType;
using ClientServerShared::Messaging::SignalType;
namespace Consts = ClientServerShared::SharedGameConsts;
namespace Utils = ClientServerShared::Messaging::SharedMessagingUtils;

// Each value stays text, numbers included, so the type travels as "1" rather than 1.
// MessageHandler accepts either form.
Json ToJson(const std::map<std::string, std::string>& payload) {
    Json json = Json::Object();
    for (const auto& [key, value] : payload)
        json.Set(key, value);
    return json;
}

// Gives an empty string for a missing key, so a payload without a type or sender is still sent.
std::string Text(const std::map<std::string, std::string>& payload, std::string_view key) {
    const auto found = payload.find(std::string(key));
    return found == payload.end() ? std::string() : found->second;
}

} // namespace

// Trimming comes first, so leading blanks do not use up the limit. With a limit of 5, "  hello
// world" becomes "hello"; with 6 it becomes "hello " because the cut is not trimmed again.
std::string MessageSender::CleanText(std::string_view text) {
    return std::string(
        Strings::FirstCharacters(Strings::Trim(text), size_t(Consts::MAX_TEXT_MESSAGE_LENGTH)));
}

void MessageSender::PublishChatMessage(const std::string& channelName,
                                       const std::string& playerTitleID,
                                       const std::string& messageBody) {
    std::map<std::string, std::string> payload =
        Utils::GenerateBaseMessage(MessageType::ChatTextMessage, playerTitleID);
    // Cleaned before encoding, so the limit counts what the player typed and the cut cannot fall
    // inside an encoded sequence. MessageHandler reads the same "msg" key and decodes it.
    payload["msg"] = Utils::EncodeMessage(CleanText(messageBody));
    PublishMessage(channelName, payload);
}

// The type is passed separately only for the log line; the receiver reads it from the payload.
void MessageSender::PublishMessage(const std::string& channelName,
                                   const std::map<std::string, std::string>& payload) {
    Send(false, channelName, ToJson(payload), Text(payload, Consts::PN_PAYLOAD_TYPE_KEY));
}

// Drops the keys, since PubNub allows only small signal payloads. Position then carries the
// meaning: a payload with sender "A" and type "3" goes out as ["A","3"], so the order must match
// what the receiver expects.
void MessageSender::PublishSignal(const std::string& channelName,
                                  const std::map<std::string, std::string>& payload) {
    const std::string type = Text(payload, Consts::PN_PAYLOAD_TYPE_KEY);
    Send(true, channelName, Json::Array({Text(payload, Consts::PN_PAYLOAD_PLAYER_ID_KEY), type}),
         type);
}

void MessageSender::Send(bool signal, const std::string& channelName, const Json& payload,
                         const std::string& type) {
    PubNub::Client* pubnub = _service.PubNub();
    // Before a connection or after Disconnect there is no client; the message is dropped without a
    // log line and is not queued for later.
    if (!pubnub)
        return;
    // The callbacks capture copies, because the answer can come after Send has returned and its
    // reference parameters are gone.
    const PubNub::Client::OnSent onSent = {
        this, [signal, channelName, type](int64_t) {
            Log::Filtered("Pubnub", "{}: channel = '{}', messageType = {}",
                          signal ? "Signal Sent" : "Message Published", channelName, type);
        }};
    const PubNub::Client::OnFailed onFailed = {this, [signal](const std::string& error) {
                                                   Log::Error("Pubnub {} failed: {}",
                                                              signal ? "signal" : "publish", error);
                                               }};
    if (signal)
        pubnub->Signal(channelName, payload, onSent, onFailed);
    else
        pubnub->Publish(channelName, payload, onSent, onFailed);
}

// Two kinds of ID meet here: the channel is found by the friend's master player ID, while the
// payload names the local player by title player ID.
void MessageSender::Notify(const std::string& friendID, SignalType type) {
    std::map<std::string, std::string> payload;
    payload[std::string(Consts::PN_PAYLOAD_TYPE_KEY)] = std::to_string(int(type));
    payload[std::string(Consts::PN_PAYLOAD_PLAYER_ID_KEY)] = ClientPlayerInfo::TitlePlayerID();
    PublishSignal(Utils::GetPersonalChannelID(friendID), payload);
}

void MessageSender::NotifyPlayerOfFriendInvite(const std::string& friendID) {
    Notify(friendID, SignalType::FriendInvite);
}
void MessageSender::NotifyPlayerOfFriendInviteAccepted(const std::string& friendID) {
    Notify(friendID, SignalType::FriendInviteAccepted);
}
void MessageSender::NotifyPlayerOfReferredFriendAccepted(const std::string& friendID) {
    Notify(friendID, SignalType::ReferredFriendAccepted);
}
void MessageSender::NotifyPlayerOfFriendRemoved(const std::string& friendID) {
    Notify(friendID, SignalType::RemovedFriend);
}

} // namespace Vorlan::Messaging

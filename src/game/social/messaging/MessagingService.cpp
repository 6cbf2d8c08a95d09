/*
 * Owns the chat channels, the handlers and the link to the PubNub client. ConnectToPubnub attaches
 * the listeners that pass messages, signals and presence to their handlers, and RefreshChannels
 * matches the channel set to the player, friends and clan before subscribing. Connecting does not
 * subscribe to any channel by itself, so RefreshChannels or SubscribeToChannels has to follow it.
 */
#include "game/social/messaging/MessagingService.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/OnlineServices.h"

#include "services/ServiceHub.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Log.h"

#include <set>

namespace Vorlan::Messaging {
namespace {

namespace Utils = ClientServerShared::Messaging::SharedMessagingUtils;

// The number of messages asked for in each history request.
constexpr int historyCount = 50;

} // namespace

VORLAN_COMPONENT(MessagingService);

void MessagingService::OnCreate() {
    Service<MessagingService>::Register(this);
    // The handlers must exist before ConnectToPubnub, whose listeners use them without a null
    // check. Each receives a reference to this service, which owns them.
    _messageHandler = std::make_unique<MessageHandler>(*this);
    _messageSender = std::make_unique<MessageSender>(*this);
    _signalHandler = std::make_unique<SignalHandler>(*this);
    _presenceHandler = std::make_unique<PresenceHandler>(*this);
}

void MessagingService::OnDestroy() {
    // The online services may already be gone with the scene, and their client with them.
    ServiceHub* hub = OnlineServices::Hub();
    // Only the hub's current client is known to be alive. If the stored pointer differs from it,
    // the client is not touched and the pointer is just cleared.
    if (hub && _pubnub == &hub->PubNub())
        Disconnect();
    _pubnub = nullptr;
    Service<MessagingService>::Unregister(this);
}

// The pointer is borrowed: RefreshChannels destroys channels that are no longer used, so callers
// should look a channel up again rather than keep it.
Channel* MessagingService::FindChannel(const std::string& channelID) const {
    const auto found = _channels.find(channelID);
    return found == _channels.end() ? nullptr : found->second.get();
}

void MessagingService::ConnectToPubnub() {
    ServiceHub* hub = OnlineServices::Hub();
    if (!hub || !hub->ConnectMessagingToSession()) {
        Log::Error("Cannot connect to pubnub without a logged-in session");
        return;
    }
    ConnectToPubnub(hub->PubNub());
}

void MessagingService::ConnectToPubnub(PubNub::Client& client) {
    // Clears the earlier subscription first, so that channels of the previous session do not carry
    // over.
    Disconnect();
    _pubnub = &client;
    // Connecting again, as another session, keeps the listeners we already have on it.
    if (_listening == &client)
        return;
    // Disconnect leaves this mark set. Connecting again to the same client therefore returns
    // above, and a message is not handled twice.
    _listening = &client;
    client.OnMessage.Subscribe(
        this, [this](const PubNub::Message& message) { _messageHandler->ProcessMessage(message); });
    client.OnSignal.Subscribe(
        this, [this](const PubNub::Message& signal) { _signalHandler->ProcessSignal(signal); });
    client.OnPresence.Subscribe(this, [this](const PubNub::PresenceEvent& event) {
        _presenceHandler->ProcessPresence(event);
    });
}

void MessagingService::Disconnect() {
    if (!_pubnub)
        return;
    // The client belongs to the online services and outlives us: stop listening through it.
    _pubnub->Subscribe({}, false);
    _pubnub = nullptr;
}

void MessagingService::RefreshChannels() {
    std::set<std::string> used;
    // Marks the name as used and creates the channel only if it is new. An existing Channel keeps
    // its history and unseen count.
    const auto keep = [&](std::string name, Channel::ChannelType type) {
        used.insert(name);
        if (!_channels.contains(name))
            _channels.emplace(name, std::make_unique<Channel>(name, type));
    };
    const std::string& own = ClientPlayerInfo::MasterPlayerID();
    keep(Utils::GetPersonalChannelID(own), Channel::ChannelType::Personal);
    // The friend and clan sources are optional; without them only the personal channel is kept. An
    // empty clan ID result means the player has no clan channel.
    if (_friendSource)
        for (const std::string& friendID : _friendSource())
            keep(Utils::GetFriendChannelID(own, friendID), Channel::ChannelType::Friend);
    if (_clanSource)
        if (const std::optional<std::string> clanID = _clanSource())
            keep(Utils::GetClanChannelID(*clanID), Channel::ChannelType::Clan);
    // Drops channels that were not marked above. Erase returns the next entry, so the loop
    // advances by itself only for kept ones: with A, B and C present and A and C used, B is erased
    // and the loop goes on at C.
    for (auto channel = _channels.begin(); channel != _channels.end();) {
        if (used.contains(channel->first)) {
            ++channel;
            continue;
        }
        Log::Error("Removed channel '{}'", channel->first);
        channel = _channels.erase(channel);
    }
    SubscribeToChannels();
}

void MessagingService::SubscribeToChannels() {
    // Refreshing while disconnected still updates the channel set; the subscription then has to be
    // made after connecting.
    if (!_pubnub)
        return;
    Log::Filtered("Pubnub", "Subscribing to '{}' pubnub channels", _channels.size());
    // The list is built from every channel in the set, not just the new ones.
    std::vector<std::string> names;
    for (const auto& [name, channel] : _channels)
        names.push_back(name);
    _pubnub->Subscribe(std::move(names), true);
}

void MessagingService::GetChannelHistory(const std::string& channelName,
                                         Callback<const std::vector<PubNub::HistoryItem>&> onDone,
                                         Callback<> onFailure) {
    // Without a client the failure is reported at once, before this call returns, so callers must
    // be ready for that.
    if (!_pubnub) {
        onFailure();
        return;
    }
    Log::Filtered("Pubnub", "Pubunb Request: History() for channel '{}'", channelName);
    // The client's error text is logged here, because onFailure takes no argument and the caller
    // learns only that the request failed.
    _pubnub->History(channelName, historyCount, std::nullopt, onDone,
                     {this, [onFailure](const std::string& error) {
                          Log::Error("Pubnub History Error: {}", error);
                          onFailure();
                      }});
}

// With no lookup set, onFound is never called; callers must not wait for it.
void MessagingService::LookUpProfile(const std::string& titlePlayerID,
                                     Callback<const NotificationSender&> onFound) {
    if (_profileLookup)
        _profileLookup(titlePlayerID, std::move(onFound));
}

} // namespace Vorlan::Messaging

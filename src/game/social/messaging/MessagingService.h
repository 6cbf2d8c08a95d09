#pragma once

#include "game/social/messaging/Channel.h"
#include "game/social/messaging/MessageHandler.h"
#include "game/social/messaging/MessageSender.h"
#include "game/social/messaging/PresenceHandler.h"
#include "game/social/messaging/SignalHandler.h"
#include "game/ui/toasts/Toasts.h"

#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>

namespace Vorlan::Messaging {

/// The game's realtime layer: owns the messaging client and the table of chat channels the
/// player takes part in (their own personal channel, one per friend, one for the clan), and
/// hands what arrives to the receivers. Every other social piece speaks to the other players
/// through it.
class MessagingService : public Component {
public:
    using ChannelTable = std::map<std::string, std::unique_ptr<Channel>>;
    /// The friends' master player ids, for the friend channels.
    using FriendSource = std::function<std::vector<std::string>()>;
    /// The clan's group id, when the player has a clan.
    using ClanSource = std::function<std::optional<std::string>()>;
    /// Finds the profile of a player by title player id, for a toast about them.
    using ProfileLookup =
        std::function<void(const std::string& titlePlayerID, Callback<const NotificationSender&>)>;

    bool ConnectedToPubnub() const { return _pubnub != nullptr; }
    const ChannelTable& Channels() const { return _channels; }
    /// Null when the table lacks the channel.
    Channel* FindChannel(const std::string& channelID) const;
    PubNub::Client* PubNub() const { return _pubnub; }
    MessageHandler& GetMessageHandler() { return *_messageHandler; }
    SignalHandler& GetSignalHandler() { return *_signalHandler; }
    PresenceHandler& GetPresenceHandler() { return *_presenceHandler; }
    MessageSender& GetMessageSender() { return *_messageSender; }

    /// Speaks through the online services' client with the logged-in session. Must run after
    /// the player ids are known and before the first `RefreshChannels`.
    void ConnectToPubnub();
    /// Speaks through this client, which must outlive the service.
    void ConnectToPubnub(PubNub::Client& client);

    /// Rebuilds the channel table from the local player, the friends and the clan, then
    /// subscribes. Channels that stay keep their counts and history.
    void RefreshChannels();
    void SubscribeToChannels();
    /// The channel's last 50 messages, oldest first.
    void GetChannelHistory(const std::string& channelName,
                           Callback<const std::vector<PubNub::HistoryItem>&> onDone,
                           Callback<> onFailure);

    /// The friends model and the clan service tell the table where their part comes from.
    void SetFriendSource(FriendSource source) { _friendSource = std::move(source); }
    void SetClanSource(ClanSource source) { _clanSource = std::move(source); }
    void SetProfileLookup(ProfileLookup lookup) { _profileLookup = std::move(lookup); }
    /// Calls back with the player's profile, or not at all when it cannot be found.
    void LookUpProfile(const std::string& titlePlayerID,
                       Callback<const NotificationSender&> onFound);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Disconnect();

    ChannelTable _channels;
    PubNub::Client* _pubnub = nullptr;
    const PubNub::Client* _listening = nullptr; ///< The client our receivers listen to.
    std::unique_ptr<MessageHandler> _messageHandler;
    std::unique_ptr<SignalHandler> _signalHandler;
    std::unique_ptr<PresenceHandler> _presenceHandler;
    std::unique_ptr<MessageSender> _messageSender;
    FriendSource _friendSource;
    ClanSource _clanSource;
    ProfileLookup _profileLookup;
};

} // namespace Vorlan::Messaging

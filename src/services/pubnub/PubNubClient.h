#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorlan::Http {
class Client;
}

namespace Vorlan::PubNub {

/// One message or signal as it arrived on a subscription.
struct Message {
    std::string channel;
    Json payload;
    std::string publisher; ///< The sender's uuid.
    int64_t timetoken = 0; ///< 100-nanosecond units since 1970.
    bool isSignal = false;
    Json meta;
};

/// Someone joined, left or timed out on a channel that is subscribed with presence.
struct PresenceEvent {
    std::string channel; ///< Without the "-pnpres" suffix.
    std::string action;  ///< "join", "leave", "timeout", "state-change" or "interval".
    std::string uuid;
    int occupancy = 0;
};

struct HistoryItem {
    Json message;
    int64_t timetoken = 0;
    std::string uuid;
    Json meta;
};

/// Our client of the messaging service: publish, signal, one long-polled subscription with
/// presence, history and message counts. The session it sends as `auth` never reaches the log.
class Client : public Tracked {
public:
    Client(Http::Client& http, std::string endpoint, std::string publishKey,
           std::string subscribeKey, double timeoutSeconds);
    ~Client();

    /// The player this client speaks as, and the token that proves it.
    void SetIdentity(std::string uuid, std::string auth);
    const std::string& Uuid() const { return _uuid; }

    using OnSent = Callback<int64_t>;
    using OnFailed = Callback<const std::string&>;
    void Publish(const std::string& channel, const Json& message, OnSent onSent, OnFailed onFailed,
                 const Json& meta = {}, bool store = true);
    void Signal(const std::string& channel, const Json& message, OnSent onSent, OnFailed onFailed);

    /// Listens to exactly these channels from now on, each also with its presence channel when
    /// asked. An empty list stops listening.
    void Subscribe(std::vector<std::string> channels, bool withPresence);
    const std::vector<std::string>& Subscribed() const { return _channels; }

    /// The last `count` stored messages of a channel (at most 100), oldest first, older than
    /// `start` when given.
    void History(const std::string& channel, int count, std::optional<int64_t> start,
                 Callback<const std::vector<HistoryItem>&> onDone, OnFailed onFailed);
    /// For each channel, how many messages came after its timetoken.
    void MessageCounts(const std::vector<std::string>& channels,
                       const std::vector<int64_t>& timetokens,
                       Callback<const std::map<std::string, int64_t>&> onDone, OnFailed onFailed);

    Event<const Message&> OnMessage;
    Event<const Message&> OnSignal;
    Event<const PresenceEvent&> OnPresence;
    /// True when the subscription is answered again after a failure, false when it fails.
    Event<bool> OnConnectionChanged;

    /// Restarts a subscription that failed, after its back-off. Called each frame.
    void Poll();

private:
    std::string Address(const std::string& path,
                        std::vector<std::pair<std::string, std::string>> query) const;
    void Send(const std::string& method, const std::string& url, const std::string& body,
              Callback<const Json&> onDone, OnFailed onFailed, double timeoutSeconds);
    void PollSubscription();
    void OnSubscribeAnswer(uint64_t generation, const std::string& body, int status);

    Http::Client& _http;
    std::string _endpoint, _publishKey, _subscribeKey;
    double _timeoutSeconds;
    std::string _uuid, _auth;

    std::vector<std::string> _channels;
    bool _withPresence = false;
    std::string _cursor = "0";
    uint64_t _subscribeId = 0; ///< The poll in flight, to cancel it.
    uint64_t _generation = 0;  ///< Grows with each change, so stale answers are dropped.
    std::optional<std::chrono::steady_clock::time_point> _retryAt;
    double _retryDelay = 1;
    bool _connected = true;
};

} // namespace Vorlan::PubNub

/*
 * Publishes messages, reads history and keeps a subscription open over plain HTTP requests.
 * One-off calls build their URL with Address and go through Send, which sorts answers into success
 * and failure. The subscription is a chain: PollSubscription opens a long poll, and
 * OnSubscribeAnswer delivers what it brought and opens the next one. After a failure the chain
 * pauses until Poll finds the retry time reached, so Poll must be called regularly besides the
 * HTTP client's own. The cursor carries the position in the stream from one poll to the next, and
 * a generation number marks answers that a newer Subscribe has outdated.
 */
#include "services/pubnub/PubNubClient.h"

#include "services/http/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Vorlan::PubNub {
namespace {

/// An idle poll ends after 280 seconds on the hosted service; this leaves room for that.
constexpr double subscribeTimeout = 310;
// Presence events for "lobby" arrive on the channel "lobby-pnpres".
const std::string presenceSuffix = "-pnpres";

// Accepts a timetoken as text or as a number, and gives 0 for anything else. ParseDouble only
// tests the text; the value comes from stoll, because a timetoken has 17 digits and a double holds
// every integer only up to 2^53, which has 16.
int64_t ReadTimetoken(const Json& value) {
    if (value.IsString())
        return Strings::ParseDouble(value.AsString()) ? std::stoll(value.AsString()) : 0;
    return value.IsNumber() ? value.AsInt64() : 0;
}

} // namespace

Client::Client(Http::Client& http, std::string endpoint, std::string publishKey,
               std::string subscribeKey, double timeoutSeconds)
    : _http(http), _endpoint(std::move(endpoint)), _publishKey(std::move(publishKey)),
      _subscribeKey(std::move(subscribeKey)), _timeoutSeconds(timeoutSeconds) {}

// Ends the open long poll, which could otherwise stay in flight for up to subscribeTimeout.
Client::~Client() { _http.Cancel(_subscribeId); }

// Counts from the next request on. A long poll that is already open goes on under the old
// identity.
void Client::SetIdentity(std::string uuid, std::string auth) {
    _uuid = std::move(uuid);
    _auth = std::move(auth);
}

// Expects a path whose parts are already escaped, and escapes only the query values. The query is
// taken by value so that the identity can be added: "/p" with store=1 and the uuid "u1" ends in
// "/p?store=1&uuid=u1".
std::string Client::Address(const std::string& path,
                            std::vector<std::pair<std::string, std::string>> query) const {
    query.emplace_back("uuid", _uuid);
    if (!_auth.empty())
        query.emplace_back("auth", _auth);
    std::string url = _endpoint + path;
    char separator = '?';
    for (const auto& [name, value] : query) {
        url += separator + name + "=" + Http::Escape(value);
        separator = '&';
    }
    return url;
}

// Calls exactly one of the two callbacks for an answer that is delivered.
void Client::Send(const std::string& method, const std::string& url, const std::string& body,
                  Callback<const Json&> onDone, OnFailed onFailed, double timeoutSeconds) {
    Http::Request request{.method = method, .url = url, .body = body};
    request.timeoutSeconds = timeoutSeconds;
    if (method == "POST")
        request.headers = {{"Content-Type", "application/json"}};
    _http.Send(std::move(request),
               {this, [onDone, onFailed](const Http::Response& response) {
                    if (!response.Answered())
                        return onFailed(response.error);
                    // Parsed before the status is checked, because a refusal explains itself in
                    // the "message" of its JSON. A 403 without that text gives "Refused with 403",
                    // and one that isn't JSON is reported as such.
                    Json json;
                    try {
                        json = Json::Parse(response.body);
                    } catch (const JsonError&) {
                        return onFailed("The answer is not JSON");
                    }
                    if (!response.Succeeded())
                        return onFailed(json["message"].IsString()
                                            ? json["message"].AsString()
                                            : "Refused with " + std::to_string(response.status));
                    onDone(json);
                }});
}

void Client::Publish(const std::string& channel, const Json& message, OnSent onSent,
                     OnFailed onFailed, const Json& meta, bool store) {
    std::vector<std::pair<std::string, std::string>> query = {{"store", store ? "1" : "0"}};
    // A null meta leaves the parameter out altogether rather than sending the text "null".
    if (!meta.IsNull())
        query.emplace_back("meta", meta.Dump());
    const std::string path = "/publish/" + Http::Escape(_publishKey) + "/" +
                             Http::Escape(_subscribeKey) + "/0/" + Http::Escape(channel) + "/0";
    Send("POST", Address(path, query), message.Dump(),
         {this,
          [onSent, onFailed](const Json& reply) {
              // A reply such as [1, "Sent", "17000000000000001"] means that the message was
              // accepted; the third element is its timetoken. Any other shape counts as a failure,
              // even with a success status.
              if (reply.IsArray() && reply.Items().size() >= 3 && reply.Items()[0] == Json(1))
                  onSent(ReadTimetoken(reply.Items()[2]));
              else
                  onFailed("The message was not sent");
          }},
         onFailed, _timeoutSeconds);
}

void Client::Signal(const std::string& channel, const Json& message, OnSent onSent,
                    OnFailed onFailed) {
    // A signal travels in the path of a GET, so the whole JSON text is escaped into the address
    // and the body stays empty. The reply has the same form as for Publish.
    const std::string path = "/signal/" + Http::Escape(_publishKey) + "/" +
                             Http::Escape(_subscribeKey) + "/0/" + Http::Escape(channel) + "/0/" +
                             Http::Escape(message.Dump());
    Send("GET", Address(path, {}), "",
         {this,
          [onSent, onFailed](const Json& reply) {
              if (reply.IsArray() && reply.Items().size() >= 3 && reply.Items()[0] == Json(1))
                  onSent(ReadTimetoken(reply.Items()[2]));
              else
                  onFailed("The signal was not sent");
          }},
         onFailed, _timeoutSeconds);
}

// Replaces the whole channel list; an empty one ends the subscription. The cursor is kept, so a
// changed list carries on from the same point in the stream instead of starting anew.
void Client::Subscribe(std::vector<std::string> channels, bool withPresence) {
    _http.Cancel(_subscribeId);
    _subscribeId = 0;
    // Makes OnSubscribeAnswer ignore answers that belong to the old list.
    ++_generation;
    _channels = std::move(channels);
    _withPresence = withPresence;
    // Drops a retry that is still waiting, which would otherwise open a second poll beside the one
    // started here.
    _retryAt.reset();
    if (!_channels.empty())
        PollSubscription();
}

void Client::PollSubscription() {
    std::vector<std::string> all = _channels;
    if (_withPresence)
        for (const std::string& channel : _channels)
            all.push_back(channel + presenceSuffix);
    const std::string path = "/v2/subscribe/" + Http::Escape(_subscribeKey) + "/" +
                             Http::Escape(Strings::Join(all, ",")) + "/0";
    // A cursor of "0" asks for a starting position; later polls send the one from the answer
    // before.
    Http::Request request{.url = Address(path, {{"tt", _cursor}, {"heartbeat", "300"}})};
    request.timeoutSeconds = subscribeTimeout;
    // Tells the HTTP client not to hold up a frame for this request, even when the service runs on
    // this machine.
    request.longPoll = true;
    // Copied into the handler, so that the answer is compared with the generation in which its
    // poll was sent.
    const uint64_t generation = _generation;
    _subscribeId = _http.Send(std::move(request),
                              {this, [this, generation](const Http::Response& response) {
                                   OnSubscribeAnswer(generation, response.body, response.status);
                               }});
}

void Client::OnSubscribeAnswer(uint64_t generation, const std::string& body, int status) {
    if (generation != _generation)
        return;
    // The request is over, so there is nothing left to cancel.
    _subscribeId = 0;
    Json reply;
    bool good = status >= 200 && status < 300;
    if (good) {
        try {
            reply = Json::Parse(body);
            // Without a new cursor the chain can't go on, so an answer that lacks one is treated
            // like a failed request. A status of 0, when no answer came, fails above.
            good = reply["t"]["t"].IsString() || reply["t"]["t"].IsNumber();
        } catch (const JsonError&) {
            good = false;
        }
    }
    if (!good) {
        // The log entry and the event come only when the state changes, not for each failed retry.
        if (_connected) {
            _connected = false;
            Log::Filtered("Network", "[PubNub] The subscription failed ({}), retrying", status);
            OnConnectionChanged.Raise(false);
        }
        // The delay doubles with each failure in a row and stops at 30 seconds: after a good
        // answer the waits are 1, 2, 4, 8, 16, 30 and 30 again. Returning here leaves the next
        // poll to Poll.
        _retryAt = std::chrono::steady_clock::now() +
                   std::chrono::milliseconds(int64_t(_retryDelay * 1000));
        _retryDelay = std::min(_retryDelay * 2, 30.0);
        return;
    }
    if (!_connected) {
        _connected = true;
        OnConnectionChanged.Raise(true);
    }
    _retryDelay = 1;
    // The answer to cursor "0" only sets the position, so anything it carries is not delivered.
    const bool first = _cursor == "0";
    // Stored before the events are raised, so that a handler which calls Subscribe continues after
    // this batch and doesn't get it again.
    _cursor = reply["t"]["t"].IsString() ? reply["t"]["t"].AsString()
                                         : std::to_string(reply["t"]["t"].AsInt64());
    if (!first && reply["m"].IsArray()) {
        for (const Json& envelope : reply["m"].Items()) {
            const std::string channel = envelope["c"].IsString() ? envelope["c"].AsString() : "";
            // Presence events share the stream with messages, and only the suffix tells them
            // apart. It is cut off again, so listeners get the plain channel name.
            if (channel.ends_with(presenceSuffix)) {
                const Json& data = envelope["d"];
                OnPresence.Raise({channel.substr(0, channel.size() - presenceSuffix.size()),
                                  data["action"].IsString() ? data["action"].AsString() : "",
                                  data["uuid"].IsString() ? data["uuid"].AsString() : "",
                                  data["occupancy"].IsNumber() ? data["occupancy"].AsInt() : 0});
                continue;
            }
            // An "e" of 1 marks a signal; an envelope without that field is an ordinary message.
            // The flag then picks the event to raise.
            Message message{channel,
                            envelope["d"],
                            envelope["i"].IsString() ? envelope["i"].AsString() : "",
                            ReadTimetoken(envelope["p"]["t"]),
                            envelope["e"].IsNumber() && envelope["e"].AsInt() == 1,
                            envelope["u"]};
            (message.isSignal ? OnSignal : OnMessage).Raise(message);
        }
    }
    // A handler above may have called Subscribe, which has then opened its own poll. Going on here
    // as well would leave two chains running.
    if (generation == _generation)
        PollSubscription();
}

void Client::Poll() {
    if (_retryAt && std::chrono::steady_clock::now() >= *_retryAt) {
        // Cleared before the poll is sent, so one failure leads to one retry.
        _retryAt.reset();
        if (!_channels.empty())
            PollSubscription();
    }
}

void Client::History(const std::string& channel, int count, std::optional<int64_t> start,
                     Callback<const std::vector<HistoryItem>&> onDone, OnFailed onFailed) {
    std::vector<std::pair<std::string, std::string>> query = {
        {"max", std::to_string(std::clamp(count, 1, 100))},
        {"include_meta", "true"},
        {"include_uuid", "true"}};
    if (start)
        query.emplace_back("start", std::to_string(*start));
    const std::string path =
        "/v3/history/sub-key/" + Http::Escape(_subscribeKey) + "/channel/" + Http::Escape(channel);
    Send("GET", Address(path, query), "",
         {this,
          [onDone, channel](const Json& reply) {
              std::vector<HistoryItem> items;
              // The reply groups items by channel. A channel that isn't listed gives an empty
              // vector, and onDone still runs, so no history is not an error.
              const Json& list = reply["channels"][channel];
              for (const Json& item : list.IsArray() ? list.Items() : std::vector<Json>())
                  items.push_back({item["message"], ReadTimetoken(item["timetoken"]),
                                   item["uuid"].IsString() ? item["uuid"].AsString() : "",
                                   item["meta"]});
              onDone(items);
          }},
         onFailed, _timeoutSeconds);
}

// The two lists belong together by position: the first timetoken is for the first channel, so the
// caller must keep them in the same order.
void Client::MessageCounts(const std::vector<std::string>& channels,
                           const std::vector<int64_t>& timetokens,
                           Callback<const std::map<std::string, int64_t>&> onDone,
                           OnFailed onFailed) {
    std::vector<std::string> tokens;
    for (const int64_t token : timetokens)
        tokens.push_back(std::to_string(token));
    const std::string path = "/v3/history/sub-key/" + Http::Escape(_subscribeKey) +
                             "/message-counts/" + Http::Escape(Strings::Join(channels, ","));
    Send("GET", Address(path, {{"channelsTimetoken", Strings::Join(tokens, ",")}}), "",
         {this,
          [onDone](const Json& reply) {
              // Holds only the channels for which the reply gives a number. A missing channel is
              // absent from the map rather than 0, so look it up with that in mind.
              std::map<std::string, int64_t> counts;
              if (reply["channels"].IsObject())
                  for (const Json::Member& member : reply["channels"].Members())
                      if (member.value.IsNumber())
                          counts[member.key] = member.value.AsInt64();
              onDone(counts);
          }},
         onFailed, _timeoutSeconds);
}

} // namespace Vorlan::PubNub

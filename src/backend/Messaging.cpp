#include "backend/BackendState.h"
#include "backend/Players.h"
#include "backend/social/ChannelAccess.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <chrono>

namespace Vorlan::Backend {
namespace {

constexpr size_t maxMessageBytes = 32 * 1024;
constexpr size_t maxSignalBytes = 512;
constexpr int historyKept = 500;
constexpr auto longPoll = std::chrono::seconds(20);
const std::string presenceSuffix = "-pnpres";

HttpAnswer Refuse(int status, const std::string& message) {
    return {status, "application/json",
            Json{{"status", status},
                 {"error", true},
                 {"message", message},
                 {"service", status == 403 ? "Access Manager" : "Messaging"}}
                .Dump()};
}

int64_t NextTimetoken(Backend::State& state) {
    const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count() *
                        10;
    std::lock_guard lock(state.presenceMutex);
    state.lastTimetoken = std::max(now, state.lastTimetoken + 1);
    return state.lastTimetoken;
}

/// The session behind `auth`, which must be the player that `uuid` names.
std::optional<Caller> Authorise(Backend::State& state, const HttpCall& call) {
    const std::optional<Caller> caller = FindSession(state, call.Query("auth"));
    if (!caller || call.Query("uuid") != caller->masterId)
        return std::nullopt;
    return caller;
}

std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> segments = Strings::Split(path, '/');
    if (!segments.empty() && segments.front().empty())
        segments.erase(segments.begin());
    return segments;
}

std::optional<int64_t> ParseTimetoken(const std::string& text) {
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    return std::stoll(text);
}

/// publish and signal: "/<kind>/<pub>/<sub>/0/<channel>/0/<json>", or the JSON as the body.
HttpAnswer Publish(Backend::State& state, const HttpCall& call, const Caller& caller, bool signal) {
    std::vector<std::string> segments = Segments(call.path);
    if (segments.size() < 6)
        return Refuse(400, "Invalid path");
    const std::string channel = segments[4];
    std::string message = call.body;
    if (call.method == "GET") {
        // The message may hold slashes, which the path split apart.
        std::vector<std::string> rest(segments.begin() + 6, segments.end());
        message = Strings::Join(rest, "/");
    }
    if (message.size() > (signal ? maxSignalBytes : maxMessageBytes))
        return HttpAnswer{413, "application/json", Json::Array({0, "Message Too Large"}).Dump()};
    Json parsed;
    try {
        parsed = Json::Parse(message);
    } catch (const JsonError&) {
        return HttpAnswer{400, "application/json", Json::Array({0, "Invalid JSON"}).Dump()};
    }
    if (const std::optional<std::string> refusal =
            ChannelAccess::RefusePublish(state, caller, channel, parsed, signal))
        return Refuse(403, *refusal);
    std::string meta = call.Query("meta");
    if (!meta.empty()) {
        try {
            meta = Json::Parse(meta).Dump();
        } catch (const JsonError&) {
            return HttpAnswer{400, "application/json", Json::Array({0, "Invalid meta"}).Dump()};
        }
    }
    const bool stored = !signal && call.Query("store") != "0";
    const int64_t timetoken = state.db.InTransaction([&] {
        const int64_t token =
            StoreMessage(state, channel, caller.masterId, signal ? 1 : 0, parsed.Dump(), meta);
        if (!stored)
            state.db.Execute("UPDATE messages SET stored = 0 WHERE channel = ? AND timetoken = ?",
                             {channel, token});
        return token;
    });
    return {200, "application/json", Json::Array({1, "Sent", std::to_string(timetoken)}).Dump()};
}

Json Envelope(const Row& row) {
    Json envelope = {{"a", "0"},
                     {"f", 0},
                     {"c", row.Text(0)},
                     {"b", row.Text(0)},
                     {"d", Json::Parse(row.Text(3))},
                     {"i", row.Text(2)},
                     {"p", {{"t", row.Text(1)}, {"r", 1}}}};
    if (row.Int(4) != 0)
        envelope.Set("e", row.Int(4));
    if (!row.Text(5).empty())
        envelope.Set("u", Json::Parse(row.Text(5)));
    return envelope;
}

/// Notes that `uuid` listens on presence channels, and writes join and time-out events.
void TrackPresence(Backend::State& state, const std::vector<std::string>& channels,
                   const std::string& uuid, int64_t heartbeat) {
    const int64_t now = NowSeconds();
    std::vector<std::pair<std::string, Json>> events;
    {
        std::lock_guard lock(state.presenceMutex);
        for (auto& [channel, listeners] : state.presence)
            for (auto listener = listeners.begin(); listener != listeners.end();) {
                if (now - listener->second > heartbeat) {
                    events.emplace_back(
                        channel,
                        Json{{"action", "timeout"}, {"uuid", listener->first}, {"timestamp", now}});
                    listener = listeners.erase(listener);
                } else {
                    ++listener;
                }
            }
        for (const std::string& channel : channels) {
            if (channel.ends_with(presenceSuffix))
                continue;
            auto& listeners = state.presence[channel];
            if (!listeners.contains(uuid))
                events.emplace_back(channel,
                                    Json{{"action", "join"}, {"uuid", uuid}, {"timestamp", now}});
            listeners[uuid] = now;
        }
        for (auto& [channel, event] : events)
            event.Set("occupancy", int(state.presence[channel].size()));
    }
    if (events.empty())
        return;
    state.db.InTransaction([&] {
        for (const auto& [channel, event] : events)
            StoreMessage(state, channel + presenceSuffix, uuid, 0, event.Dump());
    });
}

HttpAnswer Subscribe(Backend::State& state, const HttpCall& call, const Caller& caller) {
    const std::vector<std::string> segments = Segments(call.path);
    if (segments.size() < 4)
        return Refuse(400, "Invalid path");
    const std::vector<std::string> asked = Strings::Split(segments[3], ',');
    if (asked.empty() || asked.size() > 100)
        return Refuse(400, "Invalid channels");
    // A client keeps channels it lost until its next refresh: serve the rest.
    std::vector<std::string> channels;
    for (const std::string& channel : asked)
        if (ChannelAccess::MayRead(state, caller, channel))
            channels.push_back(channel);
    if (channels.empty())
        return Refuse(403, "Forbidden");
    const std::string cursorText = call.Query("tt").empty() ? "0" : call.Query("tt");
    const std::optional<int64_t> cursor = ParseTimetoken(cursorText);
    if (!cursor)
        return Refuse(400, "Invalid timetoken");
    const int64_t heartbeat =
        std::clamp<int64_t>(Strings::ParseInt(call.Query("heartbeat")).value_or(300), 20, 300);
    TrackPresence(state, channels, caller.masterId, heartbeat);
    if (*cursor == 0)
        return {200, "application/json",
                Json{{"t", {{"t", std::to_string(NextTimetoken(state))}, {"r", 1}}},
                     {"m", Json::Array()}}
                    .Dump()};

    std::string placeholders;
    std::vector<Value> values;
    for (const std::string& channel : channels) {
        placeholders += placeholders.empty() ? "?" : ", ?";
        values.emplace_back(channel);
    }
    values.emplace_back(*cursor);
    const std::string sql = "SELECT channel, timetoken, uuid, message, type, meta FROM messages "
                            "WHERE channel IN (" +
                            placeholders + ") AND timetoken > ? ORDER BY timetoken LIMIT 100";
    const auto deadline = std::chrono::steady_clock::now() + longPoll;
    while (true) {
        const uint64_t generation = state.bus.Generation();
        const std::vector<Row> rows = state.db.Query(sql, values);
        if (!rows.empty() || std::chrono::steady_clock::now() >= deadline) {
            Json messages = Json::Array();
            int64_t last = *cursor;
            for (const Row& row : rows) {
                messages.Append(Envelope(row));
                last = std::max(last, row.Int(1));
            }
            return {200, "application/json",
                    Json{{"t", {{"t", std::to_string(last)}, {"r", 1}}}, {"m", messages}}.Dump()};
        }
        state.bus.WaitAfter(generation, std::chrono::duration_cast<std::chrono::milliseconds>(
                                            deadline - std::chrono::steady_clock::now()));
        if (state.bus.Generation() == generation && std::chrono::steady_clock::now() < deadline)
            return {200, "application/json",
                    Json{{"t", {{"t", cursorText}, {"r", 1}}}, {"m", Json::Array()}}.Dump()};
    }
}

/// The stored messages of one channel in a time range, oldest first.
std::vector<Row> History(Backend::State& state, const std::string& channel, const HttpCall& call,
                         int limit) {
    const std::optional<int64_t> start = ParseTimetoken(call.Query("start"));
    const std::optional<int64_t> end = ParseTimetoken(call.Query("end"));
    std::vector<Row> rows = state.db.Query(
        "SELECT channel, timetoken, uuid, message, type, meta FROM messages WHERE channel = ? "
        "AND stored = 1 AND type = 0 AND timetoken < ? AND timetoken >= ? "
        "ORDER BY timetoken DESC LIMIT ?",
        {channel, start.value_or(INT64_MAX), end.value_or(0), int64_t(limit)});
    std::reverse(rows.begin(), rows.end());
    return rows;
}

HttpAnswer HistoryV2(Backend::State& state, const HttpCall& call, const Caller& caller) {
    const std::vector<std::string> segments = Segments(call.path);
    if (segments.size() < 6 || !ChannelAccess::MayRead(state, caller, segments[5]))
        return Refuse(403, "Forbidden");
    const int count = std::clamp(Strings::ParseInt(call.Query("count")).value_or(100), 1, 100);
    const std::vector<Row> rows = History(state, segments[5], call, count);
    const bool withTokens = call.Query("include_token") == "true";
    Json items = Json::Array();
    for (const Row& row : rows)
        items.Append(withTokens
                         ? Json{{"message", Json::Parse(row.Text(3))}, {"timetoken", row.Int(1)}}
                         : Json::Parse(row.Text(3)));
    const int64_t first = rows.empty() ? 0 : rows.front().Int(1);
    const int64_t last = rows.empty() ? 0 : rows.back().Int(1);
    return {200, "application/json", Json::Array({items, first, last}).Dump()};
}

HttpAnswer HistoryV3(Backend::State& state, const HttpCall& call, const Caller& caller) {
    const std::vector<std::string> segments = Segments(call.path);
    if (segments.size() < 6)
        return Refuse(400, "Invalid path");
    const bool counts = segments[4] == "message-counts";
    const std::vector<std::string> channels = Strings::Split(segments[5], ',');
    // Over several channels the forbidden ones are left out and the rest are served.
    std::vector<bool> allowed;
    for (const std::string& channel : channels)
        allowed.push_back(ChannelAccess::MayRead(state, caller, channel));
    if (std::find(allowed.begin(), allowed.end(), true) == allowed.end())
        return Refuse(403, "Forbidden");
    Json result = Json::Object();
    if (counts) {
        const std::vector<std::string> perChannel =
            Strings::Split(call.Query("channelsTimetoken"), ',');
        for (size_t i = 0; i < channels.size(); ++i) {
            if (!allowed[i])
                continue;
            const std::string since =
                perChannel.size() == channels.size() ? perChannel[i] : call.Query("timetoken");
            const std::optional<int64_t> token = ParseTimetoken(since);
            if (!token)
                return Refuse(400, "Invalid timetoken");
            result.Set(channels[i],
                       std::min<int64_t>(10000, state.db
                                                    .QueryOne("SELECT COUNT(*) FROM messages WHERE "
                                                              "channel = ? AND stored = 1 AND "
                                                              "type = 0 AND timetoken > ?",
                                                              {channels[i], *token})
                                                    ->Int(0)));
        }
    } else {
        const int most = channels.size() > 1 ? 25 : 100;
        const int max = std::clamp(Strings::ParseInt(call.Query("max")).value_or(most), 1, most);
        for (size_t i = 0; i < channels.size(); ++i) {
            if (!allowed[i])
                continue;
            const std::string& channel = channels[i];
            Json items = Json::Array();
            for (const Row& row : History(state, channel, call, max)) {
                Json item = {{"message", Json::Parse(row.Text(3))},
                             {"timetoken", row.Text(1)},
                             {"uuid", row.Text(2)}};
                item.Set("meta", row.Text(5).empty() ? Json("") : Json::Parse(row.Text(5)));
                items.Append(std::move(item));
            }
            result.Set(channel, std::move(items));
        }
    }
    return {200, "application/json",
            Json{{"status", 200}, {"error", false}, {"error_message", ""}, {"channels", result}}
                .Dump()};
}

HttpAnswer Leave(Backend::State& state, const HttpCall& call, const Caller& caller) {
    const std::vector<std::string> segments = Segments(call.path);
    if (segments.size() < 6)
        return Refuse(400, "Invalid path");
    std::vector<std::string> left;
    {
        std::lock_guard lock(state.presenceMutex);
        for (const std::string& channel : Strings::Split(segments[5], ','))
            if (state.presence[channel].erase(caller.masterId))
                left.push_back(channel);
    }
    state.db.InTransaction([&] {
        for (const std::string& channel : left)
            StoreMessage(
                state, channel + presenceSuffix, caller.masterId, 0,
                Json{{"action", "leave"}, {"uuid", caller.masterId}, {"timestamp", NowSeconds()}}
                    .Dump());
    });
    return {200, "application/json",
            Json{{"status", 200}, {"message", "OK"}, {"action", "leave"}}.Dump()};
}

} // namespace

int64_t StoreMessage(Backend::State& state, const std::string& channel, const std::string& uuid,
                     int type, const std::string& message, const std::string& meta) {
    const int64_t timetoken = NextTimetoken(state);
    state.db.Execute("INSERT INTO messages (channel, timetoken, uuid, type, message, meta) "
                     "VALUES (?, ?, ?, ?, ?, ?)",
                     {channel, timetoken, uuid, int64_t(type), message, meta});
    state.db.Execute("DELETE FROM messages WHERE channel = ? AND id <= (SELECT MAX(id) FROM "
                     "messages WHERE channel = ?) - ?",
                     {channel, channel, int64_t(historyKept)});
    state.bus.Notify();
    return timetoken;
}

std::optional<HttpAnswer> HandleMessaging(Backend::State& state, const HttpCall& call) {
    const std::string& path = call.path;
    const bool publish = path.starts_with("/publish/");
    const bool signal = path.starts_with("/signal/");
    const bool subscribe = path.starts_with("/v2/subscribe/");
    const bool history2 = path.starts_with("/v2/history/");
    const bool history3 = path.starts_with("/v3/history/");
    const bool leave = path.starts_with("/v2/presence/") && path.ends_with("/leave");
    if (call.method == "GET" && path == "/time/0")
        return HttpAnswer{200, "application/json", Json::Array({NextTimetoken(state)}).Dump()};
    if (!publish && !signal && !subscribe && !history2 && !history3 && !leave)
        return std::nullopt;
    const std::optional<Caller> caller = Authorise(state, call);
    if (!caller)
        return Refuse(403, "Forbidden");
    if (publish || signal)
        return Publish(state, call, *caller, signal);
    if (subscribe)
        return Subscribe(state, call, *caller);
    if (leave)
        return Leave(state, call, *caller);
    return history2 ? HistoryV2(state, call, *caller) : HistoryV3(state, call, *caller);
}

} // namespace Vorlan::Backend

/*
 * Routes a request to the part of the backend that owns its path, and holds the helpers that those
 * parts share. Handle answers the connectivity probe, refuses an oversized body, then tries the
 * PlayFab, messaging and outside handlers in that order; the first to return an answer ends the
 * search. They all work on one State, which the constructor fills with the options, database,
 * content and message bus.
 */
#include "backend/Backend.h"

#include "backend/BackendState.h"
#include "backend/Schema.h"
#include "backend/Tokens.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <ctime>

namespace Vorlan::Backend {
namespace {

/// Bodies beyond this are refused before they are read.
constexpr size_t maxBodyBytes = 256 * 1024;

// The folder must exist before the database is opened, since SQLite creates a missing file but not
// a missing folder.
std::string DatabasePath(const BackendOptions& options) {
    Files::Write(options.dataDirectory + "/.keep", ""); // Makes the folder.
    return options.dataDirectory + "/backend.db";
}

} // namespace

std::string HttpCall::Query(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

std::string HttpCall::Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

Fault InvalidParams(const std::string& message) {
    return Fault(400, 1000, "InvalidParams", message);
}

Fault NotAuthorized(const std::string& message) {
    return Fault(403, 1089, "NotAuthorized", message);
}

void KeepEvent(Backend::State& state, const std::string& sink, const std::string& body) {
    constexpr int64_t maxEvents = 10000;
    state.db.Execute("INSERT INTO events (sink, body, created) VALUES (?, ?, ?)",
                     {sink, body, NowSeconds()});
    // With ids up to 10500 this deletes those up to 500 and leaves the latest 10000. Below 10000
    // the bound is negative and nothing matches.
    state.db.Execute("DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - ?",
                     {maxEvents});
}

int64_t NowSeconds() { return int64_t(std::time(nullptr)); }

std::string TimeText(int64_t unixSeconds) {
    const std::time_t time = std::time_t(unixSeconds);
    std::tm parts{};
    // The reentrant form fills a local struct, so threads formatting times at once do not share a
    // buffer. It gives UTC, as the "Z" in the format says.
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// An empty text counts as missing. The result refers into the request, which must outlive it.
const std::string& RequireText(const Json& request, std::string_view name) {
    const Json& value = request[name];
    if (!value.IsString() || value.AsString().empty())
        throw InvalidParams(std::string(name) + " is required");
    return value.AsString();
}

// Only an absent or null member takes the fallback; an empty text is returned as it is.
std::string OptionalText(const Json& request, std::string_view name, std::string fallback) {
    const Json& value = request[name];
    if (value.IsNull())
        return fallback;
    if (!value.IsString())
        throw InvalidParams(std::string(name) + " must be a text");
    return value.AsString();
}

// Sessions are stored under the SHA-256 of their ticket, so the ticket is hashed before the
// lookup. The join finds nothing for a session whose player row is gone.
std::optional<Caller> FindSession(Backend::State& state, std::string_view ticket) {
    if (ticket.empty() || ticket.size() > 200)
        return std::nullopt;
    const std::optional<Row> row = state.db.QueryOne(
        "SELECT p.master_id, p.title_id FROM sessions s JOIN players p USING (master_id) "
        "WHERE s.hash = ?",
        {Tokens::Sha256Hex(ticket)});
    if (!row)
        return std::nullopt;
    return Caller{row->Text(0), row->Text(1)};
}

Caller RequireSession(Backend::State& state, const HttpCall& call) {
    std::string ticket = call.Header("x-authorization");
    // The entity token is read only when the first header is empty; an unknown session ticket is
    // not rescued by a good entity token.
    if (ticket.empty())
        ticket = call.Header("x-entitytoken");
    if (std::optional<Caller> caller = FindSession(state, ticket))
        return *caller;
    throw Fault(401, 1074, "NotAuthenticated", "This call needs a session");
}

// Members are built in the order the struct declares them, so the options are in place before the
// database and content read them. They are read through `this->options` because the parameter of
// the same name has been moved from.
Backend::State::State(BackendOptions options)
    : options(std::move(options)),
      db(DatabasePath(this->options),
         this->options.syncEveryCommit ? Database::Sync::EveryCommit : Database::Sync::Checkpoints),
      content(BackendContent::Load(this->options.contentDirectory)) {
    CreateSchema(db);
}

Backend::Backend(BackendOptions options) : _state(std::make_unique<State>(std::move(options))) {}

// Defined here, where State is a complete type, as the unique_ptr needs in order to delete it.
Backend::~Backend() = default;

void Backend::SetPublicAddress(std::string address) {
    _state->options.publicAddress = std::move(address);
}

void Backend::WakeAll() { _state->bus.WakeAll(); }

HttpAnswer Backend::Handle(const HttpCall& call) {
    if (call.method == "GET" && call.path == "/connecttest.txt")
        return {200, "text/plain", "Microsoft Connect Test"};
    if (call.body.size() > maxBodyBytes)
        return FaultAnswer(Fault(413, 1000, "InvalidParams", "The request is too large"));
    try {
        if (std::optional<HttpAnswer> answer = HandlePlayFab(*_state, call))
            return *answer;
        if (std::optional<HttpAnswer> answer = HandleMessaging(*_state, call))
            return *answer;
        if (std::optional<HttpAnswer> answer = HandleOutside(*_state, call))
            return *answer;
    } catch (const DatabaseError& error) {
        // The details, which can include the SQL, go to the log; the client gets a fixed text.
        Log::Error("[Backend] {}", error.what());
        return FaultAnswer(
            Fault(500, 1110, "InternalServerError", "The backend could not do that"));
    }
    return FaultAnswer(Fault(404, 1000, "NotFound", "No such call"));
}

} // namespace Vorlan::Backend

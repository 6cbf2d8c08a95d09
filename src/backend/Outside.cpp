#include "backend/BackendState.h"
#include "backend/Players.h"
#include "backend/Tokens.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Strings.h"

namespace Vorlan::Backend {
namespace {

namespace MessagingUtils = ClientServerShared::Messaging::SharedMessagingUtils;

constexpr int64_t credentialSeconds = 3600;

HttpAnswer AwsError(int status, const std::string& type, const std::string& message) {
    return {status, "application/x-amz-json-1.1",
            Json{{"__type", type}, {"message", message}}.Dump()};
}

HttpAnswer AwsReply(const Json& reply) { return {200, "application/x-amz-json-1.1", reply.Dump()}; }

Json ParseObject(const std::string& body) {
    const Json json = Json::Parse(body);
    if (!json.IsObject())
        throw JsonError("expected an object");
    return json;
}

/// Cognito hands out an identity, and short-lived keys for it; only the token's hash is kept.
HttpAnswer Cognito(Backend::State& state, const std::string& target, const Json& request) {
    if (target.ends_with(".GetId")) {
        const Json& pool = request["IdentityPoolId"];
        if (!pool.IsString() || pool.AsString().find(':') == std::string::npos)
            return AwsError(400, "ValidationException", "IdentityPoolId is required");
        const std::string region = pool.AsString().substr(0, pool.AsString().find(':'));
        return AwsReply({{"IdentityId", region + ":" + Tokens::NewId(16)}});
    }
    const Json& identity = request["IdentityId"];
    if (!identity.IsString() || identity.AsString().empty() || identity.AsString().size() > 128)
        return AwsError(400, "ValidationException", "IdentityId is required");
    const std::string accessKey = "ASIA" + Strings::ToUpper(Tokens::NewId(8));
    const std::string secret = Tokens::NewToken();
    const std::string token = Tokens::NewToken();
    const int64_t expires = NowSeconds() + credentialSeconds;
    state.db.InTransaction([&] {
        state.db.Execute("DELETE FROM aws_keys WHERE expires < ?", {NowSeconds()});
        state.db.Execute("INSERT INTO aws_keys (access_key, token_hash, identity_id, expires) "
                         "VALUES (?, ?, ?, ?)",
                         {accessKey, Tokens::Sha256Hex(token), identity.AsString(), expires});
    });
    return AwsReply({{"IdentityId", identity},
                     {"Credentials",
                      {{"AccessKeyId", accessKey},
                       {"SecretKey", secret},
                       {"SessionToken", token},
                       {"Expiration", double(expires)}}}});
}

/// Only requests signed with keys that Cognito handed out, with their session token, go in.
bool SignedByKnownKey(Backend::State& state, const HttpCall& call) {
    const std::string authorization = call.Header("authorization");
    const size_t start = authorization.find("Credential=");
    if (!authorization.starts_with("AWS4-HMAC-SHA256 ") || start == std::string::npos)
        return false;
    const std::string accessKey =
        authorization.substr(start + 11, authorization.find('/', start) - start - 11);
    const std::optional<Row> row = state.db.QueryOne(
        "SELECT token_hash, expires FROM aws_keys WHERE access_key = ?", {accessKey});
    return row && row->Int(1) >= NowSeconds() &&
           Tokens::SameSecret(row->Text(0), Tokens::Sha256Hex(call.Header("x-amz-security-token")));
}

bool IsBase64(const std::string& text) {
    return !text.empty() && MessagingUtils::DecodeMessage(text) != text;
}

HttpAnswer Kinesis(Backend::State& state, const HttpCall& call, const Json& request) {
    if (!SignedByKnownKey(state, call))
        return AwsError(400, "UnrecognizedClientException", "The security token is not valid");
    const Json& data = request["Data"];
    const Json& key = request["PartitionKey"];
    if (!data.IsString() || !IsBase64(data.AsString()) || !key.IsString() ||
        key.AsString().empty() || key.AsString().size() > 256)
        return AwsError(400, "ValidationException", "Data and PartitionKey are required");
    const std::string record = MessagingUtils::DecodeMessage(data.AsString());
    const int64_t id = state.db.InTransaction([&] {
        KeepEvent(state, "kinesis", record);
        return state.db.QueryOne("SELECT last_insert_rowid()")->Int(0);
    });
    return AwsReply({{"ShardId", "shardId-000000000000"},
                     {"SequenceNumber", std::to_string(1000000000000 + id)}});
}

HttpAnswer Aws(Backend::State& state, const HttpCall& call) {
    const std::string target = call.Header("x-amz-target");
    Json request;
    try {
        request = ParseObject(call.body);
    } catch (const JsonError&) {
        return AwsError(400, "SerializationException", "The request is not JSON");
    }
    if (target == "AWSCognitoIdentityService.GetId" ||
        target == "AWSCognitoIdentityService.GetCredentialsForIdentity")
        return Cognito(state, target, request);
    if (target == "Kinesis_20131202.PutRecord")
        return Kinesis(state, call, request);
    return AwsError(400, "UnknownOperationException", "No such operation");
}

HttpAnswer Mixpanel(Backend::State& state, const HttpCall& call) {
    Json events;
    try {
        events = Json::Parse(call.body);
    } catch (const JsonError&) {
        return {400, "text/plain", "0"};
    }
    if (!events.IsArray() || events.Items().empty() || events.Items().size() > 2000)
        return {400, "text/plain", "0"};
    for (const Json& event : events.Items())
        if (!event["event"].IsString() || !event["properties"]["token"].IsString())
            return {400, "text/plain", "0"};
    state.db.InTransaction([&] {
        for (const Json& event : events.Items())
            KeepEvent(state, "mixpanel", event.Dump());
    });
    return {200, "text/plain", "1"};
}

HttpAnswer RemoteConfig(Backend::State& state, const HttpCall& call) {
    if (call.Query("key").empty() && call.Header("x-goog-api-key").empty())
        return {403, "application/json",
                Json{{"error",
                      {{"code", 403},
                       {"message", "An API key is required"},
                       {"status", "PERMISSION_DENIED"}}}}
                    .Dump()};
    try {
        const Json request = ParseObject(call.body);
        if (!request["appInstanceId"].IsString() || !request["appId"].IsString())
            throw JsonError("appId and appInstanceId are required");
    } catch (const JsonError& error) {
        return {400, "application/json",
                Json{{"error",
                      {{"code", 400}, {"message", error.what()}, {"status", "INVALID_ARGUMENT"}}}}
                    .Dump()};
    }
    const Json& entries = state.content.remoteConfig;
    const std::string etag = "\"" + Tokens::Sha256Hex(entries.Dump()).substr(0, 16) + "\"";
    HttpAnswer answer{200, "application/json", "", {{"ETag", etag}}};
    if (entries.Members().empty())
        answer.body = Json{{"state", "NO_TEMPLATE"}}.Dump();
    else if (call.Header("if-none-match") == etag)
        answer.body = Json{{"state", "NO_CHANGE"}, {"templateVersion", "1"}}.Dump();
    else
        answer.body =
            Json{{"entries", entries}, {"state", "UPDATE"}, {"templateVersion", "1"}}.Dump();
    return answer;
}

HttpAnswer GraphError(const std::string& message) {
    return {
        400, "application/json",
        Json{{"error", {{"message", message}, {"type", "OAuthException"}, {"code", 190}}}}.Dump()};
}

/// The stand-in social graph: a Facebook account is the name that the sign-in dialog took.
HttpAnswer Graph(Backend::State& state, const HttpCall& call, const std::string& path) {
    const std::string token = call.Query("access_token");
    const std::optional<Row> account = state.db.QueryOne(
        "SELECT account FROM standin_tokens WHERE hash = ? AND provider = 'facebook'",
        {Tokens::Sha256Hex(token)});
    if (token.empty() || !account)
        return GraphError("Invalid OAuth access token.");
    const std::string id = Tokens::Sha256Hex(account->Text(0)).substr(0, 16);
    if (path == "/me")
        return {200, "application/json", Json{{"first_name", account->Text(0)}, {"id", id}}.Dump()};
    const std::string url =
        state.options.publicAddress + "/files/avatar-" + id.substr(0, 1) + ".png";
    if (call.Query("redirect") == "false")
        return {200, "application/json",
                Json{{"data",
                      {{"url", url}, {"is_silhouette", false}, {"width", 128}, {"height", 128}}}}
                    .Dump()};
    return {302, "text/plain", "", {{"Location", url}}};
}

/// The stand-in sign-in dialogs hand the name they took to this, and get a token for it.
HttpAnswer StandInSignIn(Backend::State& state, const HttpCall& call) {
    Json request;
    try {
        request = ParseObject(call.body);
    } catch (const JsonError&) {
        return {400, "application/json", Json{{"error", "The request is not JSON"}}.Dump()};
    }
    const Json& provider = request["provider"];
    const Json& account = request["account"];
    if (!provider.IsString() ||
        (provider.AsString() != "facebook" && provider.AsString() != "google") ||
        !account.IsString() || Strings::Trim(account.AsString()).empty() ||
        Strings::CharacterCount(account.AsString()) > 40 ||
        !Strings::IsValidUtf8(account.AsString()))
        return {400, "application/json", Json{{"error", "A provider and an account"}}.Dump()};
    const std::string token = Tokens::NewToken();
    state.db.InTransaction([&] {
        state.db.Execute("INSERT INTO standin_tokens (hash, provider, account, created) VALUES "
                         "(?, ?, ?, ?)",
                         {Tokens::Sha256Hex(token), provider.AsString(),
                          std::string(Strings::Trim(account.AsString())), NowSeconds()});
    });
    return {200, "application/json", Json{{"token", token}}.Dump()};
}

bool IsGraphPath(const std::string& path, std::string& rest) {
    std::string_view view = path;
    if (view.starts_with("/v") && view.find('/', 1) != view.npos)
        view.remove_prefix(view.find('/', 1));
    rest = std::string(view);
    return rest == "/me" || rest == "/me/picture";
}

} // namespace

std::optional<HttpAnswer> HandleOutside(Backend::State& state, const HttpCall& call) {
    std::string graphPath;
    if (call.method == "POST" && call.path == "/" && !call.Header("x-amz-target").empty())
        return Aws(state, call);
    if (call.method == "POST" && call.path == "/track")
        return Mixpanel(state, call);
    if (call.method == "POST" && call.path.starts_with("/v1/projects/") &&
        call.path.ends_with("/namespaces/firebase:fetch"))
        return RemoteConfig(state, call);
    if (call.method == "GET" && IsGraphPath(call.path, graphPath))
        return Graph(state, call, graphPath);
    if (call.method == "POST" && call.path == "/standin/signin")
        return StandInSignIn(state, call);
    if (call.method == "GET" && call.path.starts_with("/files/")) {
        if (std::optional<std::string> bytes = state.content.ReadFile(call.path.substr(7)))
            return HttpAnswer{200, "application/octet-stream", std::move(*bytes)};
        return HttpAnswer{404, "text/plain", "No such file"};
    }
    return std::nullopt;
}

} // namespace Vorlan::Backend

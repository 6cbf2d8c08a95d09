/*
 * Builds the service settings by laying JSON files over each other and reading the merged tree
 * into the struct, then swaps the leading word "embedded" in endpoints for a real address. The
 * `Describe` methods tie JSON keys to members, and `ServicesConfig` forwards to the same ones, so
 * the content check and `Load` agree on the format. `Load` comes first. `UsesEmbedded` looks at
 * the endpoints as they stand, so it has to be asked before `ResolveEmbedded` rewrites them.
 */
#include "services/ServiceSettings.h"

#include "engine/base/Fields.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/ConfigAsset.h"

namespace Vorlan {
namespace {

constexpr std::string_view embedded = "embedded";

// Where both sides are objects they are merged key by key; anything else, arrays and null
// included, replaces the target whole. With {"playFab": {"endpoint": "a", "titleId": "T"}} below
// and {"playFab": {"endpoint": "b"}} on top, the endpoint becomes "b" and the title stays "T".
void Merge(Json& target, const Json& source) {
    if (!target.IsObject() || !source.IsObject()) {
        target = source;
        return;
    }
    for (const Json::Member& member : source.Members()) {
        if (Json* existing = target.Find(member.key))
            Merge(*existing, member.value);
        else
            target.Set(member.key, member.value);
    }
}

void MergeFile(Json& settings, const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        return;
    try {
        // Parsing finishes before `Merge` starts, so a malformed file throws while the settings
        // still hold just what the earlier file gave.
        Merge(settings, Json::Parse(*text));
    } catch (const JsonError& error) {
        Log::Error("[ServiceSettings] {} is not read: {}", path, error.what());
    }
}

// The rest of the endpoint is kept as a path: "embedded/track" becomes the address followed by
// "/track". An endpoint that starts with anything else is left as it is.
void Resolve(std::string& endpoint, const std::string& address) {
    if (endpoint.starts_with(embedded))
        endpoint = address + endpoint.substr(embedded.size());
}

/// The settings file as content, so that the content check reads it like every config. The
/// game itself reads it with `ServiceSettings::Load`, which also takes the data folder's copy.
class ServicesConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override { settings.Describe(fields); }

    ServiceSettings settings;
};
VORLAN_CONFIG(ServicesConfig);

} // namespace

void ServiceSettings::PlayFab::Describe(Fields& fields) {
    fields("endpoint", endpoint);
    fields("titleId", titleId);
}

void ServiceSettings::PubNub::Describe(Fields& fields) {
    fields("endpoint", endpoint);
    fields("publishKey", publishKey);
    fields("subscribeKey", subscribeKey);
}

void ServiceSettings::Cognito::Describe(Fields& fields) {
    fields("endpoint", endpoint);
    fields("identityPoolId", identityPoolId);
}

void ServiceSettings::Kinesis::Describe(Fields& fields) {
    fields("endpoint", endpoint);
    fields("region", region);
    fields("streamName", streamName);
}

void ServiceSettings::Mixpanel::Describe(Fields& fields) {
    fields("endpoint", endpoint);
    fields("token", token);
}

void ServiceSettings::RemoteConfig::Describe(Fields& fields) {
    fields("endpoint", endpoint);
    fields("project", project);
    fields("apiKey", apiKey);
    fields("appId", appId);
}

void ServiceSettings::FacebookGraph::Describe(Fields& fields) {
    fields("endpoint", endpoint);
    fields("version", version);
}

void ServiceSettings::Connectivity::Describe(Fields& fields) {
    fields("url", url);
    fields("expectedBody", expectedBody);
}

void ServiceSettings::Describe(Fields& fields) {
    fields("timeoutSeconds", timeoutSeconds);
    fields("waitForLocalAnswers", waitForLocalAnswers);
    fields("playFab", playFab);
    fields("pubNub", pubNub);
    fields("cognito", cognito);
    fields("kinesis", kinesis);
    fields("mixpanel", mixpanel);
    fields("remoteConfig", remoteConfig);
    fields("facebookGraph", facebookGraph);
    fields("connectivity", connectivity);
}

ServiceSettings ServiceSettings::Load(const std::string& contentDirectory,
                                      const std::string& dataDirectory) {
    Json merged = Json::Object();
    MergeFile(merged, contentDirectory + "/config/services.json");
    // With an empty directory the path would be "/services.json", at the root of the file system.
    if (!dataDirectory.empty())
        MergeFile(merged, dataDirectory + "/services.json");
    ServiceSettings settings;
    try {
        ReadJson(settings, merged);
    } catch (const JsonError& error) {
        Log::Error("[ServiceSettings] The service settings are not read: {}", error.what());
    }
    return settings;
}

// The pointers lead into this object, so they hold only while it lives and stays in place. A new
// service's endpoint has to be listed here, or "embedded" is neither noticed nor replaced in it.
std::vector<std::string*> ServiceSettings::Endpoints() {
    return {&playFab.endpoint,  &pubNub.endpoint,       &cognito.endpoint,       &kinesis.endpoint,
            &mixpanel.endpoint, &remoteConfig.endpoint, &facebookGraph.endpoint, &connectivity.url};
}

void ServiceSettings::ResolveEmbedded(const std::string& address) {
    for (std::string* endpoint : Endpoints())
        Resolve(*endpoint, address);
}

bool ServiceSettings::UsesEmbedded() const {
    // `Endpoints` is not const because `ResolveEmbedded` writes through its pointers; here the
    // strings are only read.
    for (const std::string* endpoint : const_cast<ServiceSettings*>(this)->Endpoints())
        if (endpoint->starts_with(embedded))
            return true;
    return false;
}

} // namespace Vorlan

#include "services/remoteconfig/RemoteConfigClient.h"

#include "services/http/HttpClient.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Vorlan::RemoteConfig {

Client::Client(Http::Client& http, Settings settings)
    : _http(http), _settings(std::move(settings)) {}

void Client::Fetch(const std::string& appInstanceId, const std::string& appVersion,
                   const std::string& languageCode, Callback<const FetchResult&> onDone) {
    Http::Request request{.method = "POST",
                          .url = _settings.endpoint + "/v1/projects/" +
                                 Http::Escape(_settings.project) + "/namespaces/firebase:fetch"};
    request.headers = {{"Content-Type", "application/json"}, {"X-Goog-Api-Key", _settings.apiKey}};
    if (!_etag.empty())
        request.headers.emplace_back("If-None-Match", _etag);
    request.body = Json{{"appId", _settings.appId},
                        {"appInstanceId", appInstanceId},
                        {"appVersion", appVersion},
                        {"languageCode", languageCode},
                        {"packageName", "com.vorlan.bakery"}}
                       .Dump();
    request.timeoutSeconds = _settings.timeoutSeconds;
    _http.Send(std::move(request),
               {this, [this, onDone](const Http::Response& response) {
                    FetchResult result;
                    Json reply;
                    try {
                        if (response.Succeeded())
                            reply = Json::Parse(response.body);
                    } catch (const JsonError&) {
                    }
                    const std::string state =
                        reply["state"].IsString() ? reply["state"].AsString() : "";
                    if (state == "UPDATE" && reply["entries"].IsObject()) {
                        result.state = FetchResult::State::Update;
                        for (const Json::Member& entry : reply["entries"].Members())
                            if (entry.value.IsString())
                                result.entries[entry.key] = entry.value.AsString();
                        _etag = std::string(response.Header("ETag"));
                    } else if (state == "NO_CHANGE") {
                        result.state = FetchResult::State::NoChange;
                    } else if (state == "NO_TEMPLATE") {
                        result.state = FetchResult::State::NoTemplate;
                    } else if (state == "EMPTY_CONFIG") {
                        result.state = FetchResult::State::EmptyConfig;
                    } else {
                        Log::Error("[RemoteConfig] The fetch failed: {} {}", response.status,
                                   response.error);
                    }
                    onDone(result);
                }});
}

} // namespace Vorlan::RemoteConfig

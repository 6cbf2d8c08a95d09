/*
 * Stamps a batch of events with the project token and posts it as one JSON array in the
 * background, reporting success from both the status and the body.
 */
#include "services/analytics/MixpanelClient.h"

#include "services/http/HttpClient.h"

namespace Vorlan::Analytics {

MixpanelClient::MixpanelClient(Http::Client& http, std::string endpoint, std::string token,
                               double timeoutSeconds)
    : _http(http), _endpoint(std::move(endpoint)), _token(std::move(token)),
      _timeoutSeconds(timeoutSeconds) {}

void MixpanelClient::Track(std::vector<Json> events, Callback<bool> onDone) {
    Json batch = Json::Array();
    for (Json& event : events) {
        // The token lives inside "properties", so an event without that object gets an empty one
        // first; the `Find` below relies on it being there.
        if (!event["properties"].IsObject())
            event.Set("properties", Json::Object());
        event.Find("properties")->Set("token", _token);
        batch.Append(std::move(event));
        // Events after the 2000th are not put in the request, so a caller with more has to split
        // them over several calls.
        if (batch.Items().size() == 2000)
            break;
    }
    Http::Request request{.method = "POST", .url = _endpoint + "/track"};
    request.headers = {{"Content-Type", "application/json"}};
    request.body = batch.Dump();
    request.timeoutSeconds = _timeoutSeconds;
    request.inBackground = true;
    _http.Send(std::move(request),
               {this, [onDone](const Http::Response& response) {
                    // Mixpanel can answer a request it turned down with a success status and the
                    // body "0"; "1" means that the events were accepted.
                    onDone(response.Succeeded() && response.body.starts_with("1"));
                }});
}

} // namespace Vorlan::Analytics

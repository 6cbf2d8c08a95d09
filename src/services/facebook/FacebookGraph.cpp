/*
 * Asks the social graph for the player's first name or picture address. Both public calls go
 * through `Get`, which builds the address, sends the request and turns a refusal into a message.
 * They then pick one field out of the JSON body, and a body without it counts as a failure too.
 */
#include "services/facebook/FacebookGraph.h"

#include "services/http/HttpClient.h"

#include "engine/base/Json.h"

namespace Vorlan::Facebook {

Graph::Graph(Http::Client& http, std::string endpoint, std::string version, double timeoutSeconds)
    : _http(http), _endpoint(std::move(endpoint)), _version(std::move(version)),
      _timeoutSeconds(timeoutSeconds) {}

// `path` starts with a slash, and `query` is not empty and already escaped, since only the token
// is escaped here. With version "v16.0", path "/me" and query "fields=first_name", the endpoint is
// followed by "/v16.0/me?fields=first_name&access_token=" and the token; an empty version drops
// its segment and slash together.
void Graph::Get(const std::string& path, const std::string& query, const std::string& accessToken,
                Callback<const std::string&> onBody, OnFailed onFailed) {
    Http::Request request{.url = _endpoint + (_version.empty() ? "" : "/" + _version) + path + "?" +
                                 query + "&access_token=" + Http::Escape(accessToken)};
    request.timeoutSeconds = _timeoutSeconds;
    request.maxResponseBytes = 64 * 1024;
    _http.Send(std::move(request), {this, [onBody, onFailed](const Http::Response& response) {
                                        if (response.Succeeded())
                                            return onBody(response.body);
                                        // The graph explains a refusal in error.message, which is
                                        // preferred over the transport's error. When neither has
                                        // any text, a fixed sentence is used, so `onFailed` never
                                        // gets an empty message.
                                        std::string message = response.error;
                                        try {
                                            const Json error = Json::Parse(response.body);
                                            if (error["error"]["message"].IsString())
                                                message = error["error"]["message"].AsString();
                                        } catch (const JsonError&) {
                                        }
                                        onFailed(message.empty() ? "The graph refused" : message);
                                    }});
}

void Graph::GetFirstName(const std::string& accessToken, OnText onName, OnFailed onFailed) {
    Get("/me", "fields=first_name", accessToken,
        {this,
         [onName, onFailed](const std::string& body) {
             try {
                 const Json reply = Json::Parse(body);
                 if (reply["first_name"].IsString())
                     return onName(reply["first_name"].AsString());
             } catch (const JsonError&) {
             }
             // Reached both when the body is not JSON and when it has no such string.
             onFailed("The graph's answer has no name");
         }},
        onFailed);
}

void Graph::GetPictureUrl(const std::string& accessToken, int size, OnText onUrl,
                          OnFailed onFailed) {
    const std::string side = std::to_string(size);
    // Without redirect=false the graph answers with a redirect to the image itself; with it, the
    // answer is JSON that holds the address. A size of 128 asks for width=128 and height=128.
    Get("/me/picture", "redirect=false&width=" + side + "&height=" + side, accessToken,
        {this,
         [onUrl, onFailed](const std::string& body) {
             try {
                 const Json reply = Json::Parse(body);
                 const Json& url = reply["data"]["url"];
                 // The address comes from the reply and is meant to be fetched later, so anything
                 // but a web address is treated as no picture.
                 if (url.IsString() && Http::IsWebAddress(url.AsString()))
                     return onUrl(url.AsString());
             } catch (const JsonError&) {
             }
             onFailed("The graph's answer has no picture");
         }},
        onFailed);
}

} // namespace Vorlan::Facebook

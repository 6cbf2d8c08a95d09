#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <string>

namespace Vorlan::Http {
class Client;
}

namespace Vorlan::Facebook {

/// Reads the signed-in player's first name and picture from the social graph. The access token
/// goes only to the graph's endpoint, and never to the log.
class Graph : public Tracked {
public:
    /// `endpoint` is "https://graph.facebook.com"; `version` such as "v16.0", or empty.
    Graph(Http::Client& http, std::string endpoint, std::string version, double timeoutSeconds);

    using OnText = Callback<const std::string&>;
    using OnFailed = Callback<const std::string&>;
    void GetFirstName(const std::string& accessToken, OnText onName, OnFailed onFailed);
    /// The address of the player's picture, `size` pixels square.
    void GetPictureUrl(const std::string& accessToken, int size, OnText onUrl, OnFailed onFailed);

private:
    void Get(const std::string& path, const std::string& query, const std::string& accessToken,
             Callback<const std::string&> onBody, OnFailed onFailed);

    Http::Client& _http;
    std::string _endpoint, _version;
    double _timeoutSeconds;
};

} // namespace Vorlan::Facebook

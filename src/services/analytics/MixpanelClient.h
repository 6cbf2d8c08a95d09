#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace Vorlan::Http {
class Client;
}

namespace Vorlan::Analytics {

/// Sends events to Mixpanel's track endpoint, up to 2000 at a time.
class MixpanelClient : public Tracked {
public:
    MixpanelClient(Http::Client& http, std::string endpoint, std::string token,
                   double timeoutSeconds);

    /// Each event gets the project token in its properties. `onDone` gets whether they went in;
    /// a refusal (400) is final, and other failures may be sent again.
    void Track(std::vector<Json> events, Callback<bool> onDone = nullptr);

private:
    Http::Client& _http;
    std::string _endpoint, _token;
    double _timeoutSeconds;
};

} // namespace Vorlan::Analytics

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <string>

namespace Vorlan::Http {

class Client;

/// Tells whether the internet answers: a small page must come back with the text it should.
class ConnectivityProbe : public Tracked {
public:
    ConnectivityProbe(Client& http, std::string url, std::string expectedBody);

    /// `onDone` gets true when the page came back as expected; at most one probe is in flight.
    void Probe(Callback<bool> onDone, double timeoutSeconds = 5);

private:
    Client& _http;
    std::string _url, _expectedBody;
    bool _probing = false;
};

/// Fetches files, pictures and banners from addresses that came from outside: http and https
/// only, redirects followed, and nothing beyond the size given.
class OutsideFetcher : public Tracked {
public:
    explicit OutsideFetcher(Client& http) : _http(http) {}

    void Fetch(const std::string& url, size_t maxBytes, Callback<const std::string&> onBytes,
               Callback<const std::string&> onFailed, double timeoutSeconds = 20);

private:
    Client& _http;
};

} // namespace Vorlan::Http

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <string>

namespace Vorlan::Http {

class Client;

/// Tells whether the internet answers: a small page must come back with the text it should.
class ConnectivityProbe : public Tracked {
public:
    /// No answer at all; an answer that is not the page, as a captive portal gives; the page.
    enum class Result { NoAnswer, WrongAnswer, Connected };

    ConnectivityProbe(Client& http, std::string url, std::string expectedBody);

    /// Probes that overlap each get their own answer.
    void Probe(Callback<Result> onDone, double timeoutSeconds = 5);

private:
    Client& _http;
    std::string _url, _expectedBody;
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

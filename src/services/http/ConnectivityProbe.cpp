/*
 * Makes two kinds of plain GET through the shared client: a probe that compares a small page with
 * the text it should hold, and a bounded download from an address given by the caller. Each keeps
 * its callbacks in its own request, so calls may overlap without sharing state.
 */
#include "services/http/ConnectivityProbe.h"

#include "services/http/HttpClient.h"

#include "engine/base/Strings.h"

namespace Vorlan::Http {

ConnectivityProbe::ConnectivityProbe(Client& http, std::string url, std::string expectedBody)
    : _http(http), _url(std::move(url)), _expectedBody(std::move(expectedBody)) {}

void ConnectivityProbe::Probe(Callback<Result> onDone, double timeoutSeconds) {
    Request request{.url = _url};
    request.timeoutSeconds = timeoutSeconds;
    request.maxResponseBytes = 4096;
    _http.Send(std::move(request), {this, [this, onDone](const Response& response) {
                                        // Any answer at all, an error status included, shows that
                                        // something was reached, so it counts as `WrongAnswer` and
                                        // not as `NoAnswer`.
                                        if (!response.Answered())
                                            onDone(Result::NoAnswer);
                                        else if (response.status == 200 &&
                                                 Strings::Trim(response.body) == _expectedBody)
                                            onDone(Result::Connected);
                                        else
                                            onDone(Result::WrongAnswer);
                                    }});
}

void OutsideFetcher::Fetch(const std::string& url, size_t maxBytes,
                           Callback<const std::string&> onBytes,
                           Callback<const std::string&> onFailed, double timeoutSeconds) {
    // Here `onFailed` runs before `Fetch` returns, so the caller has to be ready for it by then.
    if (!IsWebAddress(url)) {
        onFailed("Only http and https addresses are fetched");
        return;
    }
    Request request{.url = url};
    request.followRedirects = true;
    request.maxResponseBytes = maxBytes;
    request.timeoutSeconds = timeoutSeconds;
    _http.Send(std::move(request),
               {this, [onBytes, onFailed](const Response& response) {
                    if (response.Succeeded())
                        onBytes(response.body);
                    else
                        onFailed(response.error.empty()
                                     ? "Refused with " + std::to_string(response.status)
                                     : response.error);
                }});
}

} // namespace Vorlan::Http

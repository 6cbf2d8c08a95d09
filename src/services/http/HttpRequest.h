#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorlan::Http {

using Headers = std::vector<std::pair<std::string, std::string>>;

/// One outside request. Only http and https addresses are ever fetched.
struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::string body;
    double timeoutSeconds = 15;
    /// A longer answer fails rather than filling memory.
    size_t maxResponseBytes = 1 << 20;
    /// Addresses from outside (pictures, files) may redirect; service calls never do.
    bool followRedirects = false;
    /// A long poll, which the backend holds open until it has something to say.
    bool longPoll = false;
    /// Nobody waits for the answer within the frame, as for analytics: a local one comes at a
    /// later poll, as a remote one does, and the frame never waits for it.
    bool inBackground = false;
    /// Signs the request with AWS SigV4 for "<region>:<service>", with these credentials.
    std::string awsScope;
    std::string awsAccessKey;
    std::string awsSecretKey;
};

/// What came back. `status` is 0 when no answer came at all, and `error` then says why.
struct Response {
    int status = 0;
    std::string body;
    Headers headers;
    std::string error;
    bool timedOut = false;

    bool Answered() const { return status != 0; }
    bool Succeeded() const { return status >= 200 && status < 300; }
    /// The first header of that name, in any letter case; empty when there is none.
    std::string_view Header(std::string_view name) const;
};

/// The address with its query and any user name or password taken out, for the log.
std::string AddressForLog(std::string_view url);
/// Whether an address is one that we fetch: http or https, with a host.
bool IsWebAddress(std::string_view url);
/// Whether it names this machine (127.0.0.1, localhost or [::1]).
bool IsLoopbackAddress(std::string_view url);
/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

} // namespace Vorlan::Http

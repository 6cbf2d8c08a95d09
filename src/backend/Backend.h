#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorlan::Backend {

/// One request as it reached the backend. Header names are lower case; query values decoded.
struct HttpCall {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;

    /// Empty when absent.
    std::string Query(const std::string& name) const;
    std::string Header(const std::string& name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct BackendOptions {
    /// Holds the database, "backend.db".
    std::string dataDirectory;
    /// Holds "titledata.json", "catalog.json", "remoteconfig.json" and "files/".
    std::string contentDirectory;
    /// The address that clients reach this backend at, for the links it hands out.
    std::string publicAddress;
    /// Whether each answered write waits until it would survive the machine's crash. A backend
    /// inside the game turns this off: the game waits for its answers within the frame, and a
    /// write there need only survive the game.
    bool syncEveryCommit = true;
};

/// The local stand-in for every outside service: the account and data backend with its server
/// functions, messaging, analytics sinks, remote config, the social graph and the connectivity
/// probe, each under its own paths. It trusts the session alone, answers each request in one
/// transaction, and refuses what it cannot read without changing anything. Safe on any thread.
class Backend {
public:
    explicit Backend(BackendOptions options);
    Backend(const Backend&) = delete;
    ~Backend();

    HttpAnswer Handle(const HttpCall& call);
    void SetPublicAddress(std::string address);

    /// Ends every long poll at once, so that a server can stop.
    void WakeAll();

    struct State;

private:
    std::unique_ptr<State> _state;
};

} // namespace Vorlan::Backend

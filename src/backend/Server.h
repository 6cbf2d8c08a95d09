#pragma once

#include "backend/Backend.h"

#include <memory>
#include <string>

namespace Vorlan::Backend {

/// Serves a `Backend` over HTTP from a thread of its own, on loopback unless told otherwise.
class Server {
public:
    struct Options {
        BackendOptions backend;
        std::string host = "127.0.0.1";
        int port = 0; ///< 0 takes a free port.
    };

    /// Throws `std::runtime_error` when the port cannot be had or the database does not open.
    explicit Server(Options options);
    Server(const Server&) = delete;
    /// Stops serving and waits for the requests in hand.
    ~Server();

    int Port() const { return _port; }
    /// "http://127.0.0.1:<port>".
    const std::string& Address() const { return _address; }
    Backend& GetBackend() { return *_backend; }

    /// Serves on a thread of its own until `Stop`.
    void Start();
    /// Serves on the calling thread until `Stop`; for the command-line server.
    void RunHere();
    void Stop();

private:
    struct Http;
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<Http> _http;
    int _port = 0;
    std::string _address;
};

} // namespace Vorlan::Backend

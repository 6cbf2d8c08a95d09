#pragma once

// The same switches as the backend's build of this header library, so both agree on its types.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include "engine/base/Ref.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A small HTTP server on loopback that records what reaches it and answers as a test says.
class HttpFixture {
public:
    struct Seen {
        std::string method, path, body;
        httplib::Headers headers;
        httplib::Params query;

        std::string Header(const std::string& name) const {
            const auto found = headers.find(name);
            return found == headers.end() ? "" : found->second;
        }
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    HttpFixture() {
        _server.Get(".*", [this](const auto& q, auto& r) { Handle(q, r); });
        _server.Post(".*", [this](const auto& q, auto& r) { Handle(q, r); });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~HttpFixture() {
        _server.stop();
        _thread.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Answers requests to `path` with `handler`; others get 404.
    void On(const std::string& path, Handler handler) {
        std::lock_guard lock(_mutex);
        _handlers.emplace_back(path, std::move(handler));
    }

    std::vector<Seen> SeenRequests() {
        std::lock_guard lock(_mutex);
        return _seen;
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& response) {
        Handler handler;
        {
            std::lock_guard lock(_mutex);
            _seen.push_back(
                {request.method, request.path, request.body, request.headers, request.params});
            for (const auto& [path, known] : _handlers)
                if (path == request.path)
                    handler = known;
        }
        if (handler)
            handler(request, response);
        else
            response.status = 404;
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<std::pair<std::string, Handler>> _handlers;
    std::vector<Seen> _seen;
};

/// An owner for callbacks in tests.
struct TestOwner : Vorlan::Tracked {};

/// Calls `poll` until `done` or the time is up; true when it got done.
template <class Poll, class Done> bool PollUntil(Poll poll, Done done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

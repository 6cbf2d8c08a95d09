#include "backend/Server.h"

#include "engine/base/Strings.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

namespace Vorlan::Backend {
namespace {

/// Long polls hold a thread each, so there are more than the library's default.
constexpr size_t threads = 32;
constexpr size_t maxPayload = 1024 * 1024;

HttpCall ToCall(const httplib::Request& request) {
    HttpCall call{request.method, request.path, {}, {}, request.body};
    for (const auto& [name, value] : request.params)
        call.query.emplace(name, value);
    for (const auto& [name, value] : request.headers)
        call.headers[Strings::ToLower(name)] = value;
    return call;
}

} // namespace

struct Server::Http {
    httplib::Server server;
    std::thread thread;
};

Server::Server(Options options)
    : _backend(std::make_unique<Backend>(options.backend)), _http(std::make_unique<Http>()) {
    httplib::Server& server = _http->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(threads); };
    server.set_payload_max_length(maxPayload);
    server.set_read_timeout(10);
    server.set_write_timeout(10);
    server.set_keep_alive_max_count(1000);
    // An answer leaves in more than one write; without this the later ones wait for the
    // client's delayed acknowledgement of the first, 40 ms on Linux, on every call.
    server.set_tcp_nodelay(true);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const HttpAnswer answer = _backend->Handle(ToCall(request));
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers)
            response.set_header(name, value);
        response.set_content(answer.body, answer.contentType);
    };
    server.Get(".*", handle);
    server.Post(".*", handle);
    server.Put(".*", handle);
    server.Delete(".*", handle);

    _port = options.port == 0
                ? server.bind_to_any_port(options.host)
                : (server.bind_to_port(options.host, options.port) ? options.port : -1);
    if (_port <= 0)
        throw std::runtime_error("The backend cannot listen on " + options.host + ":" +
                                 std::to_string(options.port));
    _address = "http://" + options.host + ":" + std::to_string(_port);
    if (options.backend.publicAddress.empty())
        _backend->SetPublicAddress(_address);
}

Server::~Server() {
    Stop();
    if (_http->thread.joinable())
        _http->thread.join();
}

void Server::Start() {
    _http->thread = std::thread([this] { _http->server.listen_after_bind(); });
    // Requests sent before the loop runs wait in the socket's queue, so nothing is lost.
}

void Server::RunHere() { _http->server.listen_after_bind(); }

void Server::Stop() {
    _backend->WakeAll();
    _http->server.stop();
}

} // namespace Vorlan::Backend

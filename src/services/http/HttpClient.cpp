/*
 * Sends HTTP requests through one curl multi handle and hands their answers to callbacks from a
 * per-frame poll. Send wraps a request in a Transfer and puts it either in the active map, where
 * curl works on it, or in the failed list when it may not start. Poll drives curl, lets
 * CollectFinished move completed transfers out of the map, sorts them by id and runs their
 * callbacks. A Transfer stays at one heap address for its whole life, because curl holds raw
 * pointers to it. The free functions at the top check, shorten and encode addresses.
 */
#include "services/http/HttpClient.h"

#include "services/http/Network.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace Vorlan::Http {

// The view returned points into this Response's own headers, so it holds only as long as the
// Response lives and its headers stay unchanged.
std::string_view Response::Header(std::string_view name) const {
    const std::string wanted = Strings::ToLower(name);
    for (const auto& [key, value] : headers)
        if (Strings::ToLower(key) == wanted)
            return value;
    return {};
}

std::string AddressForLog(std::string_view url) {
    std::string_view address = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = address.find("://");
    const size_t hostStart = scheme == address.npos ? 0 : scheme + 3;
    const size_t at = address.find('@', hostStart);
    const size_t slash = address.find('/', hostStart);
    if (at != address.npos && (slash == address.npos || at < slash))
        return std::string(address.substr(0, hostStart)).append(address.substr(at + 1));
    return std::string(address);
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = Strings::ToLower(url.substr(0, 8));
    const size_t hostStart = lower.starts_with("http://")    ? 7
                             : lower.starts_with("https://") ? 8
                                                             : 0;
    return hostStart != 0 && url.size() > hostStart && url[hostStart] != '/';
}

bool IsLoopbackAddress(std::string_view url) {
    if (!IsWebAddress(url))
        return false;
    std::string_view host = url.substr(url.find("://") + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (const size_t at = host.rfind('@'); at != host.npos)
        host.remove_prefix(at + 1);
    const std::string lower = Strings::ToLower(host);
    return lower.starts_with("127.0.0.1") || lower.starts_with("localhost") ||
           lower.starts_with("[::1]");
}

std::string Escape(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string escaped;
    // The unsigned type matters: a negative char would give a wrong index into digits and is not a
    // valid argument for isalnum. A space (0x20) gives digits[2] and digits[0], so "a b" becomes
    // "a%20b".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += char(c);
        } else {
            escaped += '%';
            escaped += digits[c >> 4];
            escaped += digits[c & 15];
        }
    }
    return escaped;
}

// All that one request needs from Send until its callback has run. Curl is given the address of
// this object, of the request body and of the header list, so none of them may move or go away
// while the easy handle can still use them.
struct Client::Transfer {
    Id id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    Request request;
    Response response;
    Callback<const Response&> onDone;
    // Set by WriteBody, so that CollectFinished can tell an answer over the limit from other write
    // errors.
    bool tooLarge = false;
    bool local = false; ///< Answered at the next poll, see the class comment.

    ~Transfer() {
        // The handle goes before the list, since curl reads the header list without copying it. A
        // transfer that failed before it started has neither.
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

struct Client::State {
    // Each easy handle added here belongs to a transfer in `active`; the two are added and removed
    // together.
    CURLM* multi = nullptr;
    // Starts at 1, so 0 is never the id of a request and callers can use it for "none".
    Id nextId = 1;
    std::map<Id, std::unique_ptr<Transfer>> active;
    /// Requests that failed before they started; they are answered at the next poll, so that a
    /// callback never runs inside `Send`.
    std::vector<std::unique_ptr<Transfer>> failed;
};

namespace {

/// How long a poll waits at most for local answers.
constexpr auto maxLocalWait = std::chrono::seconds(1);

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Client::Transfer*>(user);
    const size_t bytes = size * count;
    // An answer of exactly maxResponseBytes still passes. With a limit of 1000 and 900 bytes
    // stored, a chunk of 100 is taken and one of 101 ends the transfer.
    if (transfer->response.body.size() + bytes > transfer->request.maxResponseBytes) {
        transfer->tooLarge = true;
        return 0; // Ends the transfer.
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Client::Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) // A redirect or a 100 starts a new set.
        transfer->response.headers.clear();
    if (const size_t colon = line.find(':'); colon != line.npos)
        transfer->response.headers.emplace_back(Strings::Trim(line.substr(0, colon)),
                                                Strings::Trim(line.substr(colon + 1)));
    return size * count;
}

void GlobalInit() {
    // The static makes curl's global setup run once per process, however many clients are created,
    // and before the first multi handle exists.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

} // namespace

Client::Client() : _state(std::make_unique<State>()) {
    GlobalInit();
    _state->multi = curl_multi_init();
}

Client::~Client() {
    // Curl wants easy handles taken out of the multi handle before they are cleaned up, and the
    // multi handle cleaned up last. Requests still open are dropped without a call to their
    // callbacks.
    for (auto& [id, transfer] : _state->active)
        curl_multi_remove_handle(_state->multi, transfer->easy);
    _state->active.clear();
    curl_multi_cleanup(_state->multi);
}

Client::Id Client::Send(Request request, Callback<const Response&> onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = _state->nextId++;
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    const Id id = transfer->id;
    // Refers to the copy inside the transfer, not to the parameter, which has been moved from.
    const Request& r = transfer->request;

    if (Network::IsCut() || !IsWebAddress(r.url)) {
        transfer->response.error = Network::IsCut() ? "The network is cut" : "Not a web address";
        _state->failed.push_back(std::move(transfer));
        return id;
    }

    CURL* easy = transfer->easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // With the default of 15 seconds the whole transfer gets 15000 ms and connecting at most 10000
    // ms of it; with 4 seconds both get 4000 ms.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(r.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     long(std::min(r.timeoutSeconds, 10.0) * 1000));
    // Ends the transfer early when the server announces a size over the limit. WriteBody covers
    // answers whose size isn't known beforehand.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Lets CollectFinished get from curl's easy handle back to the transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (r.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Replaces only the method word; the body comes from POSTFIELDS. Curl keeps the pointer to
        // the body instead of copying it, so the body has to stay in the transfer. The explicit
        // size lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.body.size()));
    }
    for (const auto& [name, value] : r.headers)
        transfer->headerList =
            curl_slist_append(transfer->headerList, (name + ": " + value).c_str());
    // Without this, curl waits a second for a "100 Continue" before sending a large body.
    transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    if (!r.awsScope.empty()) {
        // A scope of "eu-west-1:s3" gives "aws:amz:eu-west-1:s3". Curl signs with the user name
        // and password as the key pair.
        curl_easy_setopt(easy, CURLOPT_AWS_SIGV4, ("aws:amz:" + r.awsScope).c_str());
        curl_easy_setopt(easy, CURLOPT_USERNAME, r.awsAccessKey.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, r.awsSecretKey.c_str());
    }

    // A long poll is left out because it may stay open far longer than a frame, and each Poll
    // would then wait for it up to maxLocalWait.
    transfer->local = IsLoopbackAddress(r.url) && !r.longPoll && !r.inBackground;
    curl_multi_add_handle(_state->multi, easy);
    _state->active.emplace(id, std::move(transfer));
    return id;
}

// An id that is in neither container is ignored, so cancelling an answered request or id 0 does
// nothing.
void Client::Cancel(Id id) {
    if (const auto found = _state->active.find(id); found != _state->active.end()) {
        curl_multi_remove_handle(_state->multi, found->second->easy);
        _state->active.erase(found);
    }
    std::erase_if(_state->failed, [id](const auto& transfer) { return transfer->id == id; });
}

void Client::CollectFinished(std::vector<std::unique_ptr<Transfer>>& finished) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_state->multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Read before the handle is removed, since the message doesn't survive
        // curl_multi_remove_handle.
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(_state->multi, message->easy_handle);
        auto found = _state->active.find(transfer->id);
        // Ownership leaves the map here, so the transfer lives on in `finished` until its callback
        // has run.
        std::unique_ptr<Transfer> owned = std::move(found->second);
        _state->active.erase(found);

        Response& response = owned->response;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(owned->easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = int(status);
        } else {
            response.status = 0;
            // A transfer can break off halfway, so the part already received is dropped and
            // callers never see a cut-off body.
            response.body.clear();
            response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
            response.error = owned->tooLarge || result == CURLE_FILESIZE_EXCEEDED
                                 ? "The answer is too large"
                                 : curl_easy_strerror(result);
        }
        finished.push_back(std::move(owned));
    }
}

size_t Client::InFlight() const { return _state->active.size() + _state->failed.size(); }

void Client::Poll() {
    // Taking the list out first means that a request which fails inside a callback lands in a
    // fresh list and waits for the next poll.
    std::vector<std::unique_ptr<Transfer>> finished = std::move(_state->failed);
    _state->failed.clear();

    if (Network::IsCut()) {
        for (auto& [id, transfer] : _state->active) {
            curl_multi_remove_handle(_state->multi, transfer->easy);
            // Replaces the whole response, so status is 0 and a partly received body is gone.
            transfer->response = {.error = "The network is cut"};
            finished.push_back(std::move(transfer));
        }
        _state->active.clear();
    }

    // One deadline for all local requests together, not one for each.
    const auto waitUntil = std::chrono::steady_clock::now() + maxLocalWait;
    while (true) {
        int running = 0;
        curl_multi_perform(_state->multi, &running);
        CollectFinished(finished);
        const bool localPending =
            std::any_of(_state->active.begin(), _state->active.end(),
                        [](const auto& entry) { return entry.second->local; });
        if (!_waitForLocal || !localPending || std::chrono::steady_clock::now() >= waitUntil)
            break;
        // Sleeps until a socket is ready, or 2 ms at most, rather than spinning.
        curl_multi_poll(_state->multi, nullptr, 0, 2, nullptr);
    }

    // Restores the order of sending: if 3 failed at once and 2 finished before 1, the callbacks
    // still run as 1, 2, 3. By now the transfers are out of the shared state, so a callback may
    // send or cancel without disturbing this loop.
    std::sort(finished.begin(), finished.end(),
              [](const auto& a, const auto& b) { return a->id < b->id; });
    for (const std::unique_ptr<Transfer>& transfer : finished) {
        if (!transfer->response.Answered())
            Log::Filtered("Network", "{} {} failed: {}", transfer->request.method,
                          AddressForLog(transfer->request.url), transfer->response.error);
        // As a throwing hook does, a throwing answer handler costs its own work only: the
        // other answers are still delivered and the frame goes on.
        try {
            transfer->onDone(transfer->response);
        } catch (const std::exception& error) {
            Log::Exception("The answer to {} {} failed: {}", transfer->request.method,
                           AddressForLog(transfer->request.url), error.what());
        }
    }
}

} // namespace Vorlan::Http

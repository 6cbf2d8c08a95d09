#include "HttpFixture.h"

#include "services/http/HttpClient.h"
#include "services/http/Network.h"

#include "backend/Server.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Vorlan;

namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.On("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Seen", request.get_header_value("X-Test"));
            response.set_content(request.method + " " + request.body, "text/plain");
        });
        server.On("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("late", "text/plain");
        });
        server.On("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(100 * 1024, 'x'), "text/plain");
        });
        server.On("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "file:///etc/hostname");
        });
    }
    ~HttpClientTest() override { Network::SetCut(false); }

    /// Sends and polls until the answer comes.
    Http::Response Fetch(Http::Request request) {
        std::optional<Http::Response> answer;
        client.Send(std::move(request),
                    {&owner, [&](const Http::Response& response) { answer = response; }});
        EXPECT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return answer.has_value(); }));
        return answer.value_or(Http::Response{});
    }

    HttpFixture server;
    Http::Client client;
    TestOwner owner;
};

TEST_F(HttpClientTest, AnswersArriveOnlyWhenPolled) {
    bool called = false;
    Http::Request request{.method = "POST", .url = server.Address() + "/echo", .body = "dough"};
    request.headers = {{"X-Test", "rye"}};
    Http::Response answer;
    client.Send(request, {&owner, [&](const Http::Response& response) {
                              called = true;
                              answer = response;
                          }});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(called);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return called; }));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "POST dough");
    EXPECT_EQ(answer.Header("x-seen"), "rye");
}

TEST_F(HttpClientTest, ATimeOutEndsTheRequestWithoutEverBlockingAPoll) {
    Http::Request request{.url = server.Address() + "/slow"};
    request.timeoutSeconds = 0.3;
    bool done = false;
    Http::Response answer;
    client.Send(request, {&owner, [&](const Http::Response& response) {
                              done = true;
                              answer = response;
                          }});
    std::chrono::steady_clock::duration longest{};
    ASSERT_TRUE(PollUntil(
        [&] {
            const auto start = std::chrono::steady_clock::now();
            client.Poll();
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
        },
        [&] { return done; }));
    EXPECT_TRUE(answer.timedOut);
    EXPECT_FALSE(answer.Answered());
    EXPECT_LT(longest, std::chrono::milliseconds(50));
}

TEST_F(HttpClientTest, CuttingTheNetworkFailsRequestsInFlightAndNewOnes) {
    std::optional<Http::Response> slow;
    client.Send({.url = server.Address() + "/slow"},
                {&owner, [&](const Http::Response& response) { slow = response; }});
    client.Poll();
    Network::SetCut(true);
    client.Poll();
    ASSERT_TRUE(slow);
    EXPECT_FALSE(slow->Answered());
    EXPECT_EQ(Fetch({.url = server.Address() + "/echo"}).error, "The network is cut");

    Network::SetCut(false);
    EXPECT_EQ(Fetch({.url = server.Address() + "/echo"}).status, 200);
}

TEST_F(HttpClientTest, AnAnswerBeyondItsLimitFails) {
    Http::Request request{.url = server.Address() + "/big"};
    request.maxResponseBytes = 1024;
    const Http::Response answer = Fetch(request);
    EXPECT_FALSE(answer.Answered());
    EXPECT_EQ(answer.error, "The answer is too large");
    EXPECT_TRUE(answer.body.empty());
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "http:///x", "", "/echo",
                            "gopher://127.0.0.1:70/"}) {
        const Http::Response answer = Fetch({.url = url});
        EXPECT_EQ(answer.error, "Not a web address") << url;
    }
    Http::Request redirected{.url = server.Address() + "/to-file"};
    redirected.followRedirects = true;
    EXPECT_FALSE(Fetch(redirected).Succeeded());
}

TEST_F(HttpClientTest, LocalAnswersCanBeHadAtTheNextPollInTheOrderSent) {
    client.SetWaitForLocalAnswers(true);
    std::vector<std::string> order;
    for (const char* body : {"a", "b", "c"})
        client.Send({.method = "POST", .url = server.Address() + "/echo", .body = body},
                    {&owner, [&](const Http::Response& r) { order.push_back(r.body); }});
    client.Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"POST a", "POST b", "POST c"}));
}

TEST_F(HttpClientTest, ALocalRequestInTheBackgroundNeverHoldsAPoll) {
    client.SetWaitForLocalAnswers(true);
    Http::Request request{.url = server.Address() + "/slow"};
    request.inBackground = true;
    std::optional<std::string> answer;
    client.Send(request, {&owner, [&](const Http::Response& r) { answer = r.body; }});
    const auto started = std::chrono::steady_clock::now();
    client.Poll();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    EXPECT_FALSE(answer);
    EXPECT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer, "late");
}

TEST_F(HttpClientTest, AHandlerThatThrowsIsLoggedAndTheOtherAnswersStillCome) {
    Log::Capture log;
    bool second = false;
    client.Send({.url = server.Address() + "/echo"},
                {&owner, [](const Http::Response&) { throw std::runtime_error("bad answer"); }});
    client.Send({.url = server.Address() + "/echo"},
                {&owner, [&](const Http::Response&) { second = true; }});
    EXPECT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return second; }));
    const auto lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Log::Line& line) {
        return line.filter == Log::ExceptionFilter && line.text.ends_with("failed: bad answer");
    }));
}

TEST_F(HttpClientTest, TheCallbackOfAGoneOwnerIsDropped) {
    bool called = false;
    {
        TestOwner shortLived;
        client.Send({.url = server.Address() + "/echo"},
                    {&shortLived, [&](const Http::Response&) { called = true; }});
    }
    PollUntil([&] { client.Poll(); }, [&] { return client.InFlight() == 0; });
    EXPECT_FALSE(called);
}

TEST(HttpAddresses, TheLogSeesNoQueryAndNoPassword) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://host/path?access_token=secret", "https://host/path"},
        {"https://user:pass@host/p#frag", "https://host/p"},
        {"http://host/a@b", "http://host/a@b"},
        {"http://host", "http://host"},
    };
    for (const auto& [url, logged] : cases)
        EXPECT_EQ(Http::AddressForLog(url), logged);
}

} // namespace

// A game that waits for its own backend within the frame waits as long as the answer takes:
// an answer that left in two writes used to sit 40 ms on the client's delayed acknowledgement.
TEST(HttpClientAndBackend, ALocalAnswerComesWithinTheFrame) {
    Files::TemporaryDirectory folder;
    Backend::Server::Options options;
    options.backend.dataDirectory = folder.Path();
    options.backend.contentDirectory = Files::ContentDirectory() + "/backend";
    Backend::Server server(options);
    server.Start();
    Http::Client client;
    client.SetWaitForLocalAnswers(true);
    TestOwner owner;
    // The quickest of several calls, so that a loaded machine cannot fail it, while a stall
    // on every answer still shows.
    constexpr int calls = 10;
    int answered = 0;
    auto quickest = std::chrono::steady_clock::duration::max();
    for (int i = 0; i < calls; ++i) {
        const auto started = std::chrono::steady_clock::now();
        client.Send(
            {.url = server.Address() + "/connecttest.txt"},
            {&owner, [&](const Http::Response& answer) { answered += answer.Succeeded(); }});
        client.Poll();
        quickest = std::min(quickest, std::chrono::steady_clock::now() - started);
    }
    EXPECT_EQ(answered, calls);
    EXPECT_LT(quickest, std::chrono::milliseconds(30));
}

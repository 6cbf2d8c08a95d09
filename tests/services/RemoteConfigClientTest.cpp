/*
 * Checks how the remote config client chooses between the entries it keeps in a file and a request
 * to the service. A virtual clock starts at noon and moves only when a test advances it, so ages
 * and waiting times are exact. Each new client made from Settings reads the same file, which is
 * how a test plays a second start of the app. Requests counts what reached the server and so tells
 * an answer from the file from one that was asked for. The last two tests feed many damaged files
 * and answers through the same path.
 */
#include "HttpFixture.h"
#include "support/DamagedJson.h"

#include "services/http/HttpClient.h"
#include "services/remoteconfig/RemoteConfigClient.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>

using namespace Vorlan;
using State = RemoteConfig::FetchResult::State;

namespace {

// In seconds; Fetch passes it as the age up to which kept entries may answer.
constexpr double cTwelveHours = 12 * 3600;

/// A config service that answers with its template and its ETag, or asks us to slow down.
class RemoteConfigClientTest : public testing::Test {
protected:
    RemoteConfigClientTest() {
        Clock::SetVirtual(DateTime::FromUtc(2026, 5, 1, 12));
        // The handler runs on a thread of the server while the test body changes its switches,
        // hence the atomic flag and the mutex.
        server.On("/v1/projects/bakery/namespaces/firebase:fetch",
                  [this](const httplib::Request& q, httplib::Response& r) {
                      if (throttle) {
                          r.status = 429;
                          r.set_header("Retry-After", "120");
                          return;
                      }
                      // Set ahead of the choice of body, so that damaged replies carry the tag
                      // too.
                      r.set_header("ETag", "\"v1\"");
                      // The lock lives to the end of the if statement, so the reply is still
                      // guarded while it is copied into the response.
                      if (const std::scoped_lock lock(mutex); !reply.empty())
                          return r.set_content(reply, "application/json");
                      // The unchanged answer holds no entries, so any that a test then sees must
                      // come from the kept file.
                      r.set_content(q.get_header_value("If-None-Match") == "\"v1\""
                                        ? R"({"state": "NO_CHANGE"})"
                                        : R"({"state": "UPDATE", "entries": {"ShowAds": "false"}})",
                                    "application/json");
                  });
    }
    // The virtual time is not part of the fixture and would last into the tests that follow.
    ~RemoteConfigClientTest() override { Clock::SetVirtual(std::nullopt); }

    // Gives a default result when no answer came in time, so a test fails at its checks and not by
    // an exception.
    RemoteConfig::FetchResult Fetch(RemoteConfig::Client& client) {
        std::optional<RemoteConfig::FetchResult> result;
        client.Fetch("abcdefghijklmnopqrstuv", "1.0.0", "en",
                     {&owner, [&](const RemoteConfig::FetchResult& r) { result = r; }},
                     cTwelveHours);
        PollUntil([&] { http.Poll(); }, [&] { return result.has_value(); });
        return result.value_or(RemoteConfig::FetchResult());
    }

    RemoteConfig::Client::Settings Settings() const {
        return {server.Address(), "bakery", "key", "app", 5, data.Path() + "/remote-config.json"};
    }

    size_t Requests() { return server.SeenRequests().size(); }

    // Lives through the whole test, so clients made one after another find the same file.
    const Files::TemporaryDirectory data;
    HttpFixture server;
    Http::Client http;
    TestOwner owner;
    std::atomic<bool> throttle = false;
    std::mutex mutex;
    std::string reply; ///< In place of the template, when set.
};

TEST_F(RemoteConfigClientTest, EntriesAreKeptForTwelveHoursAcrossStartsAndThenAskedForAgain) {
    {
        // The block ends this client's life, so the next one can know the entries only from the
        // file.
        RemoteConfig::Client client(http, Settings());
        const RemoteConfig::FetchResult first = Fetch(client);
        EXPECT_EQ(first.state, State::Update);
        EXPECT_EQ(first.entries.at("ShowAds"), "false");
    }
    // The next start, an hour later: the kept entries answer, and nothing is asked.
    Clock::Advance(TimeSpan::Hours(1));
    RemoteConfig::Client client(http, Settings());
    const RemoteConfig::FetchResult cached = Fetch(client);
    EXPECT_EQ(cached.state, State::Cached);
    EXPECT_EQ(cached.entries.at("ShowAds"), "false");
    // The time of the real fetch at 12:00, not 13:00 when the file answered.
    EXPECT_EQ(cached.fetchTime, DateTime::FromUtc(2026, 5, 1, 12));
    EXPECT_EQ(Requests(), 1u);

    // Past twelve hours the service is asked with the kept tag; unchanged, the entries stay.
    Clock::Advance(TimeSpan::Hours(12));
    // One hour and twelve more have passed, so the entries are 13 hours old.
    const RemoteConfig::FetchResult unchanged = Fetch(client);
    EXPECT_EQ(unchanged.state, State::NoChange);
    EXPECT_EQ(unchanged.entries.at("ShowAds"), "false");
    ASSERT_EQ(Requests(), 2u);
    EXPECT_EQ(server.SeenRequests()[1].Header("If-None-Match"), "\"v1\"");
}

TEST_F(RemoteConfigClientTest, AServiceThatAsksUsToSlowDownIsLeftAloneUntilItSaid) {
    throttle = true;
    RemoteConfig::Client client(http, Settings());
    const RemoteConfig::FetchResult throttled = Fetch(client);
    EXPECT_EQ(throttled.state, State::Throttled);
    // Noon and the 120 seconds of Retry-After give 12:02.
    EXPECT_EQ(throttled.throttledUntil, DateTime::FromUtc(2026, 5, 1, 12, 2));
    // The service would answer again from here on, so the wait that follows is the client's own
    // doing.
    throttle = false;
    Clock::Advance(TimeSpan::Seconds(60));
    // At 12:01 the wait still holds and no request goes out; 61 seconds later, at 12:02:01, it is
    // over.
    EXPECT_EQ(Fetch(client).state, State::Throttled);
    EXPECT_EQ(Requests(), 1u);
    Clock::Advance(TimeSpan::Seconds(61));
    EXPECT_EQ(Fetch(client).state, State::Update);
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(RemoteConfigClientTest, AKeptFileThatDoesNotReadIsFetchedAnew) {
    // Written before the client is made, so that it is there whenever the client reads it.
    Files::Write(data.Path() + "/remote-config.json", "{\"entries\": [");
    RemoteConfig::Client client(http, Settings());
    EXPECT_EQ(Fetch(client).state, State::Update);
    EXPECT_EQ(Requests(), 1u);
}

// A kept file whose fetch is old and whose slowing down is over, cut short, with values of the
// wrong kind or with times that no service gave: each start asks the service again.
TEST_F(RemoteConfigClientTest, AKeptFileCutShortOrDamagedIsReadOrFetchedAnewButNeverHoldsUsBack) {
    // At noon the fetch is 13 hours old and the wait ended a minute ago, so even the undamaged
    // file would lead to a request.
    const Json kept = {{"etag", "\"v1\""},
                       {"entries", {{"ShowAds", "false"}}},
                       {"fetchTime", "2026-04-30T23:00:00Z"},
                       {"throttledUntil", "2026-05-01T11:59:00Z"}};
    std::vector<std::string> files = Testing::Truncations(kept.Dump());
    // Five values, each replaced by twelve wrong ones, give 60 files.
    Testing::EachDamagedValue(kept, [&](const Json& damaged) { files.push_back(damaged.Dump()); });
    // Times ahead of the clock, the nearer one by a day and a second. Each gives two files: first
    // only the wait lies ahead, then the fetch as well.
    for (const char* time : {"9999-12-31T23:59:59Z", "2026-05-02T12:00:01Z"}) {
        Json far = kept;
        far.Set("throttledUntil", time);
        files.push_back(far.Dump());
        far.Set("fetchTime", time);
        files.push_back(far.Dump());
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Files::Write(data.Path() + "/remote-config.json", file);
        // The server's list grows through the loop, so each round counts from where it stands.
        const size_t asked = Requests();
        RemoteConfig::Client client(http, Settings());
        const State state = Fetch(client).state;
        // Which of the two comes depends on whether the kept tag survived and was sent along.
        EXPECT_TRUE(state == State::Update || state == State::NoChange) << int(state);
        EXPECT_EQ(Requests(), asked + 1);
    }
}

// The service's answer cut short or with values of the wrong kind: each is read or refused, and
// what is kept from it reads again at the next start.
TEST_F(RemoteConfigClientTest, ADamagedAnswerIsReadOrRefusedAndWhatIsKeptReadsAgain) {
    const Json answer = {{"state", "UPDATE"}, {"entries", {{"ShowAds", "false"}, {"Ads", "3"}}}};
    std::vector<std::string> replies = Testing::Truncations(answer.Dump());
    Testing::EachDamagedValue(answer,
                              [&](const Json& damaged) { replies.push_back(damaged.Dump()); });
    for (const std::string& damaged : replies) {
        SCOPED_TRACE(damaged);
        // The clock stands still here, so entries kept in the round before would still be fresh
        // and answer in place of the damaged reply.
        std::filesystem::remove(data.Path() + "/remote-config.json");
        {
            const std::scoped_lock lock(mutex);
            reply = damaged;
        }
        RemoteConfig::Client client(http, Settings());
        const RemoteConfig::FetchResult result = Fetch(client);
        EXPECT_TRUE(result.state == State::Update || result.state == State::Failed)
            << int(result.state);
        // The next start answers from what was kept, or asks again.
        {
            const std::scoped_lock lock(mutex);
            reply.clear();
        }
        RemoteConfig::Client next(http, Settings());
        const RemoteConfig::FetchResult again = Fetch(next);
        // An accepted answer must come back from the file with the same entries. After a refused
        // one the service is asked again, and NoChange would mean that the refused answer's tag
        // had been kept.
        if (result.state == State::Update) {
            EXPECT_EQ(again.state, State::Cached);
            EXPECT_EQ(again.entries, result.entries);
        } else {
            EXPECT_EQ(again.state, State::Update);
        }
    }
}

} // namespace

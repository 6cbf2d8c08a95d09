#pragma once

#include "game/analytics/AnalyticsService.h"
#include "game/support/GameFixture.h"
#include "services/HttpFixture.h"
#include "services/http/HttpClient.h"

#include <fmt/format.h>

namespace Vorlan::Testing {

/// A game whose outside services all point at one recording server, with the analytics object
/// of the loading scene: the hub, its three platforms, the time tracker and the service.
class AnalyticsFixture : public GameFixture {
protected:
    // A server stopped before it has begun to listen would listen for ever: wait for one answer.
    AnalyticsFixture() {
        Http::Client http;
        bool answered = false;
        http.Send({.url = server.Address() + "/ready"},
                  {&readyOwner, [&](const Http::Response&) { answered = true; }});
        EXPECT_TRUE(PollUntil([&] { http.Poll(); }, [&] { return answered; }));
    }
    // The game lets go of its connections first, so that the server need not wait for them.
    ~AnalyticsFixture() override { engine.reset(); }

    /// Writes the service settings; `address` serves every endpoint.
    void PointServicesAt(const std::string& address, double timeoutSeconds = 15) {
        const std::string settings = fmt::format(
            R"({{"type": "ServicesConfig", "timeoutSeconds": {1},
                "playFab": {{"endpoint": "{0}"}}, "pubNub": {{"endpoint": "{0}"}},
                "cognito": {{"endpoint": "{0}"}}, "kinesis": {{"endpoint": "{0}"}},
                "mixpanel": {{"endpoint": "{0}"}}, "remoteConfig": {{"endpoint": "{0}"}},
                "facebookGraph": {{"endpoint": "{0}"}},
                "connectivity": {{"url": "{0}/connecttest.txt"}}}})",
            address, timeoutSeconds);
        ASSERT_TRUE(Files::Write(data.Path() + "/services.json", settings));
    }

    /// `hubConfig` goes into the hub's fields, `awsFields` are the Kinesis platform's.
    void LoadAnalytics(std::string_view hubConfig = R"("analyticsConfig": "AnalyticsConfig",)",
                       std::string_view awsFields = "") {
        LoadScene("Analytics", fmt::format(R"({{"objects": [
            {{"name": "Services", "OnlineServices": {{}}}},
            {{"name": "Analytics",
              "Analytics": {{{0} "platforms": ["AWS", "Mixpanel", "PlayFab"]}},
              "AnalyticsValueStore": {{}}, "TimeTracker": {{}}, "AnalyticsService": {{}},
              "children": [{{"name": "AWS", "AnalyticsPlatformAWS": {{{1}}}}},
                           {{"name": "Mixpanel", "AnalyticsPlatformMixpanel": {{}}}},
                           {{"name": "PlayFab", "AnalyticsPlatformPlayfab": {{}}}}]}}]}})",
                                           hubConfig, awsFields));
        service = Service<Analytics::AnalyticsService>::Get();
        ASSERT_TRUE(service);
    }

    template <class T> T& Find(std::string_view name) {
        for (SceneObject* object : Scenes::AllObjects())
            if (object->Name() == name)
                if (const Ref<T> found = object->Get<T>())
                    return *found;
        throw std::runtime_error("no " + std::string(name));
    }

    /// Runs frames, in real time, until `done`.
    template <class Done> bool RunUntil(Done done, double seconds = 10) {
        return PollUntil([&] { engine->RunFrame(); }, done, seconds);
    }

    HttpFixture server;
    TestOwner readyOwner;
    Ref<Analytics::AnalyticsService> service;
};

} // namespace Vorlan::Testing

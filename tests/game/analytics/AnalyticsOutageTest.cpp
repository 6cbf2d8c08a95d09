/*
 * Floods the analytics with events while no service gives a useful answer, and measures each frame
 * in real time. After every frame it also checks how much the platforms and the Kinesis client are
 * holding, so a queue that outgrows its limit is caught when it happens and not just at the end.
 */
#include "game/analytics/AnalyticsFixture.h"
#include "game/analytics/AnalyticsPlatformAWS.h"
#include "game/analytics/AnalyticsPlatformMixpanel.h"
#include "services/ServiceHub.h"
#include "services/aws/KinesisClient.h"
#include "services/http/HttpClient.h"

#include <chrono>
#include <thread>

namespace Vorlan::Testing {
namespace {

// The parameter is true for endpoints that hang and false for ones that refuse.
class AnalyticsOutageTest : public AnalyticsFixture, public testing::WithParamInterface<bool> {};

// With every endpoint refusing (down) or never answering in time (hanging), a burst of events
// costs no frame any waiting, and what waits to be sent stays bounded.
TEST_P(AnalyticsOutageTest, NoFrameWaitsAndNothingPilesUp) {
    const bool hanging = GetParam();
    if (hanging) {
        const auto hang = [](const auto&, httplib::Response& response) {
            // Longer than the one second timeout set below, so the client gives up before this
            // answer is sent.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.status = 503;
        };
        for (const char* path : {"/", "/track", "/Client/LoginWithAndroidDeviceID"})
            server.On(path, hang);
        PointServicesAt(server.Address(), 1);
    } else {
        PointServicesAt("http://127.0.0.1:9", 1);
    }
    LoadAnalytics();
    auto& aws = Find<Analytics::AnalyticsPlatformAWS>("AWS");
    auto& mixpanel = Find<Analytics::AnalyticsPlatformMixpanel>("Mixpanel");

    double slowest = 0;
    size_t mostInFlight = 0;
    // In all 2400 events are tracked, far above the limits of 200 and 500, so the queues have to
    // turn events away to pass.
    for (int frame = 0; frame < 240; ++frame) {
        for (int i = 0; i < 10; ++i)
            service->TrackEvent("Sold Item", {{"Item", "Bun"}});
        // Timing starts after the events are tracked, so it covers the frame alone.
        const auto before = std::chrono::steady_clock::now();
        engine->RunFrame();
        slowest = std::max(
            slowest,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
        mostInFlight = std::max(mostInFlight, ServiceHub::Get().Http().InFlight());
        EXPECT_LE(aws.Pending(), 201u);
        EXPECT_LE(mixpanel.Waiting(), 500u);
        ASSERT_LE(ServiceHub::Get().Kinesis().Queued(), 200u);
    }
    EXPECT_LT(slowest, 0.25) << "seconds in the slowest frame";
    EXPECT_LE(mostInFlight, 8u) << "requests on their way at once";
    EXPECT_TRUE(log.Contains("Error when sending event 'Sold Item' to aws kinesis"));
}

INSTANTIATE_TEST_SUITE_P(DownOrHanging, AnalyticsOutageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Hanging" : "Down";
                         });

} // namespace
} // namespace Vorlan::Testing

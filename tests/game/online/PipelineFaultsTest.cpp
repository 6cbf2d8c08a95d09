#include "OnlineFixture.h"
#include "services/HttpFixture.h"

#include "game/core/network/NetworkService.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/NetworkLoadingController.h"
#include "game/online/ProfileService.h"

#include "services/ServiceHub.h"

#include "engine/Engine.h"

#include <array>
#include <atomic>

namespace Vorlan::Testing {
namespace {

enum class Fault { Fails, Hangs, Rubbish };

struct Case {
    std::string path; ///< Of the request that goes wrong.
    Fault fault;
};

/// The pipeline's requests, each in turn failed, left unanswered and answered with rubbish, on
/// the way to the backend inside the game.
class PipelineFaultsTest : public OnlineFixture, public testing::WithParamInterface<Case> {
protected:
    PipelineFaultsTest() {
        const std::string backend =
            EmbeddedBackendAddress(Files::ContentDirectory(), Engine::DataDirectory());
        for (const char* path :
             {"/Client/LoginWithAndroidDeviceID", "/Client/UpdateUserTitleDisplayName",
              "/CloudScript/ExecuteFunction", "/Profile/GetProfile", "/Object/SetObjects",
              "/Client/GetCatalogItems", "/Client/GetTitleData", "/Client/GetContentDownloadUrl"})
            proxy.On(path, [this, backend](const httplib::Request& q, httplib::Response& r) {
                Answer(backend, q, r);
            });
        // Answers slower than this count as none.
        Files::Write(Engine::DataDirectory() + "/services.json",
                     R"({"timeoutSeconds": 1, "playFab": {"endpoint": ")" + proxy.Address() +
                         R"("}})");
        LoadServices("Online", R"("OnlineServices": {}, "NetworkService": {},
                                  "TitleDataService": {}, "EconomyService": {}, "ProfileCache": {},
                                  "ProfileService": {"profileCache": "."},
                                  "NetworkLoadingController": {})");
        Service<ProfileService>::Get()->Init();
        EXPECT_TRUE(RunUntil([] { return Service<NetworkService>::Get()->HasConnectivity(); }));
    }

    void Answer(const std::string& backend, const httplib::Request& q, httplib::Response& r) {
        // A kept connection would hold the proxy open for seconds after each test.
        r.set_header("Connection", "close");
        if (faulty && q.path == GetParam().path) {
            switch (GetParam().fault) {
            case Fault::Fails:
                r.status = 500;
                r.set_content(R"({"code": 500, "status": "InternalServerError", "error":
                    "InternalServerError", "errorCode": 1110, "errorMessage": "down"})",
                              "application/json");
                return;
            case Fault::Hangs: std::this_thread::sleep_for(std::chrono::milliseconds(1300)); return;
            case Fault::Rubbish:
                r.set_content(R"({"code": 200, "status": "OK", "data": {"Profile": 7,)",
                              "application/json");
                return;
            }
        }
        httplib::Client client(backend);
        httplib::Headers headers;
        for (const auto& [name, value] : q.headers)
            if (name.starts_with("X-"))
                headers.emplace(name, value);
        if (const auto answer = client.Post(q.path, headers, q.body, "application/json")) {
            r.status = answer->status;
            r.set_content(answer->body, "application/json");
        } else {
            r.status = 502;
        }
    }

    ClientPlayerInfo& Player() { return *Service<ProfileService>::Get()->GetClientPlayerInfo(); }

    HttpFixture proxy;
    std::atomic<bool> faulty = true;
};

TEST_P(PipelineFaultsTest, TheChainEndsAndKeepsTheLocalProgress) {
    Player().GetClientEntityData().Data().SoftCurrency = 321;
    Player().GetClientEntityData().Save();
    std::optional<bool> result;
    Service<OnlineConnection>::Get()->ConnectToRemoteServices(
        {&owner, [&](bool ok) { result = ok; }});
    if (GetParam().path == "/Client/LoginWithAndroidDeviceID") {
        // The login goes on retrying for as long as it is not answered.
        EXPECT_FALSE(RunUntil([&] { return result.has_value(); }, 4000));
        EXPECT_TRUE(log.Contains("Failed playfab login!, retrying in 5 seconds.."));
        faulty = false;
    }
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 20000));
    EXPECT_TRUE(*result);
    EXPECT_TRUE(Service<OnlineConnection>::Get()->IsLoggedIn());
    // Whatever the backend said, the progress made here stays.
    engine->RunFrame();
    EXPECT_EQ(Player().GetClientEntityData().Data().SoftCurrency, 321);
    EXPECT_EQ(ClientEntityData::GetProfileEntityDataFromStorage()->SoftCurrency, 321);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const char* path :
         {"/Client/LoginWithAndroidDeviceID", "/Client/UpdateUserTitleDisplayName",
          "/CloudScript/ExecuteFunction", "/Profile/GetProfile", "/Object/SetObjects",
          "/Client/GetCatalogItems", "/Client/GetTitleData"})
        for (Fault fault : {Fault::Fails, Fault::Hangs, Fault::Rubbish})
            cases.push_back({path, fault});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.path.substr(1);
    std::erase(name, '/');
    static constexpr std::array<const char*, 3> faults = {"Fails", "Hangs", "Rubbish"};
    return name + faults[size_t(info.param.fault)];
}

INSTANTIATE_TEST_SUITE_P(EachRequest, PipelineFaultsTest, testing::ValuesIn(AllCases()), CaseName);

} // namespace
} // namespace Vorlan::Testing

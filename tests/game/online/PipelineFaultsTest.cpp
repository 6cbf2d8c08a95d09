/*
 * Drives the online connection chain through an HTTP proxy that stands between the game's services
 * and the embedded backend, spoiling one chosen request per test case. The fixture writes the
 * proxy's address into services.json before it loads the services, so the listed requests arrive
 * at `Answer`, which either makes up the fault itself or forwards the request and may damage the
 * reply. The one test body then checks that the chain still ends logged in and that currency saved
 * locally beforehand survives. Its cases are the product of request paths and faults.
 */
#include "OnlineFixture.h"
#include "services/HttpFixture.h"
#include "support/JsonTree.h"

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

/// `Retyped`: the backend's own answer, with every value in its data of another kind.
/// `Reshaped`: the same, with every list an object and every object below the data a list.
enum class Fault { Fails, Hangs, Rubbish, Retyped, Reshaped };

// The path is compared whole with that of the incoming request, so it needs its leading slash,
// which `CaseName` later strips by position.
struct Case {
    std::string path; ///< Of the request that goes wrong.
    Fault fault;
};

/// The pipeline's requests, each in turn failed, left unanswered and answered with rubbish, on
/// the way to the backend inside the game.
class PipelineFaultsTest : public OnlineFixture, public testing::WithParamInterface<Case> {
protected:
    // The proxy's handlers and the config file naming it are ready before the services load, so no
    // request can go out ahead of them.
    PipelineFaultsTest() {
        const std::string backend =
            EmbeddedBackendAddress(Files::ContentDirectory(), Engine::DataDirectory());
        // GetContentDownloadUrl is relayed like the others but does not appear in `AllCases`, so
        // it is never the request that goes wrong.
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
        // Connectivity is awaited here so that each case starts its chain from the same state,
        // with the chosen fault as the only disturbance.
        EXPECT_TRUE(RunUntil([] { return Service<NetworkService>::Get()->HasConnectivity(); }));
    }

    // Works in two stages. Fails, Hangs and Rubbish return from the switch without asking the
    // backend; Retyped and Reshaped break out of it, because they need a real answer to damage.
    // Once `faulty` is false, each request is simply relayed.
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
            // 1300 ms outlasts the one-second timeout in services.json, so the client has given up
            // before this handler returns.
            case Fault::Hangs: std::this_thread::sleep_for(std::chrono::milliseconds(1300)); return;
            case Fault::Rubbish:
                // The text claims success but stops before its objects close, so it fails in
                // parsing and not by its code.
                r.set_content(R"({"code": 200, "status": "OK", "data": {"Profile": 7,)",
                              "application/json");
                return;
            case Fault::Retyped:
            case Fault::Reshaped: break;
            }
        }
        httplib::Client client(backend);
        httplib::Headers headers;
        // Only the X- headers are relayed. Others, such as Host and Content-Length, belong to the
        // connection with the proxy, and the client below sets its own.
        for (const auto& [name, value] : q.headers)
            if (name.starts_with("X-"))
                headers.emplace(name, value);
        if (const auto answer = client.Post(q.path, headers, q.body, "application/json")) {
            r.status = answer->status;
            // A refusal from the backend is passed on as it is; only a 200 has data worth
            // damaging.
            const bool damaged = faulty && q.path == GetParam().path && answer->status == 200;
            r.set_content(damaged ? Damaged(answer->body, GetParam().fault) : answer->body,
                          "application/json");
        } else {
            r.status = 502;
        }
    }

    // Damage is confined to what lies under `data`, so the code and status around it still
    // announce success. A body without `data` comes back unchanged.
    static std::string Damaged(const std::string& body, Fault fault) {
        Json answer = Json::Parse(body);
        Json* data = answer.Find("data");
        if (!data)
            return body;
        // Reshaped swaps containers only: [1, 2] becomes {"a": 1} and an object becomes [1, "a"],
        // and true is returned just for these replacements.
        auto change = [fault](Json& value) {
            if (fault == Fault::Reshaped) {
                if (value.IsArray())
                    value = Json{{"a", 1}};
                else if (value.IsObject())
                    value = Json::Array({1, "a"});
                else
                    return false;
                return true;
            }
            // The branches exclude each other, so a value changes kind once: {"n": 3, "s": "x",
            // "b": true} turns into {"n": "12", "s": 7, "b": 1}. Nulls, lists and objects keep
            // their kind.
            if (value.IsNumber())
                value = "12";
            else if (value.IsString())
                value = 7;
            else if (value.IsBool())
                value = 1;
            return false;
        };
        VisitTree(*data, change);
        return answer.Dump();
    }

    ClientPlayerInfo& Player() { return *Service<ProfileService>::Get()->GetClientPlayerInfo(); }

    HttpFixture proxy;
    // Atomic because the proxy's handlers read it on server threads while the test clears it on
    // its own.
    std::atomic<bool> faulty = true;
};

TEST_P(PipelineFaultsTest, TheChainEndsAndKeepsTheLocalProgress) {
    // The value is set and saved before connecting, so that both memory and storage hold something
    // a bad answer could overwrite.
    Player().GetClientEntityData().Data().SoftCurrency = 321;
    Player().GetClientEntityData().Save();
    std::optional<bool> result;
    Service<OnlineConnection>::Get()->ConnectToRemoteServices(
        {&owner, [&](bool ok) { result = ok; }});
    // A reshaped login still holds its session, in texts at the top, and logs in.
    if (GetParam().path == "/Client/LoginWithAndroidDeviceID" &&
        GetParam().fault != Fault::Reshaped) {
        // The login goes on retrying for as long as it opens no session.
        EXPECT_FALSE(RunUntil([&] { return result.has_value(); }, 4000));
        EXPECT_TRUE(log.Contains("Failed playfab login!, retrying in 5 seconds.."));
        // From here the next retry reaches the backend undamaged. The logged pause is 5 seconds,
        // and the 20000 frames allowed below last at least 20. For the other cases the fault stays
        // on to the end.
        faulty = false;
    }
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 20000));
    // An exception that was caught and logged would let the chain finish all the same, so the log
    // is searched for one as well.
    for (const Log::Line& line : log.Lines())
        EXPECT_NE(line.filter, Log::ExceptionFilter) << line.text;
    EXPECT_TRUE(*result);
    EXPECT_TRUE(Service<OnlineConnection>::Get()->IsLoggedIn());
    // Whatever the backend said, the progress made here stays.
    engine->RunFrame();
    EXPECT_EQ(Player().GetClientEntityData().Data().SoftCurrency, 321);
    // Memory and storage are checked apart, since a bad answer could reach one and not the other.
    EXPECT_EQ(ClientEntityData::GetProfileEntityDataFromStorage()->SoftCurrency, 321);
}

// Seven paths times five faults give 35 cases.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const char* path :
         {"/Client/LoginWithAndroidDeviceID", "/Client/UpdateUserTitleDisplayName",
          "/CloudScript/ExecuteFunction", "/Profile/GetProfile", "/Object/SetObjects",
          "/Client/GetCatalogItems", "/Client/GetTitleData"})
        for (Fault fault :
             {Fault::Fails, Fault::Hangs, Fault::Rubbish, Fault::Retyped, Fault::Reshaped})
            cases.push_back({path, fault});
    return cases;
}

// GoogleTest wants unique names without punctuation, so "/Client/GetTitleData" with `Hangs`
// becomes "ClientGetTitleDataHangs".
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.path.substr(1);
    std::erase(name, '/');
    // Indexed by the enum's value, so the order must match that of `Fault`.
    static constexpr std::array<const char*, 5> faults = {"Fails", "Hangs", "Rubbish", "Retyped",
                                                          "Reshaped"};
    return name + faults[size_t(info.param.fault)];
}

INSTANTIATE_TEST_SUITE_P(EachRequest, PipelineFaultsTest, testing::ValuesIn(AllCases()), CaseName);

} // namespace
} // namespace Vorlan::Testing

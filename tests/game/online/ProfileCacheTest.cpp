/*
 * Checks how friend records and player profiles are read, and how the profile cache shares,
 * batches and fails its fetches. The first tests feed hand-written JSON to the helpers and need no
 * services. The cache tests log in two friends and then the player against the embedded backend,
 * and look the friends up by entity id. They count requests through the log, which shows whether
 * the cache answered by itself or went to the backend.
 */
#include "game/online/profile/ProfileCache.h"
#include "OnlineFixture.h"
#include "game/core/TimeService.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/ProfileService.h"
#include "game/online/profile/ProfileUtils.h"

#include "services/ServiceHub.h"
#include "services/http/Network.h"

namespace Vorlan::Testing {
namespace {

using ErrorCodes::VorlanError;

// "pending" decides even when "unconfirmed" stands before it in the list, and a tag that is
// neither of the two leaves a plain friend.
TEST(ProfileUtilsTest, FriendStatusComesFromTheTags) {
    const struct {
        Json tags;
        FriendStatus status;
    } cases[] = {
        {Json(), FriendStatus::Friend},
        {Json::Array({"unconfirmed", "pending"}), FriendStatus::Pending},
        {Json::Array({"unconfirmed"}), FriendStatus::Unconfirmed},
        {Json::Array({"bestie"}), FriendStatus::Friend},
    };
    for (const auto& c : cases) {
        Json record = {{"FriendPlayFabId", "A1"}};
        // A null in the table means a record with no Tags field at all, not one whose Tags are
        // null.
        if (!c.tags.IsNull())
            record.Set("Tags", c.tags);
        EXPECT_EQ(ProfileUtils::GetFriendStatus(record), c.status) << record.Dump();
    }
}

// With the TitleId "local" the prefix is "title.local.", so "title.local.T42" yields "T42" and the
// second tag is ignored. A record without tags yields nothing.
TEST(ProfileUtilsTest, TheTitleAccountIdIsTheFirstTagWithoutItsPrefix) {
    const Json tagged = {{"TitleId", "local"},
                         {"Tags", Json::Array({{{"TagValue", "title.local.T42"}},
                                               {{"TagValue", "title.local.T7"}}})}};
    EXPECT_EQ(ProfileUtils::GetTitleAccountID(tagged), "T42");
    EXPECT_FALSE(ProfileUtils::GetTitleAccountID({{"TitleId", "local"}}));
}

TEST(PlayerFriendTest, AFriendIsOnlineForTenMinutesAfterBeingSeen) {
    // The time is read once, so both ages, 9 and 65 minutes, count back from the same instant.
    const DateTime now = TimeService::TimeNow();
    const auto seen = [&](double minutesAgo) {
        return PlayerFriend(
            {{"Profile", {{"LastLogin", (now - TimeSpan::Minutes(minutesAgo)).ToString()}}}});
    };
    EXPECT_TRUE(seen(9).OnlineNow());
    EXPECT_FALSE(seen(65).OnlineNow());
    // A friend with no login time counts as offline, until `SetOnlineNow` overrides that without
    // any date from the backend.
    PlayerFriend unknown(Json::Object());
    EXPECT_FALSE(unknown.OnlineNow());
    EXPECT_EQ(unknown.LastOnlineFormatted(), "Seen: Unknown");
    unknown.SetOnlineNow();
    EXPECT_TRUE(unknown.OnlineNow());
}

/// The cache against the backend inside the game, with a second player to look up.
class ProfileCacheTest : public OnlineFixture {
protected:
    ProfileCacheTest() {
        LoadServices("Online", R"("OnlineServices": {}, "ProfileCache": {},
                                  "ProfileService": {"profileCache": "."})");
        service = Service<ProfileService>::Get();
        service->Init();
        cache = service->GetProfileCache();
        // The friends log in first and the player last, because each `LoginAs` drops the previous
        // credentials and the session left at the end must be the player's own.
        for (const char* device : {"friend-1", "friend-2"})
            friends.push_back(LoginAs(device)["EntityToken"]["Entity"]["Id"].AsString());
        const Json own = LoginAs("device-1");
        ClientPlayerInfo::SetPlayerIDsFromRemote(own["PlayFabId"].AsString(),
                                                 own["EntityToken"]["Entity"]["Id"].AsString());
    }
    // The cut is a static switch that would outlast the fixture, so it is lifted here even when a
    // test stops early on a failed assertion.
    ~ProfileCacheTest() override { Network::SetCut(false); }

    size_t ProfileRequests() const {
        size_t count = 0;
        // The comparison adds 0 or 1 per line. Matching by prefix also counts longer request names
        // that begin the same way.
        for (const Log::Line& line : log.Lines())
            count += line.text.starts_with("PlayfabRequest: GetEntityProfile");
        return count;
    }

    Ref<ProfileService> service;
    ProfileCache* cache = nullptr;
    std::vector<std::string> friends;
};

TEST_F(ProfileCacheTest, AskersOfOneIdShareTheOneRequest) {
    std::vector<VorlanProfilePtr> served;
    const ProfileCache::OnProfile collect{&owner,
                                          [&](const VorlanProfilePtr& p) { served.push_back(p); }};
    // No frame runs between the two asks, so the second finds the first still in flight. Both
    // return false and are answered later through `collect`.
    EXPECT_FALSE(cache->GetPlayerFromCache(friends[0], collect, nullptr));
    EXPECT_FALSE(cache->GetPlayerFromCache(friends[0], collect, nullptr));
    ASSERT_TRUE(RunUntil([&] { return served.size() == 2; }));
    EXPECT_EQ(ProfileRequests(), 1u);
    // This compares pointers: both askers must hold the same object, not two equal ones.
    EXPECT_EQ(served[0], served[1]);
    EXPECT_EQ(served[0]->TitlePlayerID(), friends[0]);
    EXPECT_FALSE(served[0]->IsOurProfile());
    // Served at once from now on.
    EXPECT_TRUE(cache->GetPlayerFromCache(friends[0], collect, nullptr));
    EXPECT_EQ(ProfileRequests(), 1u);

    // Refreshing from a body keeps the one object that holders have.
    const VorlanProfilePtr again = cache->AddEntityProfileToCache(
        {{"Lineage", {{"TitlePlayerAccountId", friends[0]}}}, {"Objects", Json::Object()}});
    EXPECT_EQ(again, served[0]);
}

TEST_F(ProfileCacheTest, ABatchThatMissesAnIdLetsALaterAskFetchIt) {
    std::optional<std::vector<VorlanProfilePtr>> batch;
    cache->CacheProfilesRemote(
        {friends[0], "no-such-player", friends[1]},
        {&owner, [&](const std::vector<VorlanProfilePtr>& p) { batch = p; }});
    ASSERT_TRUE(RunUntil([&] { return batch.has_value(); }));
    // Three ids were asked for and two exist. The batch still succeeds, and holds the found
    // profiles in the order asked.
    ASSERT_EQ(batch->size(), 2u);
    EXPECT_EQ((*batch)[0]->TitlePlayerID(), friends[0]);
    EXPECT_EQ((*batch)[1]->TitlePlayerID(), friends[1]);
    EXPECT_TRUE(cache->Find(friends[1]));
    // If the missing id stayed marked as in progress, the ask below would wait for a request that
    // had already ended.
    EXPECT_FALSE(cache->IsProcessing("no-such-player"));

    std::optional<VorlanError> failed;
    cache->GetPlayerFromCache("no-such-player", nullptr,
                              {&owner, [&](const VorlanError& e) { failed = e; }});
    ASSERT_TRUE(RunUntil([&] { return failed.has_value(); }));
    // One request for the whole batch and one for the later single ask.
    EXPECT_EQ(ProfileRequests(), 2u);
}

TEST_F(ProfileCacheTest, FailedFetchesReachTheirCallers) {
    Network::SetCut(true);
    std::optional<VorlanError> single;
    std::optional<VorlanError> batch;
    // The two fetches use different ids so that neither can join the other, and each failure path
    // is tried by itself.
    cache->GetPlayerFromCache(friends[0], nullptr,
                              {&owner, [&](const VorlanError& e) { single = e; }});
    cache->CacheProfilesRemote({friends[1]}, nullptr,
                               {&owner, [&](const VorlanError& e) { batch = e; }});
    ASSERT_TRUE(RunUntil([&] { return single && batch; }));
    EXPECT_FALSE(cache->IsProcessing(friends[0]));
    EXPECT_FALSE(cache->IsProcessing(friends[1]));
    EXPECT_FALSE(cache->Find(friends[0]));
    // An empty id gives no profile, even with no callbacks to tell.
    EXPECT_FALSE(cache->GetPlayerFromCache("", nullptr, nullptr));
}

TEST_F(ProfileCacheTest, TheLocalProfileIsCachedAndFollowsSaves) {
    const VorlanProfilePtr own = service->LocalProfile();
    ASSERT_TRUE(own);
    EXPECT_EQ(cache->Find(own->TitlePlayerID()), own);
    ClientEntityData& entity = service->GetClientPlayerInfo()->GetClientEntityData();
    entity.Data().EquipedCharacter = "Baker";
    entity.Save();
    // `own` was taken before the save, so the held profile itself must follow the change, without
    // being fetched again.
    EXPECT_EQ(own->EquipedCharacter(), "Baker");
}

} // namespace
} // namespace Vorlan::Testing

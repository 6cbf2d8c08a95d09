/*
 * Fills recycled chat rows in two steps: what the message itself holds is shown at once, and name
 * and avatar follow when the profile cache answers. By then the row may show another message, so
 * each answer is compared with what the row holds now and dropped if it differs. The spring
 * animation is recorded in the row's data and not in the component, because components are reused
 * for other messages. Bubbles also rewrite their relative time once a minute.
 */
#include "game/social/chat/ChatBubbleMessage.h"

#include "game/core/DateTimeUtils.h"
#include "game/core/Service.h"
#include "game/core/TimeService.h"
#include "game/online/ProfileService.h"
#include "game/social/avatars/AvatarDisplay.h"
#include "game/social/clans/ClanBadge.h"
#include "game/social/clans/ClansService.h"

#include "engine/base/Strings.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vorlan::Social {
namespace {

// One unit is 100 nanoseconds. `TimeOf` divides whole numbers, so parts of a second are dropped:
// 17'000'000'005'000'000 becomes 1'700'000'000 Unix seconds, not 1'700'000'000.5.
constexpr int64_t cTimetokensPerSecond = 10'000'000;
constexpr size_t cNoticeNameLength = 12;

DateTime TimeOf(int64_t timetoken) {
    return DateTime::FromUnixSeconds(timetoken / cTimetokensPerSecond);
}

/// A recycled row may still be springing for the message it showed before: that ends first,
/// or a new spring would start from where the old one was.
void Settle(SceneObject* object) {
    if (!object)
        return;
    // The tweens must end before the scale is reset, or a running one would write its own scale
    // over the 1.
    Tween::KillAll(*object);
    object->SetLocalScale(1);
}

/// A message that has just come springs in, once.
void Pop(SceneObject* object, float amount) {
    if (object)
        Tween::PunchScale(*object, Vector3::One * amount, 0.5f, 6, 0.5f);
}

/// Calls back with the player's profile from the profile cache, fetching it when needed; not at
/// all when there is no cache or the player cannot be found.
void LookUpPlayer(const std::string& titlePlayerID, ProfileCache::OnProfile onFound) {
    const Ref<ProfileService> profiles = Service<ProfileService>::Get();
    ProfileCache* cache = profiles ? profiles->GetProfileCache() : nullptr;
    if (cache && !titlePlayerID.empty())
        cache->GetPlayerFromCache(titlePlayerID, std::move(onFound), nullptr);
}

} // namespace

VORLAN_COMPONENT(ChatBubbleMessage);
VORLAN_COMPONENT(ChatClanNotification);

// A difference of exactly five seconds still counts. A timetoken ahead of the game's clock gives a
// negative difference and counts as fresh too.
bool IsFreshMessage(int64_t timetoken) {
    return (TimeService::TimeNow() - TimeOf(timetoken)).TotalSeconds() <= 5;
}

void ChatBubbleMessage::Describe(Fields& fields) {
    fields("displayNameText", _displayNameText);
    fields("timestampText", _timestampText);
    fields("chatMessageText", _chatMessageText);
    fields("avatarDisplay", _avatarDisplay);
    fields("bubbleContainer", _bubbleContainer);
}

void ChatBubbleMessage::Init(ChatCellViewData& data, std::string playerID) {
    // Token and sender are set before anything else: `ShowTime` reads the token, and the profile
    // callback compares its own copy of the sender with the member.
    _timeToken = data.Timetoken;
    _senderID = std::move(playerID);
    Object().SetActive(true);
    // A placeholder that also replaces the name left by the row's previous message. It stays if
    // the player cannot be found, since `LookUpPlayer` then never calls back.
    if (_displayNameText)
        _displayNameText->SetText(Localization::Translate("connecting"));
    // A recycled row may show someone else by the time the profile comes.
    LookUpPlayer(_senderID, {this, [this, sender = _senderID](const VorlanProfilePtr& profile) {
                                 if (!profile || sender != _senderID)
                                     return;
                                 if (_displayNameText)
                                     _displayNameText->SetText(profile->DisplayName());
                                 if (_avatarDisplay)
                                     _avatarDisplay->Init(profile);
                             }});
    ShowTime();
    // What another player wrote is shown as it stands, as plain text.
    if (_chatMessageText)
        _chatMessageText->SetText(data.Message);
    Settle(_avatarDisplay ? &_avatarDisplay->Object() : nullptr);
    Settle(_bubbleContainer ? &_bubbleContainer->Object() : nullptr);
    // Both conditions are needed. Old history is not fresh and never springs, while a new message
    // scrolled away and back within five seconds is still fresh but already marked in `data`.
    if (IsFreshMessage(_timeToken) && !data.HasAnimatedIn) {
        Pop(_avatarDisplay ? &_avatarDisplay->Object() : nullptr, 0.1f);
        Pop(_bubbleContainer ? &_bubbleContainer->Object() : nullptr, 0.05f);
        data.HasAnimatedIn = true;
    }
}

void ChatBubbleMessage::OnEnable() { StartRoutine(RefreshTimeRoutine()); }

Routine ChatBubbleMessage::RefreshTimeRoutine() {
    while (true) {
        // Waits first, because `Init` has already written the time for a new message.
        co_await WaitSeconds(60);
        ShowTime();
    }
}

// When no date text can be made, the label is emptied, so it cannot keep the time of an earlier
// message.
void ChatBubbleMessage::ShowTime() {
    if (_timestampText)
        _timestampText->SetText(
            DateTimeUtils::GetPrettyDateLocalized(TimeOf(_timeToken)).value_or(std::string()));
}

void ChatClanNotification::Describe(Fields& fields) {
    fields("container", _container);
    fields("displayText", _displayText);
    fields("clanBadge", _clanBadge);
    fields("avatarDisplay", _avatarDisplay);
}

void ChatClanNotification::Init(ChatClanNotificationType type, ChatCellViewData& data,
                                std::string titlePlayerID) {
    _playerID = std::move(titlePlayerID);
    _timeToken = data.Timetoken;
    Object().SetActive(true);
    // Everything stays blank until the profile comes, because the line needs the player's name. If
    // the lookup finds nobody, the notice remains empty.
    if (_displayText)
        _displayText->SetText("");
    if (_avatarDisplay)
        _avatarDisplay->Object().SetActive(false);
    if (_clanBadge)
        _clanBadge->Object().SetActive(false);
    // The token is compared as well as the player, because one player can cause several notices.
    // If a row goes from Ann's joining to Ann's leaving, the id still matches, and only the token
    // stops the late answer from writing "joined" over the newer notice.
    LookUpPlayer(_playerID, {this, [this, type, player = _playerID,
                                    token = _timeToken](const VorlanProfilePtr& profile) {
                                 if (!profile || player != _playerID || token != _timeToken)
                                     return;
                                 SetText(type, profile->DisplayName());
                                 if (_avatarDisplay)
                                     _avatarDisplay->Init(profile);
                             }});
    Settle(_container.Get());
    if (IsFreshMessage(_timeToken) && !data.HasAnimatedIn) {
        Pop(_container.Get(), 0.1f);
        data.HasAnimatedIn = true;
    }
}

// The name is put in quotes with a space after it, so "Ann" gives "'Ann' " followed by the
// translated words and an emoji. The line for a created clan leaves the name out, and a value
// outside the enum gives "?".
std::string ChatClanNotification::NoticeText(ChatClanNotificationType type,
                                             std::string_view displayName) {
    const std::string name = "'" + Strings::Ellipsize(displayName, cNoticeNameLength) + "' ";
    switch (type) {
    case ChatClanNotificationType::Join:
        return name + Localization::Translate("joined-the-team") + " 💪";
    case ChatClanNotificationType::Leave:
        return name + Localization::Translate("left-the-team") + " 👋";
    case ChatClanNotificationType::Kick:
        return name + Localization::Translate("kicked-from-the-team") + " 🦶";
    case ChatClanNotificationType::Created: return Localization::Translate("team-created") + " 🎉";
    }
    return "?";
}

// Shows at most one of the two pictures, so both are hidden first. A created clan gets the badge
// of the local player's own clan, which stays hidden when there is no clan or no clan service; the
// other events get the player's avatar.
void ChatClanNotification::SetText(ChatClanNotificationType type, std::string_view displayName) {
    if (_avatarDisplay)
        _avatarDisplay->Object().SetActive(false);
    if (_clanBadge)
        _clanBadge->Object().SetActive(false);
    if (_displayText)
        _displayText->SetText(NoticeText(type, displayName));
    if (type == ChatClanNotificationType::Created) {
        const Ref<ClansService> clans = Service<ClansService>::Get();
        if (_clanBadge && clans && clans->PlayerClan()) {
            _clanBadge->Object().SetActive(true);
            _clanBadge->ShowBadge(clans->PlayerClan()->BadgeID());
        }
    } else if (_avatarDisplay) {
        _avatarDisplay->Object().SetActive(true);
    }
}

} // namespace Vorlan::Social

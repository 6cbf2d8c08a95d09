/*
 * Fills each kind of toast with its content and then hands over to a slide. Content is set before
 * the object is activated, so a toast does not appear with the previous text or avatar. Social and
 * feedback toasts use the vertical slide of `Notification`, while the network toast replaces both
 * directions with a horizontal one.
 */
#include "game/ui/toasts/Toasts.h"

#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/social/avatars/AvatarDisplay.h"

namespace Vorlan {

VORLAN_COMPONENT(FriendAcceptedNotification);
VORLAN_COMPONENT(FriendInviteNotification);
VORLAN_COMPONENT(ChatMessageNotification);
VORLAN_COMPONENT(FeedbackNotification);
VORLAN_COMPONENT(ClipboardNotification);
VORLAN_COMPONENT(NetworkNotification);

namespace {

// Limits handed to `Ellipsize`, to keep long names and messages within the small panel.
constexpr size_t cNameLength = 12;
constexpr size_t cMessageLength = 20;
// Used as a y distance by the player and chat toasts, and as the resting x by the network toast.
constexpr float cSocialSlide = 70;
// Half the social distance: the feedback toast moves from y 35 to -35.
constexpr float cFeedbackSlide = 35;
constexpr Color cOfflineColor{0.91f, 0.33f, 0.33f, 1};
constexpr Color cOnlineColor{0.36f, 0.75f, 0.38f, 1};

// Lets a toast do without any of its text fields.
void SetText(const Ref<Text>& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

// The avatar comes from `Profile`; the sender's `AvatarURL` is not read here.
void ShowAvatar(const Ref<AvatarDisplay>& avatar, const NotificationSender& sender) {
    if (avatar)
        avatar->Init(sender.Profile);
}

} // namespace

void PlayerToast::Describe(Fields& fields) {
    fields("avatarDisplay", _avatarDisplay);
    fields("playerNameText", _playerNameText);
}

void PlayerToast::Show(const NotificationQueueItem& item) {
    ShowAvatar(_avatarDisplay, item.SenderProfileModel);
    SetText(_playerNameText, Strings::Ellipsize(item.SenderProfileModel.DisplayName, cNameLength));
    // Has to be qualified, because `Show(item)` in this class hides the base's `Show(float)`.
    Notification::Show(cSocialSlide);
}

void ChatMessageNotification::Describe(Fields& fields) {
    fields("avatarDisplay", _avatarDisplay);
    fields("mainText", _mainText);
    fields("messageText", _messageText);
}

void ChatMessageNotification::Show(const NotificationQueueItem& item) {
    ShowAvatar(_avatarDisplay, item.SenderProfileModel);
    // `_mainText` carries the sender's name; the message has its own field.
    SetText(_mainText, Strings::Ellipsize(item.SenderProfileModel.DisplayName, cNameLength));
    SetText(_messageText, Strings::Ellipsize(item.Message, cMessageLength));
    Notification::Show(cSocialSlide);
}

void FeedbackNotification::Describe(Fields& fields) { fields("text", _text); }

// The text is not shortened, so callers have to keep it brief.
void FeedbackNotification::Show(std::string_view text) {
    SetText(_text, std::string(text));
    Notification::Show(cFeedbackSlide);
}

void ClipboardNotification::Show() {
    // Qualified because the `Show()` declared here hides the inherited one that takes a text.
    FeedbackNotification::Show(Localization::Translate("copiedToClipboard"));
}

void NetworkNotification::Describe(Fields& fields) {
    fields("offlineSprite", _offlineSprite);
    fields("onlineSprite", _onlineSprite);
    fields("icon", _icon);
    fields("background", _background);
}

void NetworkNotification::Show(NetworkService::ConnectionType type) {
    // Any state other than `Connected` shows as offline, including one in between.
    const bool online = type == NetworkService::ConnectionType::Connected;
    if (_icon)
        _icon->SetSprite(online ? _onlineSprite : _offlineSprite);
    if (_background)
        _background->SetColor(online ? cOnlineColor : cOfflineColor);
    // Picks the `float` overload below, since a scoped enum does not convert from a number.
    Show(cSocialSlide);
}

// Does not call the base, which would slide vertically. The toast starts at x 200 and moves to
// `xDistance`, 70 from the overload above, while y stays as it was.
void NetworkNotification::Show(float xDistance) {
    Object().SetActive(true);
    RectTransform* rect = Rect();
    if (!rect)
        return;
    // Also stops a slide out in progress, whose completion would deactivate the toast again.
    Tween::KillAll(*rect);
    rect->SetAnchoredPosition({200, rect->AnchoredPosition().y});
    UITween::AnchorMoveX(*rect, xDistance, 0.5f).SetEase(Ease::OutBack);
}

void NetworkNotification::Hide() {
    RectTransform* rect = Rect();
    if (!rect) {
        Object().SetActive(false);
        return;
    }
    Tween::KillAll(*rect);
    // Returns to the x of 200 where `Show` starts, and deactivates only once it is there.
    UITween::AnchorMoveX(*rect, 200, 0.5f).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                                 Object().SetActive(
                                                                                     false);
                                                                             }});
}

} // namespace Vorlan

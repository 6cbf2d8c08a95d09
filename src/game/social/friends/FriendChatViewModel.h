#pragma once

#include "game/online/profile/VorlanProfile.h"
#include "game/ui/ViewModel.h"

#include "engine/base/Callback.h"

namespace Vorlan {

namespace Social {
class ChatInputArea;
class ChatScroller;
} // namespace Social

class OnlineStatusUI;
class AvatarDisplay;
class Text;

/// The chat with one friend, inside the Friends sub-tab: the friend's face, name and whether
/// they are online over the conversation, and a back button to the list.
class FriendChatViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show(std::string channelID, VorlanProfilePtr friendProfile, Callback<> onBackCallback);
    void Init();
    /// Back to the list.
    void CloseChatPanel();

    const std::string& ChannelID() const { return _channelID; }
    const VorlanProfilePtr& Friend() const { return _friend; }

private:
    Ref<Social::ChatScroller> _chatScroller;
    Ref<Social::ChatInputArea> _chatInputArea;
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<Text> _friendDisplayName;
    Ref<OnlineStatusUI> _onlineStatus;
    std::string _channelID;
    VorlanProfilePtr _friend;
    Callback<> _onBackCallback;
    bool _initiated = false;
};

/// On the chat's back button.
class HideChatMenu : public Component {
public:
    void Describe(Fields& fields) override;
    void HideChatWindow();

private:
    Ref<FriendChatViewModel> _friendChatViewModel;
};

} // namespace Vorlan

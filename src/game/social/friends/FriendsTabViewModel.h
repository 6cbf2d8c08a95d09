#pragma once

#include "game/online/profile/VorlanProfile.h"
#include "game/ui/ViewModel.h"

#include <vector>

namespace Vorlan {

class ViewStack;

/// The Friends sub-tab of the social screen: a small stack of its own that shows either the
/// friends list or a chat with one friend, and keeps whichever was open across shows.
class FriendsTabViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void OpenFriendsList();
    void OpenFriendChat(const VorlanProfilePtr& friendProfile);
    /// Goes back from an open chat to the list; nothing when no chat is open.
    void CloseFriendChat();
    /// After a friendship ends either way: the chat with that player goes back to the list, and
    /// the player's profile popup closes.
    static void CloseChatAndProfile();

    Ref<::Vorlan::ViewStack> ViewStack() const { return _viewStack; }

private:
    Ref<::Vorlan::ViewStack> _viewStack;
    std::vector<Ref<ViewModel>> _viewModels;
    bool _initiated = false;
};

} // namespace Vorlan

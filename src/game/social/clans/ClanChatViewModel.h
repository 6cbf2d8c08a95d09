#pragma once

#include "game/social/clans/VorlanClan.h"
#include "game/ui/ViewModel.h"

namespace Vorlan {
class ClanBadge;
class RectTransform;
class Text;
class UIDropdownButton;
} // namespace Vorlan

namespace Vorlan::Social {

class ChatInputArea;
class ChatScroller;
class ClansTabViewModel;

/// The head of the clan chat: the clan's badge, name and description, and a menu that leaves.
class ClanInfoArea : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const VorlanClan& clan);
    /// Leaves the clan and goes back to the clans to join.
    void OnLeaveClanPressed();

private:
    Ref<ClanBadge> _clanBadge;
    Ref<Text> _clanNameText;
    Ref<Text> _clanDescriptionText;
    Ref<UIDropdownButton> _clanDropdown;
};

/// The chat of the player's clan, under its header.
class ClanChatViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    using ViewModel::Show;
    void Show(const VorlanClan& clan, ClansTabViewModel* tab);
    void Init();

    const VorlanClan& Clan() const { return _vorlanClan; }

private:
    Ref<ChatScroller> _chatScroller;
    Ref<RectTransform> _chatContainer;
    Ref<ChatInputArea> _chatInputArea;
    Ref<ClanInfoArea> _clanInfoArea;
    VorlanClan _vorlanClan;
    Ref<ClansTabViewModel> _tabViewModel;
    bool _initiated = false;
};

} // namespace Vorlan::Social

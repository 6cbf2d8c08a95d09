#pragma once

#include "game/social/clans/ClanBadge.h"
#include "game/ui/Popup.h"

namespace Vorlan {
class Image;
class InputField;
class Sprite;
class Text;
} // namespace Vorlan

namespace Vorlan::Social {

/// Whom a clan lets in. The form offers it, but the backend is not told.
enum class ClanType { Open = 0, OnApplication = 1, Private = 2 };

/// The form that makes a new clan: its name, description and badge, and whom it lets in.
class ClanCreateViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void ShowPopup() override;
    /// An empty form with the default badge, open to all, asking no level.
    void SetDefaults();

    void OpenClanBadgeSelectPopup();
    void ClanTypeOpenSelected();
    void ClanTypeOnApplicationSelected();
    void ClanTypeOnPrivateSelected();
    void ClanRequiredLevelIncrease();
    void ClanRequiredLevelDecrease();
    /// Says what is missing, or sends the clan to the backend and opens its chat.
    void OnCreateClanPressed();
    void OnCancelPressed();
    void OnClanTitleEntered();
    void OnClanDescriptionEntered();
    void ClanBadgeSelected(ClanBadge& badge);

    const ClanBadgeConfig* SelectedBadgeConfig() const { return _selectedBadgeConfig; }
    ClanType SelectedClanType() const { return _selectedClanType; }
    int ClanRequiredLevel() const { return _clanRequiredLevel; }
    /// Whether the create button looks ready.
    bool CreateButtonEnabled() const { return _createEnabled; }

private:
    void Update() override;
    void SelectType(ClanType type);
    void SetRequiredLevel(int level);
    void ShowCreateEnabled(bool enabled);

    const ClanBadgeConfig* _selectedBadgeConfig = nullptr;
    Ref<InputField> _clanTitleInputField;
    Ref<InputField> _clanDescriptionInputField;
    Ref<ClanBadge> _clanBadge;
    Ref<Image> _clanTypeOpenImage;
    Ref<Image> _clanTypeOnApplicationImage;
    Ref<Image> _clanTypePrivateImage;
    /// The create button's face, which greys while the form is not filled in.
    Ref<Image> _createClanButton;
    Asset<Sprite> _enabledFace;
    Asset<Sprite> _disabledFace;
    Ref<Text> _clanRequiredLevelText;
    Color _selectedTypeColour = Color::White;
    Color _unselectedTypeColour = Color::White;
    ClanType _selectedClanType = ClanType::Open;
    int _clanRequiredLevel = 0;
    std::string _clanTitle;
    std::string _clanDescription;
    bool _createEnabled = true;
};

} // namespace Vorlan::Social

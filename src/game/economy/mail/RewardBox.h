#pragma once

#include "engine/scene/Component.h"
#include "shared/TitleDataReward.h"

namespace Vorlan {

class CatalogBaseConfig;
class CatalogItemConfig;
class EconomyService;
class Image;
class RawImage;
class LocalizedText;
class Text;
class UIBurst;

/// Shows one reward of mail or of a pinata: its icon and amount and, in detail, what kind of
/// item it is. Claiming a currency reward pays it with coins that fly in from the box.
class RewardBox : public Component {
public:
    enum class Mode {
        Simple = 0,   ///< The icon and the amount.
        Detailed = 1, ///< Also the kind's title, and "claimed" once claimed.
        Hidden = 2,   ///< Nothing.
    };

    void Describe(Fields& fields) override;

    void Init(const ClientServerShared::TitleDataReward& reward, bool claimed, Mode mode);
    /// Pays a currency reward at the box and shows it claimed. Items only look claimed: they
    /// reach the inventory through the backend.
    void Claim();
    /// Pays a currency reward with coins that fly in from the box, and nothing else.
    void PayReward();
    /// Shows the box claimed, with its burst and punch, and pays nothing.
    void PlayClaimed();
    void SetVisualsClaimed();
    void SetDetails(const CatalogBaseConfig& config);
    void SetSpecificsInventoryItem(const CatalogItemConfig& config);
    void PlayAppearVFX();
    /// Shows an item's rendered icon when it has no sprite.
    void ShowRenderedIcon(const ClientServerShared::TitleDataReward& reward);

    const ClientServerShared::TitleDataReward& Reward() const { return _vtdReward; }
    Mode GetMode() const { return _mode; }

private:
    void OnStart() override;
    /// The point in the world that the camera sees where the box is on screen, for the coins.
    Vector3 WorldPositionOnScreen() const;

    Ref<Image> _icon;
    /// Optional: the rendered icon of an item that has no sprite, such as a character.
    Ref<RawImage> _picture;
    Ref<Text> _quantityText;
    Ref<LocalizedText> _titleText;
    Ref<UIBurst> _claimVFX;
    Ref<UIBurst> _appearVFX;
    Ref<EconomyService> _economyService;
    ClientServerShared::TitleDataReward _vtdReward;
    const CatalogBaseConfig* _baseConfig = nullptr;
    Mode _mode = Mode::Simple;
};

} // namespace Vorlan

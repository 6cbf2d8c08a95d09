#pragma once

#include "engine/content/Template.h"
#include "engine/ui/TouchTarget.h"
#include "game/economy/inventory/InventoryItem.h"
#include "game/economy/pinata/PinataPicture.h"
#include "game/ui/Popup.h"
#include "shared/TitleDataReward.h"

namespace Vorlan {

class Button;
class CatalogContainerConfig;
class EconomyService;
class GameController;
class PinataEnvironment;
class PinatasConfig;
class RawImage;
class RectTransform;
class RewardBox;
class Shine;
class UIBurst;
class UIService;

/// The smash screen: the pinata swings on its rope in the picture of its scene's camera, each
/// tap that meets it knocks it about and takes a point of health, and at none left it bursts and
/// its rewards fly out into the row of boxes. Claiming pays them box by box at a rising note.
/// Each currency reward is paid once, also when the screen closes before the walk has ended.
class PinataViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void Show(const CatalogContainerConfig& containerConfig,
              const std::vector<InventoryItem>& rewards);
    void Hide() override;
    /// A touch on the picture, in screen pixels.
    void OnRenderTextureTouch(Vector2 screenPosition);
    void OnClaimRewards();
    void PopReward(int index);
    Routine UnlockClaimButton();
    Routine ClaimRewardsRoutine();
    void PlaySFX();

    /// What a container holds, in the order it is shown before the shuffle: its currencies, then
    /// the items that opening it granted. Unknown currency keys are logged and left out.
    static std::vector<ClientServerShared::TitleDataReward>
    RewardsOf(const CatalogContainerConfig& containerConfig,
              const std::vector<InventoryItem>& granted);

    const std::vector<ClientServerShared::TitleDataReward>& Rewards() const {
        return _titleDataRewards;
    }
    static constexpr float cPitchSemitoneIncrease = 0.0594f;

private:
    /// However the screen goes, its picture and scene go with it and every reward is paid.
    void OnDisable() override;
    void HideCloseButton(bool hide);
    void SetClaimButton(bool enabled);
    /// Pays reward `index` once; `box` is where its coins fly from, when it has one.
    void PayReward(size_t index, RewardBox* box);
    /// Pays every currency reward that has not been paid yet, and saves the balances.
    void PayRemaining();
    /// Where a box stands, in the canvas space of the flying boxes' layer.
    Vector2 FlyerPosition(const RectTransform& rect) const;

    Ref<RawImage> _renderTexture;
    Ref<SceneObject> _handImage;
    Ref<Button> _closeButton;
    Ref<Button> _claimButton;
    Ref<Shine> _claimShine;
    Ref<UIBurst> _hitVFX;
    std::vector<Ref<RewardBox>> _rewardBoxes;
    Template<RewardBox> _rewardBoxPrefab;
    /// The layer that the flying boxes cross, over the whole screen.
    Ref<RectTransform> _flyers;

    Ref<GameController> _gameController;
    Ref<EconomyService> _economyService;
    Ref<UIService> _uiManager;
    Ref<RectTransform> _renderTextureRect;
    Ref<PinataEnvironment> _pinataEnvironment;
    PinatasConfig* _pinatasConfig = nullptr;
    std::vector<ClientServerShared::TitleDataReward> _titleDataRewards;
    std::vector<bool> _paid;
    PinataPicture _picture;
    int _rewardBoxesPopped = 0;
    bool _initiated = false;
    bool _claiming = false;
    float _pitch = 1;
};

/// The picture of the smash screen, which hands its touches to the screen.
class PinataTouchArea : public Component, public TouchTarget {
public:
    void OnPress(const TouchEvent& touch) override;
};

} // namespace Vorlan

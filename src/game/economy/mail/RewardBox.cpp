/*
 * Draws a single reward and plays out its claiming. Init resets a possibly reused box, chooses
 * between a sprite and a rendered picture, sets the amount and title, and puts the claimed look on
 * last. Claim joins two steps that can also be called apart: PayReward, which affects only
 * currency, and PlayClaimed, which affects only the visuals. The reward and mode stored by Init
 * are what these later calls work from, so Init must come first.
 */
#include "game/economy/mail/RewardBox.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyService.h"
#include "game/economy/mail/UIBurst.h"
#include "game/shell/rendertextures/CatalogIcons.h"
#include "game/store/currency/CurrencyService.h"

namespace Vorlan {

VORLAN_COMPONENT(RewardBox);

using ClientServerShared::Economy::CatalogItemType;
using ClientServerShared::Economy::InventoryItemType;

namespace {

// Switches the part's whole object, and lets optional parts be absent.
template <class T> void ShowPart(const Ref<T>& part, bool show) {
    if (part)
        part->Object().SetActive(show);
}

/// The faded icon of a claimed reward.
constexpr Color cIconClaimed{1, 1, 1, 0.35f};

} // namespace

void RewardBox::Describe(Fields& fields) {
    fields("icon", _icon);
    fields("picture", _picture);
    fields("quantityText", _quantityText);
    fields("titleText", _titleText);
    fields("claimVFX", _claimVFX);
    fields("appearVFX", _appearVFX);
    fields("mode", _mode);
}

void RewardBox::OnStart() {
    if (!_economyService)
        _economyService = Service<EconomyService>::Get();
}

void RewardBox::Init(const ClientServerShared::TitleDataReward& reward, bool claimed, Mode mode) {
    // Boxes are filled by their screen before their own first frame, so the service is found here.
    if (!_economyService)
        _economyService = Service<EconomyService>::Get();
    _mode = mode;
    _vtdReward = reward;
    _baseConfig = nullptr;
    if (_icon) {
        if (_economyService)
            _icon->SetSprite(const_cast<Sprite*>(_economyService->GetIconForReward(&reward)));
        // Undoes the fade that a claimed reward may have left on a reused box.
        _icon->SetColor(Color::White);
    }
    // Both start hidden; the steps below switch them on only where this reward needs them.
    ShowPart(_titleText, false);
    ShowPart(_picture, false);
    // Leaves before the catalog lookup, so a hidden box has no config and ignores the claimed
    // flag.
    if (mode == Mode::Hidden) {
        ShowPart(_icon, false);
        ShowPart(_quantityText, false);
        return;
    }
    ShowPart(_icon, true);
    // Has to follow the sprite and the showing of the icon above: it tests whether a sprite was
    // set, and hides the icon when it uses the picture instead.
    ShowRenderedIcon(reward);
    if (reward.IsCurrency) {
        ShowPart(_quantityText, true);
        if (_quantityText)
            _quantityText->SetText(std::to_string(reward.Amount));
    } else {
        const std::string itemId = reward.CatalogItemID.value_or("");
        _baseConfig = _economyService ? _economyService->GetItemConfig(itemId) : nullptr;
        // The box switches off its own object here, so a caller that activates it must do so
        // before Init.
        if (!_baseConfig) {
            Log::Error("ERROR: Could not locate the item '{}', hiding the reward box", itemId);
            Object().SetActive(false);
            return;
        }
        // A stackable item with amount 5 shows "5"; a non-stackable one, or an amount of 0, shows
        // no number. Currency above shows its amount whatever it is.
        const bool showAmount = _baseConfig->IsStackable && reward.Amount > 0;
        ShowPart(_quantityText, showAmount);
        if (showAmount && _quantityText)
            _quantityText->SetText(std::to_string(reward.Amount));
        if (mode == Mode::Detailed)
            SetDetails(*_baseConfig);
    }
    // Last, because it hides the amount and replaces the title set above.
    if (claimed)
        SetVisualsClaimed();
}

// A character has no sprite of its own; its icon is rendered from its model at start-up.
void RewardBox::ShowRenderedIcon(const ClientServerShared::TitleDataReward& reward) {
    if (!_picture || !_icon || _icon->GetSprite() || reward.IsCurrency)
        return;
    const Ref<CatalogIcons> icons = Service<CatalogIcons>::Get();
    // ShowIn reports whether it had an icon for the item; if not, the empty sprite icon stays as
    // it is.
    if (!icons || !icons->ShowIn(*_picture, reward.CatalogItemID.value_or("")))
        return;
    _picture->SetColor(Color::White);
    ShowPart(_picture, true);
    ShowPart(_icon, false);
}

void RewardBox::SetDetails(const CatalogBaseConfig& config) {
    if (config.ItemType != CatalogItemType::InventoryItem)
        return;
    if (const auto* item = dynamic_cast<const CatalogItemConfig*>(&config))
        SetSpecificsInventoryItem(*item);
}

// Emotes are the only kind given a title; for others it stays hidden as Init left it.
void RewardBox::SetSpecificsInventoryItem(const CatalogItemConfig& config) {
    if (config.InventoryItemType != InventoryItemType::Emote || !_titleText)
        return;
    _titleText->SetTerm("emote");
    ShowPart(_titleText, true);
}

// Safe to repeat, as Refresh in the mail row does: it sets fixed states and does not build on
// earlier ones.
void RewardBox::SetVisualsClaimed() {
    ShowPart(_quantityText, false);
    if (_mode == Mode::Detailed && _titleText) {
        _titleText->SetTerm("claimed");
        ShowPart(_titleText, true);
    } else {
        ShowPart(_titleText, false);
    }
    // Either the icon or the picture may be the visible one, so both are faded.
    if (_icon)
        _icon->SetColor(cIconClaimed);
    if (_picture)
        _picture->SetColor(cIconClaimed);
}

// Falls back to the object's own position when there is no main camera or no rect to measure.
Vector3 RewardBox::WorldPositionOnScreen() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<RectTransform> rect = Object().Get<RectTransform>();
    if (!camera || !rect)
        return Object().Position();
    return camera->ScreenToWorldPoint(Vector3(rect->ScreenRect().Center(), 10));
}

void RewardBox::Claim() {
    PayReward();
    PlayClaimed();
}

// Nothing here remembers a payment, so each call pays again; call this or Claim once per reward.
void RewardBox::PayReward() {
    if (_vtdReward.IsCurrency)
        if (const Ref<CurrencyService> currency = Service<CurrencyService>::Get())
            currency->AwardCurrency(_vtdReward.CurrencyType, _vtdReward.Amount,
                                    WorldPositionOnScreen());
}

void RewardBox::PlayClaimed() {
    SetVisualsClaimed();
    if (_claimVFX)
        _claimVFX->Play();
    // A punch still running is stopped and the scale put back to 1, so that the new punch does not
    // start from a half-shrunk box.
    Tween::KillAll(Object());
    Object().SetLocalScale(1);
    Tween::PunchScale(Object(), Vector3(-0.25f, -0.25f, -0.25f), 0.25f, 10, 1);
}

void RewardBox::PlayAppearVFX() {
    if (_appearVFX)
        _appearVFX->Play();
}

} // namespace Vorlan

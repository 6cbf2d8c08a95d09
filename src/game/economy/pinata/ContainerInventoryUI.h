#pragma once

#include "engine/scene/Component.h"
#include "game/economy/inventory/InventoryItem.h"

#include <optional>

namespace Vorlan {

class CatalogContainerConfig;
class ClientInventory;
class Image;
class ProfileService;
class Text;

/// One pinata on the home screen's shelf: its icon and the uses left; pressing it opens it.
class OpenContainerButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const InventoryItem& item);
    void OnPressed();

private:
    Ref<Image> _icon;
    Ref<Text> _countText;
    /// The badge behind the count, shown with it.
    Ref<SceneObject> _countBadge;
    std::optional<InventoryItem> _inventoryItem;
    const CatalogContainerConfig* _containerConfig = nullptr;
};

/// The shelf of owned pinatas on the home screen: one button for each, in inventory order, as
/// many as it has buttons. It follows the inventory whenever that is refreshed.
class ContainerInventoryUI : public Component {
public:
    void Describe(Fields& fields) override;

    void RefreshContainers();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<OpenContainerButton>> _containerButtons;
    Ref<ProfileService> _profileService;
    Ref<ClientInventory> _clientInventory;
};

} // namespace Vorlan

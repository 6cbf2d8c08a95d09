/*
 * Asks the icon queue for one picture per catalog item that has a model, then keeps the finished
 * pictures by item id. Requests go out in `OnStart` and are answered in later frames through
 * `Rendered`, which fills `_icons` and announces the id. Until then lookups find nothing, so a
 * screen needs both a lookup and the event to catch an icon that arrives late.
 */
#include "game/shell/rendertextures/CatalogIcons.h"

#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyConfig.h"
#include "game/economy/PinatasConfig.h"
#include "game/shell/rendertextures/IconRenderQueue.h"
#include "game/world/camera/CameraConfig.h"

namespace Vorlan {

VORLAN_COMPONENT(CatalogIcons);

void CatalogIcons::Describe(Fields& fields) {
    fields("characterCameraConfig", _characterCameraConfig);
    fields("containerCameraConfig", _containerCameraConfig);
}

void CatalogIcons::OnCreate() { Service<CatalogIcons>::Register(this); }

void CatalogIcons::OnDestroy() { Service<CatalogIcons>::Unregister(this, true); }

void CatalogIcons::OnStart() {
    // The queue registers itself in its own `OnCreate`. With no queue or no economy config nothing
    // is requested, and every lookup goes on returning null.
    IconRenderQueue* queue = Service<IconRenderQueue>::Get();
    const ConfigFinder* finder = ConfigFinder::Instance();
    const EconomyConfig* economy = finder ? finder->EconomyConfig() : nullptr;
    if (!queue || !economy)
        return;
    const auto request = [&](const std::string& itemID, const Template<SceneObject>& model,
                             const CameraConfig* cameraConfig) {
        if (!model)
            return;
        // The id is captured by value because the callback runs frames later, when this loop is
        // long over.
        queue->RenderObject(
            model, cameraConfig,
            {this, [this, itemID](const RenderQueueResult& result) { Rendered(itemID, result); }});
    };
    for (const auto& [itemID, character] : economy->CatalogCharacters)
        if (character)
            request(itemID, character->Prefab, _characterCameraConfig.Get());
    for (const auto& [itemID, container] : economy->CatalogContainers)
        if (container && container->PinataConfig)
            request(itemID, container->PinataConfig->PinataPrefab, _containerCameraConfig.Get());
}

void CatalogIcons::Rendered(const std::string& itemID, const RenderQueueResult& result) {
    if (!result.Success || !result.Texture)
        return;
    // Stored before the event is raised, so a listener can call `Find` or `ShowIn` with the id at
    // once. A second result for the same id replaces the first.
    _icons[itemID] = result.Texture;
    OnIconRendered.Raise(itemID);
}

std::shared_ptr<const Picture> CatalogIcons::Find(const std::string& itemID) const {
    const auto found = _icons.find(itemID);
    return found == _icons.end() ? nullptr : found->second;
}

bool CatalogIcons::ShowIn(RawImage& image, const std::string& itemID) const {
    const std::shared_ptr<const Picture> icon = Find(itemID);
    if (!icon)
        return false;
    // The pixels come from the shared picture in `_icons`; an item without one returns earlier and
    // leaves the image untouched.
    image.SetPixels(icon->width, icon->height, icon->rgba);
    return true;
}

} // namespace Vorlan

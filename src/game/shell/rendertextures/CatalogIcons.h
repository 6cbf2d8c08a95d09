#pragma once

#include "engine/base/Event.h"
#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace Vorlan {

class CameraConfig;
class RawImage;
struct Picture;
struct RenderQueueResult;

/// The icons of the catalog's characters and containers, rendered from their models through the
/// icon queue when the game starts, so that start-up finishes with every icon ready. Screens
/// that list those items show them by item id; an item without a model keeps its sprite.
class CatalogIcons : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null while the item has no rendered icon.
    std::shared_ptr<const Picture> Find(const std::string& itemID) const;
    /// Puts the item's icon into the image; false when it has none.
    bool ShowIn(RawImage& image, const std::string& itemID) const;
    size_t Count() const { return _icons.size(); }

    /// An icon is ready, with its item id.
    Event<std::string> OnIconRendered;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Rendered(const std::string& itemID, const RenderQueueResult& result);

    Asset<CameraConfig> _characterCameraConfig;
    Asset<CameraConfig> _containerCameraConfig;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> _icons;
};

} // namespace Vorlan

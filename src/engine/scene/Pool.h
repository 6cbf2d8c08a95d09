#pragma once

#include "engine/base/Current.h"
#include "engine/content/Template.h"

#include <unordered_map>

namespace Vorlan {

/// Reuses copies of templates. A copy comes back as it was left, so whoever spawns it resets it.
class Pool : public Current<Pool> {
public:
    /// An active copy at a world pose, with the template's own scale.
    template <class T>
    static Ref<T> Spawn(const Template<T>& prefab, Vector3 position = {}, Quaternion rotation = {},
                        SceneObject* parent = nullptr) {
        return Template<T>::From(Get().Take(prefab.Source(), position, rotation, parent));
    }

    /// Deactivates a copy and keeps it for reuse, which ends its routines and tweens. An object
    /// that did not come from the pool is destroyed instead.
    static void Despawn(SceneObject& object);

private:
    SceneObject& Take(const TemplateAsset& prefab, Vector3 position, Quaternion rotation,
                      SceneObject* parent);

    std::unordered_map<const TemplateAsset*, std::vector<Ref<SceneObject>>> _unused;
};

} // namespace Vorlan

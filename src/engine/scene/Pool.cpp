#include "engine/scene/Pool.h"

#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace Vorlan {

void Pool::Despawn(SceneObject& object) {
    if (!object._poolTemplate) {
        object.Destroy();
        return;
    }
    // Twice would hand one copy to two spawners.
    if (object._inPool)
        return;
    // Deactivation ends the copy's routines; tweens go on while inactive, so they end here.
    for (SceneObject* member : object.Subtree()) {
        Tween::KillAll(*member);
        for (const std::unique_ptr<Component>& component : member->Components())
            Tween::KillAll(*component);
    }
    object._inPool = true;
    object.RefreshActive();
    Get()._unused[object._poolTemplate].emplace_back(&object);
}

SceneObject& Pool::Take(const TemplateAsset& prefab, Vector3 position, Quaternion rotation,
                        SceneObject* parent) {
    std::vector<Ref<SceneObject>>& unused = _unused[&prefab];
    while (!unused.empty()) {
        SceneObject* object = unused.back();
        unused.pop_back();
        if (!object || !object->_inPool)
            continue;
        object->SetParent(parent, SceneObject::Keep::LocalPose);
        object->SetPose(position, rotation);
        // A copy is often deactivated on its way back, as when it despawns in its disable hook.
        object->_inPool = false;
        object->_activeSelf = true;
        object->RefreshActive();
        return *object;
    }
    SceneObject& object = prefab.Instantiate(position, rotation, parent);
    object._poolTemplate = &prefab;
    object.SetActive(true);
    return object;
}

} // namespace Vorlan

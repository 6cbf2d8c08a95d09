#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorlan {

class Component;
class Scene;
class TemplateAsset;

/// A named place in a scene, with children and components. Its parent or its scene owns it; keep
/// a `Ref` to it.
class SceneObject final : public Tracked {
public:
    /// An empty, active object. Without a parent it joins the oldest loaded scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether the object and all its ancestors are active.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    Scene& GetScene() const;
    SceneObject* Parent() const { return _parent; }
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// This object and its descendants, parents first, active or not.
    std::vector<SceneObject*> Subtree() const;
    bool IsDescendantOf(const SceneObject& ancestor) const;
    /// The nearest descendant of that name, or null. Each slash in `path` searches again from
    /// there.
    Ref<SceneObject> Find(std::string_view path) const;

    enum class Keep { WorldPose, LocalPose };
    /// Becomes the last child of `parent`, or with null a root of the scene that it is in.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Searches start at this object and include inactive ones. Defined in Component.h.
    template <class T> Ref<T> Get() const;
    template <class T> Ref<T> GetInParents() const;
    template <class T> Ref<T> GetInChildren() const;
    template <class T> std::vector<Ref<T>> GetAllInChildren() const;
    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args> T& Add(Args&&... args);

    Vector3 LocalPosition() const { return _local.position; }
    Quaternion LocalRotation() const { return _local.rotation; }
    Vector3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3::One * scale); }

    Vector3 Position() const { return WorldPose().position; }
    Quaternion Rotation() const { return WorldPose().rotation; }
    /// The product of the scales from the root down. Nothing is ever sheared.
    Vector3 Scale() const { return WorldPose().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    /// Does nothing for a zero direction.
    void SetForward(Vector3 direction);
    void LookAt(Vector3 point) { SetForward(point - Position()); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Changes whenever the world pose may have, so that a cache can tell when it is stale.
    uint32_t PoseVersion() const { return WorldPose(), _poseVersion; }

    SceneObject(const SceneObject&) = delete;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Pool;
    friend class RoutineScheduler;
    friend class World;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One;
    };

    /// Starts inactive.
    SceneObject(std::string name, SceneObject* parent, Scene& scene);
    ~SceneObject();

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();
    void MarkActive(bool active, std::vector<Component*>& affected);
    void NotifyHierarchyChanged();
    void MarkPoseStale();
    void ComputeWorldPose() const;
    const Pose& WorldPose() const {
        if (_poseStale)
            ComputeWorldPose();
        return _world;
    }

    Pose _local;
    mutable Pose _world;
    mutable uint32_t _poseVersion = 0;
    mutable bool _poseStale = true;
    bool _activeSelf = false;
    bool _active = false;
    bool _destroyed = false;
    bool _inPool = false;
    Layer _layer;
    uint32_t _deactivations = 0; ///< A routine ends when this changes.
    SceneObject* _parent;
    Scene* _scene; ///< Kept up to date for roots only.
    const TemplateAsset* _poolTemplate = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

} // namespace Vorlan

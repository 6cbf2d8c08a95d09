/*
 * Keeps the object tree: parents own their children, and a scene lists its roots. Each object has
 * its own active flag and an effective state derived from it, its ancestors and its scene; changes
 * are marked through the subtree before any component is refreshed. World poses are cached, marked
 * stale downward on a change and recomputed on demand from the parent. Moving an object in the
 * tree updates its sibling lists, pose, active state and components, in that order.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <deque>

namespace Vorlan {
SceneObject::SceneObject(std::string name, SceneObject* parent, Scene& scene)
    : _parent(parent), _scene(&scene), _name(std::move(name)) {
    // The layer is copied once; a later `SetLayer` on the parent does not reach its children.
    if (parent)
        _layer = parent->_layer;
    Siblings().push_back(this);
}

SceneObject::~SceneObject() {
    // Ended first, so the object no longer counts as alive while its children and components are
    // destroyed. The sibling list is left alone, since a child that erased itself would disturb
    // the parent's loop below.
    EndLifetime();
    for (SceneObject* child : _children)
        delete child;
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    Scene& scene = parent ? parent->GetScene() : World::Get().DefaultScene();
    auto* object = new SceneObject(std::move(name), parent, scene);
    object->SetActive(true);
    return *object;
}

void SceneObject::Destroy() {
    if (!_destroyed)
        World::Get().QueueDestroy(*this);
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(Layer layer) {
    if (_layer == layer)
        return;
    _layer = layer;
    for (const std::unique_ptr<Component>& component : _components)
        if (component->_running)
            component->OnHierarchyChanged();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // For a root the scene stands in as parent, and one that is unloading counts as inactive.
    const bool parentActive = _parent ? _parent->_active : !_scene->_unloading;
    const bool active = _activeSelf && parentActive && !_inPool && !_destroyed &&
                        &GetScene() != &World::Get().PrototypeScene();
    std::vector<Component*> affected;
    // The whole subtree is marked before the first hook runs, so hooks see the final state of
    // every object in it.
    MarkActive(active, affected);
    // Each component is refreshed by reference, since an earlier one's hook may destroy it.
    for (const Ref<Component>& component :
         std::vector<Ref<Component>>(affected.begin(), affected.end()))
        if (Component* alive = component)
            alive->Refresh();
}

void SceneObject::MarkActive(bool active, std::vector<Component*>& affected) {
    // An unchanged object ends the walk, because its descendants' states depend on it and on flags
    // of their own.
    if (_active == active)
        return;
    _active = active;
    // Routines compare this count with the one at their start, so even a brief deactivation ends
    // them.
    if (!active)
        ++_deactivations;
    for (const std::unique_ptr<Component>& component : _components)
        affected.push_back(component.get());
    for (SceneObject* child : _children)
        child->MarkActive(active && child->_activeSelf && !child->_inPool, affected);
}

// Walks to the root because `SetParent` updates `_scene` only on the object it moves; the value in
// a descendant may be out of date.
Scene& SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->_parent)
        root = root->_parent;
    return *root->_scene;
}

std::vector<SceneObject*> SceneObject::Subtree() const {
    std::vector<SceneObject*> objects;
    // Depth first, parents before their children, in sibling order.
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* object = stack.back();
        stack.pop_back();
        objects.push_back(const_cast<SceneObject*>(object));
        // Pushed in reverse, so the first child is popped first. With children A and B, A and all
        // below it come before B.
        stack.insert(stack.end(), object->_children.rbegin(), object->_children.rend());
    }
    return objects;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = _parent; object; object = object->_parent)
        if (object == &ancestor)
            return true;
    return false;
}

// Each name is sought at any depth below the previous match. Once a name has matched, the search
// does not go back: for "A/B", a nearest A without a B gives null even if a farther A has one. An
// empty path gives the object itself.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const SceneObject* from = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == path.npos ? std::string_view() : path.substr(slash + 1);
        // Breadth first, so that the nearest match wins.
        std::deque<const SceneObject*> queue(from->_children.begin(), from->_children.end());
        from = nullptr;
        while (!queue.empty() && !from) {
            const SceneObject* next = queue.front();
            queue.pop_front();
            if (next->_name == name && !next->_destroyed)
                from = next;
            else
                queue.insert(queue.end(), next->_children.begin(), next->_children.end());
        }
        if (!from)
            return nullptr;
    }
    return const_cast<SceneObject*>(from);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == this || (parent && parent->IsDescendantOf(*this)))
        throw std::logic_error("An object cannot become a child of itself or its descendants");
    // The same parent only changes the order; pose and active state stay, and no hook runs.
    if (parent == _parent) {
        SetAsLastSibling();
        return;
    }
    // A copy, since the cached pose is recomputed once the parent changes.
    const Pose world = WorldPose();
    Scene& scene = parent ? parent->GetScene() : GetScene();
    // Must come before `_parent` and `_scene` change, because `Siblings` reads both to choose the
    // list.
    std::erase(Siblings(), this);
    _parent = parent;
    _scene = &scene;
    Siblings().push_back(this);
    if (keep == Keep::WorldPose) {
        // Right as it stands for a new root. Under a parent it is divided by the parent's scale:
        // world scale 2 below a parent of scale 4 becomes 0.5.
        _local.scale = world.scale;
        SetPose(world.position, world.rotation);
        if (parent) {
            const Vector3 parentScale = parent->Scale();
            _local.scale = {world.scale.x / parentScale.x, world.scale.y / parentScale.y,
                            world.scale.z / parentScale.z};
        }
    }
    // Needed when the local pose is kept, as the new parent still moves the object in the world.
    MarkPoseStale();
    RefreshActive();
    NotifyHierarchyChanged();
}

void SceneObject::NotifyHierarchyChanged() {
    for (SceneObject* object : Subtree())
        for (const std::unique_ptr<Component>& component : object->_components)
            if (component->_running)
                component->OnHierarchyChanged();
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = Siblings();
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // Removed first, so `index` counts among the others: moving A to 1 in A, B, C gives B, A, C.
    // Values out of range are clamped to the ends.
    std::erase(siblings, this);
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Passes one more than the last place, which the clamp brings back: with three siblings, 3 becomes
// 2.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(int(Siblings().size())); }

// Takes ownership and links the component, but does not refresh it.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    _components.push_back(std::move(component));
    return *_components.back();
}

void SceneObject::SetLocalPosition(Vector3 position) {
    _local.position = position;
    MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    _local.rotation = rotation;
    MarkPoseStale();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    _local.scale = scale;
    MarkPoseStale();
}

void SceneObject::SetPosition(Vector3 position) {
    _local.position = _parent ? _parent->InverseTransformPoint(position) : position;
    MarkPoseStale();
}

void SceneObject::SetRotation(Quaternion rotation) {
    // Undoes the parent's rotation, so that parent times local gives the requested world rotation.
    _local.rotation = _parent ? _parent->Rotation().Inverse() * rotation : rotation;
    MarkPoseStale();
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::SetForward(Vector3 direction) {
    // Directions shorter than about 0.00001 have no usable heading and leave the rotation as it
    // was.
    if (direction.SquaredLength() > 1e-10f)
        SetRotation(Quaternion::LookRotation(direction));
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    const Pose& world = WorldPose();
    return world.position + world.rotation * (world.scale * local);
}

// Reverses `TransformPoint` step by step, and needs a scale other than zero on each axis. At
// position 10 with scale 2 and no rotation, local 3 maps to 16, and (16 - 10) / 2 gives 3 again.
Vector3 SceneObject::InverseTransformPoint(Vector3 point) const {
    const Pose& world = WorldPose();
    const Vector3 unscaled = world.rotation.Inverse() * (point - world.position);
    return {unscaled.x / world.scale.x, unscaled.y / world.scale.y, unscaled.z / world.scale.z};
}

void SceneObject::MarkPoseStale() {
    // A stale object's descendants are stale already, since a fresh pose needs a fresh parent.
    if (_poseStale)
        return;
    _poseStale = true;
    // Rises only when a fresh pose turns stale, so several changes without a read between them
    // count once.
    ++_poseVersion;
    for (SceneObject* child : _children)
        child->MarkPoseStale();
}

void SceneObject::ComputeWorldPose() const {
    if (_parent) {
        // Asks through `WorldPose`, so a stale parent is brought up to date first. Scales multiply
        // per axis, without any shear from a rotated child.
        const Pose& parent = _parent->WorldPose();
        _world.position = parent.position + parent.rotation * (parent.scale * _local.position);
        _world.rotation = parent.rotation * _local.rotation;
        _world.scale = parent.scale * _local.scale;
    } else {
        _world = _local;
    }
    _poseStale = false;
}

} // namespace Vorlan

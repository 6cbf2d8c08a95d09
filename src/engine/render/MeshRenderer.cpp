/*
 * Turns a model's nodes into scene objects below the renderer, adopting those the scene already
 * has and making the rest. Building happens on creation and again when the model changes, after
 * the old nodes are released. Node lookup and the world bounds then rely on the node list running
 * parallel to the model's own.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/EnabledList.h"

#include "engine/render/Glm.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    fields("model", model);
    fields("color", color);
    fields("colors", colors);
    fields("castShadows", castShadows);
    fields("receiveShadows", receiveShadows);
    fields("isStatic", isStatic);
    fields("stripes", stripes);
}

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() { return EnabledList<MeshRenderer>(); }

void MeshRenderer::OnCreate() { BuildNodes({}); }

void MeshRenderer::OnEnable() { JoinEnabled(this); }

void MeshRenderer::OnDisable() { LeaveEnabled(this); }

void MeshRenderer::OnDestroy() { _madeNodes.clear(); }

void MeshRenderer::SetModel(Asset<Model> newModel) {
    // Setting the same model again keeps the present nodes and whatever pose they have been given.
    if (newModel.Get() == model.Get())
        return;
    // Objects that the scene declared outlive the model: they go back under the renderer.
    for (const Ref<SceneObject>& node : _nodes)
        if (node && std::find(_madeNodes.begin(), _madeNodes.end(), node) == _madeNodes.end())
            node->SetParent(&Object(), SceneObject::Keep::LocalPose);
    // Destroyed objects can still be found until the frame ends, so their refs are kept here for
    // BuildNodes to skip.
    std::vector<Ref<SceneObject>> doomed = std::move(_madeNodes);
    for (const Ref<SceneObject>& made : doomed)
        if (made)
            made->Destroy();
    // A moved-from vector has no guaranteed contents, so it is emptied before BuildNodes adds to
    // it.
    _madeNodes.clear();
    model = newModel;
    BuildNodes(doomed);
}

void MeshRenderer::SetColor(std::string_view slot, Color slotColor) {
    colors[std::string(slot)] = slotColor;
}

void MeshRenderer::SetFloat(std::string_view name, float value) {
    _floats[std::string(name)] = value;
}

float MeshRenderer::GetFloat(std::string_view name, float fallback) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? fallback : found->second;
}

void MeshRenderer::Tick(float deltaTime) {
    // With no "_BeltSpeed" set, the fallback of 0 keeps the stripes still.
    if (stripes)
        _stripePhase = Repeat(_stripePhase + GetFloat("_BeltSpeed") * deltaTime, 1);
}

void MeshRenderer::BuildNodes(const std::vector<Ref<SceneObject>>& doomed) {
    _nodes.clear();
    if (!model)
        return;
    for (const Model::Node& node : model->Nodes()) {
        // Parents must come before their children in the model's list, since the parent's object
        // is looked up in the part of _nodes already filled. A negative index means the node hangs
        // directly on the renderer's object.
        SceneObject* parent = node.parent < 0 ? &Object() : _nodes[size_t(node.parent)].Get();
        // A node that the scene declares anywhere below the renderer is adopted and moved to its
        // place, so that content can hide a hat or hang a prop on a hand.
        SceneObject* object = parent ? Object().Find(node.name).Get() : nullptr;
        // Not one that belongs to a model held further down, such as a prop in a hand.
        for (const SceneObject* up = object ? object->Parent() : nullptr; up && up != &Object();
             up = up->Parent())
            if (up->Get<MeshRenderer>())
                object = nullptr;
        // Nor one of the last model's, which goes at the end of the frame.
        for (const Ref<SceneObject>& gone : doomed)
            if (object && gone && (object == gone.Get() || object->IsDescendantOf(*gone)))
                object = nullptr;
        if (object && object->Parent() != parent)
            object->SetParent(parent, SceneObject::Keep::LocalPose);
        if (!object && parent) {
            object = &SceneObject::Create(node.name, parent);
            object->SetLayer(parent->GetLayer());
            // Only objects made here are listed, which is how SetModel knows which to destroy and
            // which to hand back to the scene.
            _madeNodes.push_back(object);
        }
        if (object) {
            // An adopted object also takes the model's pose, replacing the one the scene gave it.
            object->SetLocalPosition(node.position);
            object->SetLocalRotation(node.rotation);
            object->SetLocalScale(node.scale);
        }
        // Pushed even when null, so that index i here stays node i of the model.
        _nodes.push_back(object);
    }
}

Ref<SceneObject> MeshRenderer::Node(std::string_view name) const {
    if (!model)
        return nullptr;
    const int index = model->FindNode(name);
    return index < 0 || size_t(index) >= _nodes.size() ? nullptr : _nodes[size_t(index)];
}

Bounds MeshRenderer::WorldBounds() const {
    if (!model)
        return {};
    // Tells the first box from later ones; growing a default Bounds instead would mix its own
    // corners into the result.
    bool any = false;
    Bounds bounds;
    const auto include = [&](const Mesh& mesh, const SceneObject& object) {
        // This boxes the turned box rather than the vertices, so a rotated mesh may get more room
        // than it fills.
        const Bounds posed = TransformBounds(
            mesh.GetBounds(), PoseMatrix(object.Position(), object.Rotation(), object.Scale()));
        if (any)
            bounds.Encapsulate(posed);
        else
            bounds = posed;
        any = true;
    };
    if (model->RootMesh())
        include(*model->RootMesh(), Object());
    for (size_t i = 0; i < _nodes.size() && i < model->Nodes().size(); ++i)
        if (_nodes[i] && model->Nodes()[i].mesh)
            include(*model->Nodes()[i].mesh, *_nodes[i]);
    // A model without meshes gives a box of no size at the object's position.
    if (!any)
        bounds = {Object().Position(), Object().Position()};
    return bounds;
}

} // namespace Vorlan

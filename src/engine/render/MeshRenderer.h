#pragma once

#include "engine/content/Assets.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

#include <map>

namespace Vorlan {

/// Shows a model at its object. A model with named nodes gets a child object for each node, so
/// that clips, IK and game code can move a head or an arm like any other object. An object of a
/// node's name that the scene already has below the renderer is used instead, moved under its
/// node's parent: content hangs things on a hand, or hides a hat, that way.
class MeshRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    Asset<Model> model;
    /// Multiplies every colour of the model.
    Color color = Color::White;
    /// Replaces the colour of a slot of the model, by slot name.
    std::map<std::string, Color> colors;
    bool castShadows = true;
    bool receiveShadows = true;
    /// A static object never moves, so its shadow is drawn once and kept.
    bool isStatic = false;

    /// Shows another model, replacing the node objects that this renderer made.
    void SetModel(Asset<Model> newModel);
    void SetColor(std::string_view slot, Color slotColor);
    /// The object that stands for a node of the model, or null.
    Ref<SceneObject> Node(std::string_view name) const;
    /// In world space, around every node as it stands now; empty without a model.
    Bounds WorldBounds() const;

    static const std::vector<MeshRenderer*>& AllEnabled();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Renderer;

    void BuildNodes();

    std::vector<Ref<SceneObject>> _nodes; ///< Indexed like `Model::Nodes()`.
    std::vector<Ref<SceneObject>> _madeNodes;
    uint32_t _slotVersion = 0;
};

} // namespace Vorlan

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
    /// Light and dark bands across its +z, as on a conveyor belt; they scroll by "_BeltSpeed".
    bool stripes = false;

    /// Shows another model, replacing the node objects that this renderer made.
    void SetModel(Asset<Model> newModel);
    void SetColor(std::string_view slot, Color slotColor);
    /// Values that the shader reads for this object alone: "_Alpha" fades it (multiplying the
    /// colour's alpha), "_BeltSpeed" scrolls its stripes in metres a second.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    /// The colour it is drawn with: `color`, with "_Alpha" applied.
    Color DrawnColor() const { return color.WithAlpha(color.a * GetFloat("_Alpha", 1)); }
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

    /// Leaves out `doomed`: objects of the last model, destroyed at the end of the frame.
    void BuildNodes(const std::vector<Ref<SceneObject>>& doomed);
    void Tick(float deltaTime);

    std::vector<Ref<SceneObject>> _nodes; ///< Indexed like `Model::Nodes()`.
    std::vector<Ref<SceneObject>> _madeNodes;
    std::map<std::string, float, std::less<>> _floats;
    float _stripePhase = 0; ///< Metres that the stripes have scrolled.
};

} // namespace Vorlan

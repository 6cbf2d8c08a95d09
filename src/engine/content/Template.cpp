/*
 * Keeps a template as parsed JSON and builds object trees from it. The first build expands nested
 * templates and default parameters, and later builds reuse that result. Instances are built, posed
 * if asked and then activated, while the prototype goes into its own scene and is never activated.
 */
#include "engine/content/Template.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace Vorlan {

VORLAN_ASSET(TemplateAsset, "templates", ".json");

void TemplateAsset::Load(const AssetFile& file) {
    _name = file.name;
    _source = file.ParseJson();
    if (!_source.IsObject())
        throw JsonError("a template is one object");
}

SceneObject& TemplateAsset::Build(SceneObject* parent, Scene& scene) const {
    ObjectBuilder builder("templates/" + _name + ".json");
    try {
        // Expanded once: pooled copies of one template are built often.
        if (_expanded.IsNull())
            _expanded = builder.Expand(_source, nullptr);
        SceneObject& root = builder.BuildExpanded(_expanded, parent, scene);
        // Known before its fields are read, so that a field may name the template it is in.
        if (&scene == &World::Get().PrototypeScene())
            _prototype = &root;
        builder.ReadFields();
        return root;
    } catch (...) {
        // Drops the half-built tree before the error goes on to the caller.
        builder.Discard();
        throw;
    }
}

SceneObject& TemplateAsset::Instantiate(SceneObject* parent) const {
    SceneObject& root = Build(parent, parent ? parent->GetScene() : World::Get().DefaultScene());
    ObjectBuilder::Activate(root);
    return root;
}

SceneObject& TemplateAsset::Instantiate(Vector3 position, Quaternion rotation,
                                        SceneObject* parent) const {
    SceneObject& root = Build(parent, parent ? parent->GetScene() : World::Get().DefaultScene());
    root.SetPose(position, rotation);
    // Last, so that whatever activation starts finds the object at its final pose.
    ObjectBuilder::Activate(root);
    return root;
}

SceneObject& TemplateAsset::Prototype() const {
    // `Build` sets `_prototype` before it reads fields, so a field that names its own template
    // gets that root here instead of building without end.
    if (!_prototype)
        Build(nullptr, World::Get().PrototypeScene());
    return *_prototype;
}

} // namespace Vorlan

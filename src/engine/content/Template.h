#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

namespace Vorlan {

/// A file of `content/templates/`: an object tree that scenes, other templates and code copy.
class TemplateAsset {
public:
    static const AssetKind Kind;

    void Load(const AssetFile& file);

    /// A copy under `parent`, or in the oldest loaded scene, with the template's own local pose.
    SceneObject& Instantiate(SceneObject* parent) const;
    /// A copy whose world pose is set before its components are created.
    SceneObject& Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent) const;
    /// A copy that is in no scene and never becomes active, for reading the template's fields.
    SceneObject& Prototype() const;

    const std::string& Name() const { return _name; }
    /// The file as written, with its parameters still open.
    const Json& Source() const { return _source; }

private:
    SceneObject& Build(SceneObject* parent, Scene& scene) const;

    std::string _name;
    Json _source;
    mutable Json _expanded;
    mutable Ref<SceneObject> _prototype;
};

/// A field that names a template whose root has the component `T`.
template <class T = SceneObject> class Template {
public:
    Template() = default;
    Template(Asset<TemplateAsset> asset) : _asset(asset) {}
    template <class U>
    Template(const Template<U>& other) : _asset(other ? &other.Source() : nullptr) {}

    static Template Named(std::string_view name) { return Asset<TemplateAsset>::Named(name); }

    Ref<T> Instantiate(SceneObject* parent = nullptr) const {
        return From(_asset->Instantiate(parent));
    }
    Ref<T> Instantiate(Vector3 position, Quaternion rotation = {},
                       SceneObject* parent = nullptr) const {
        return From(_asset->Instantiate(position, rotation, parent));
    }

    /// The template's own component, which has its fields but has run no hook.
    const T* operator->() const { return &**this; }
    const T& operator*() const { return *From(_asset->Prototype()); }

    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const Template& other) const { return _asset.Get() == other._asset.Get(); }
    TemplateAsset& Source() const { return *_asset; }

    static Ref<T> From(SceneObject& root) {
        if constexpr (std::same_as<T, SceneObject>)
            return &root;
        else
            return root.Get<T>();
    }

    void Read(const Json& json, const ReadContext& context) {
        _asset.Read(json, context);
        if (_asset && !From(_asset->Prototype()))
            Detail::ThrowMissingComponent(json, typeid(T));
    }

private:
    Asset<TemplateAsset> _asset;
};

} // namespace Vorlan

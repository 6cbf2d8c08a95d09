#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Vorlan {

/// The factory that `VORLAN_COMPONENT` registered under `name`, or null.
ComponentFactory FindComponentFactory(std::string_view name);

/// Builds object trees from content in two passes: first every object and component, inactive,
/// then every field, so that references may point anywhere in what was built. The caller then
/// activates the roots, which creates their components in the order of the file.
class ObjectBuilder {
public:
    /// `file` is named in every error, as "scenes/Main.json".
    explicit ObjectBuilder(std::string file) : _file(std::move(file)) {}

    /// Throws `ContentError`; what was built so far stays until `Discard`.
    SceneObject& Build(const Json& object, SceneObject* parent, Scene& scene);
    /// The object with its templates expanded. Throws `ContentError`.
    Json Expand(const Json& object, const SceneObject* parent) const;
    /// As `Build`, for an object whose templates are expanded already.
    SceneObject& BuildExpanded(const Json& object, SceneObject* parent, Scene& scene);
    /// Throws `ContentError`.
    void ReadFields();

    /// Deletes every tree built so far, after a failure. None of it was ever active.
    void Discard();

    /// Makes a built root as active as its own flag and its parent allow.
    static void Activate(SceneObject& root) { root.RefreshActive(); }

    [[noreturn]] void Fail(const SceneObject* object, std::string_view what) const;
    [[noreturn]] void Fail(std::string_view objectPath, std::string_view what) const;

private:
    struct PendingFields {
        Ref<Component> component;
        std::string key;
        Json fields;
    };

    void BuildInto(SceneObject& object, const Json& json);
    void ReadPose(SceneObject& object, const Json& json);

    std::string _file;
    std::vector<PendingFields> _pending;
    std::vector<Ref<SceneObject>> _roots;
    int _depth = 0;
};

} // namespace Vorlan

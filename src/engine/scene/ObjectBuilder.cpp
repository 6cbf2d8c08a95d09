/*
 * Builds a tree of scene objects from JSON in two passes. Build expands templates, creates the
 * objects and attaches their components, but only stores each component's fields in `_pending`.
 * ReadFields fills them in afterwards, when a reference can find objects that come later in the
 * content. Discard drops the roots built so far and whatever is still pending, which makes the
 * builder usable again after a failure.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/content/Assets.h"
#include "engine/content/TemplateExpansion.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace Vorlan {
namespace {

// A capital first letter is what tells a component's key from one of the object's own. ReadPose
// and BuildInto both split the members by it, so each key is handled by just one of them.
bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

/// The keys that describe an object rather than name a component.
constexpr std::string_view ObjectKeys[] = {"name",   "position", "rotation", "scale",
                                           "active", "tag",      "layer",    "children"};

} // namespace

void ObjectBuilder::Fail(const SceneObject* object, std::string_view what) const {
    Fail(object ? object->Path() : std::string("(file)"), what);
}

void ObjectBuilder::Fail(std::string_view objectPath, std::string_view what) const {
    throw ContentError(fmt::format("{}: {}: {}", _file, objectPath, what));
}

// No object exists yet when expansion fails, so the path for the error is put together from the
// parent's path and the name in the unexpanded source.
Json ObjectBuilder::Expand(const Json& source, const SceneObject* parent) const {
    try {
        return ExpandTemplate(source);
    } catch (const std::runtime_error& error) {
        const Json& name = source["name"];
        const std::string own = name.IsString() ? name.AsString() : std::string("(object)");
        Fail(parent ? parent->Path() + "/" + own : own, error.what());
    }
}

// Expansion happens once, for the whole tree. Children go straight to BuildExpanded and are not
// expanded again.
SceneObject& ObjectBuilder::Build(const Json& source, SceneObject* parent, Scene& scene) {
    return BuildExpanded(Expand(source, parent), parent, scene);
}

SceneObject& ObjectBuilder::BuildExpanded(const Json& json, SceneObject* parent, Scene& scene) {
    if (!json.IsObject())
        Fail(parent, "expected an object");
    std::string name = "Object";
    if (const Json* given = json.Find("name"); given && given->IsString())
        name = given->AsString();
    auto* object = new SceneObject(std::move(name), parent, scene);
    object->_activeSelf = true;
    // Recorded before anything below can throw, so that Discard can find a half-built tree. Only
    // the outermost object counts as a root.
    if (_depth == 0)
        _roots.emplace_back(object);
    // An exception from BuildInto skips the decrement; Discard sets the depth back to 0.
    ++_depth;
    BuildInto(*object, json);
    --_depth;
    return *object;
}

void ObjectBuilder::BuildInto(SceneObject& object, const Json& json) {
    // Comes first so that the name, layer and pose are in place before any component is attached.
    ReadPose(object, json);
    for (const Json::Member& member : json.Members()) {
        // A null value leaves the component out.
        if (!IsComponentKey(member.key) || member.value.IsNull())
            continue;
        // The part after '#' lets one object hold several components of a type, since the keys
        // then differ: "Collider#2" makes a "Collider". Errors still show the full key.
        const std::string type = member.key.substr(0, member.key.find('#'));
        const ComponentFactory create = FindComponentFactory(type);
        if (!create)
            Fail(&object, fmt::format("unknown component '{}'", type));
        if (!member.value.IsObject())
            Fail(&object, fmt::format("{}: expected an object of fields", member.key));
        Component& attached = object.Attach(std::unique_ptr<Component>(create()));
        // A copy, because "enabled" is handled here and must be gone before ReadFields hands the
        // rest to the component's own fields.
        Json fields = member.value;
        if (const Json* enabled = fields.Find("enabled")) {
            if (!enabled->IsBool())
                Fail(&object, fmt::format("{}: enabled: expected true or false", member.key));
            // The object is not active yet, so this runs no hook.
            attached.SetEnabled(enabled->AsBool());
            fields.Remove("enabled");
        }
        _pending.push_back({&attached, member.key, std::move(fields)});
    }
    if (const Json* children = json.Find("children")) {
        if (!children->IsArray())
            Fail(&object, "children: expected a list of objects");
        for (const Json& child : children->Items())
            BuildExpanded(child, &object, object.GetScene());
    }
}

void ObjectBuilder::ReadPose(SceneObject& object, const Json& json) {
    for (const Json::Member& member : json.Members()) {
        const std::string& key = member.key;
        if (IsComponentKey(key))
            continue;
        // Refuses misspelt keys instead of ignoring them. "children" is in the list but has no
        // branch below, as BuildInto handles it after the components.
        if (std::find(std::begin(ObjectKeys), std::end(ObjectKeys), key) == std::end(ObjectKeys))
            Fail(&object, fmt::format("unknown key '{}'", key));
        try {
            const Json& value = member.value;
            if (key == "name")
                object._name = value.AsString();
            else if (key == "position")
                object._local.position = FromJson<Vector3>(value);
            else if (key == "rotation")
                object._local.rotation = FromJson<Quaternion>(value);
            else if (key == "scale")
                object._local.scale = FromJson<Vector3>(value);
            else if (key == "active")
                object._activeSelf = value.AsBool();
            else if (key == "tag")
                object._tag = value.AsString();
            else if (key == "layer")
                object._layer = Layer::Named(value.AsString());
        } catch (const JsonError& error) {
            Fail(&object, fmt::format("{}: {}", key, error.what()));
        }
    }
}

void ObjectBuilder::Discard() {
    // The list is emptied before the loop starts, so each root is discarded once. A reference
    // whose object has already gone is skipped.
    for (const Ref<SceneObject>& root : std::exchange(_roots, {}))
        if (SceneObject* object = root)
            World::Discard(*object);
    _pending.clear();
    _depth = 0;
}

// Call it after the last Build. If one component's fields fail, the list stays as it was until
// Discard clears it.
void ObjectBuilder::ReadFields() {
    for (size_t i = 0; i < _pending.size(); ++i) {
        PendingFields& pending = _pending[i];
        Component& component = *pending.component;
        try {
            Fields::Read(component, pending.fields, Assets::Context(&component.Object()));
        } catch (const std::runtime_error& error) {
            Fail(&component.Object(), fmt::format("{}: {}", pending.key, error.what()));
        }
    }
    _pending.clear();
}

} // namespace Vorlan

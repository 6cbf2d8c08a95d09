/*
 * Turns the text of object and operation references into objects and callbacks. `ResolveObject`
 * hands a path to `Follow`, whose first name is searched outward from the object being read and
 * whose later names are searched below the last match. The callback codec takes an explicit path
 * through `ResolveObject`, and otherwise searches outward for a component type. A reference that
 * leads nowhere throws `JsonError`.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include <deque>

namespace Vorlan {
namespace {

/// The first object that `match` accepts, breadth first from `from` itself, except below `skip`.
template <class Match>
SceneObject* SearchBelow(SceneObject& from, const Match& match, const SceneObject* skip) {
    std::deque<SceneObject*> queue{&from};
    while (!queue.empty()) {
        SceneObject* object = queue.front();
        queue.pop_front();
        // The skipped subtree was searched in the round before, so each wider round visits only
        // new objects.
        if (object == skip)
            continue;
        if (match(*object))
            return object;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

/// The nearest object that `match` accepts: in `from`'s subtree, then its parent's, and so on out
/// to the other roots of the scene.
template <class Match> SceneObject* SearchOutward(SceneObject& from, const Match& match) {
    const SceneObject* searched = nullptr;
    SceneObject* root = &from;
    for (SceneObject* around = &from; around; around = around->Parent()) {
        if (SceneObject* found = SearchBelow(*around, match, searched))
            return found;
        // After the loop `root` is the outermost ancestor, whose tree is then fully searched and
        // is left out below.
        searched = root = around;
    }
    for (SceneObject* other : root->GetScene().Roots())
        if (other != root)
            if (SceneObject* found = SearchBelow(*other, match, nullptr))
                return found;
    return nullptr;
}

SceneObject* FindNearest(SceneObject& from, std::string_view name) {
    return SearchOutward(from, [name](const SceneObject& object) { return object.Name() == name; });
}

// Compares the dynamic type, so a component is not found under the name of its base class. The
// first match wins.
Component* ComponentOfType(const SceneObject& object, std::string_view type) {
    for (const std::unique_ptr<Component>& component : object.Components())
        if (TypeName(typeid(*component)) == type)
            return component.get();
    return nullptr;
}

// With "../Door", ".." moves to the parent and "Door" is then sought only below it, since just a
// leading name searches outward. Going above a root gives null and ends the walk.
SceneObject* Follow(SceneObject& from, std::string_view path) {
    SceneObject* object = &from;
    bool first = true;
    for (std::string_view rest = path; object;) {
        const size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        if (step == "..")
            object = object->Parent();
        else if (step != ".")
            object = first ? FindNearest(*object, step) : object->Find(step).Get();
        first = false;
        if (slash == rest.npos)
            break;
        rest = rest.substr(slash + 1);
    }
    return object;
}

} // namespace

SceneObject* Detail::ResolveObject(const Json& path, const ReadContext& context) {
    if (path.IsNull())
        return nullptr;
    if (!context.object)
        throw JsonError("an object reference is only allowed in a scene or a template");
    SceneObject* object = Follow(*context.object, path.AsString());
    if (!object)
        throw JsonError(fmt::format("no object '{}' here", path.AsString()));
    return object;
}

void Detail::ThrowMissingComponent(const Json& path, const std::type_info& type) {
    throw JsonError(fmt::format("'{}' has no {}", path.IsString() ? path.AsString() : path.Dump(),
                                TypeName(type)));
}

void Codec<Callback<>>::Read(Callback<>& value, const Json& json, const ReadContext& context) {
    // Cleared first, so a null in the file leaves an empty callback.
    value = {};
    if (json.IsNull())
        return;
    const std::string& text = json.AsString();
    const size_t colon = text.find(':');
    const std::string_view operation =
        colon == text.npos ? std::string_view(text) : std::string_view(text).substr(colon + 1);
    // "../Door:Lock.Open" splits at the colon into the path "../Door" and "Lock.Open", then into
    // type "Lock" and name "Open". The dot is looked for after the colon, so dots in the path do
    // no harm.
    const size_t dot = operation.find('.');
    if (dot == operation.npos)
        throw JsonError(fmt::format("'{}' is no operation: write Component.Operation", text));
    const std::string_view type = operation.substr(0, dot);
    const std::string_view name = operation.substr(dot + 1);
    if (!context.object)
        throw JsonError("an operation is only allowed in a scene or a template");
    SceneObject* from = context.object;
    if (colon != text.npos)
        from = Detail::ResolveObject(Json(text.substr(0, colon)), context);
    if (colon == text.npos)
        from = SearchOutward(*from, [type](const SceneObject& object) {
            return ComponentOfType(object, type) != nullptr;
        });
    // `from` is null here only when the outward search found nothing, since `ResolveObject` throws
    // for a path without an object.
    Component* target = from ? ComponentOfType(*from, type) : nullptr;
    if (!target)
        throw JsonError(fmt::format("no {} for '{}'", type, text));
    value = Fields::FindOperation(*target, name);
    if (!value)
        throw JsonError(fmt::format("{} has no operation '{}'", type, name));
}

} // namespace Vorlan

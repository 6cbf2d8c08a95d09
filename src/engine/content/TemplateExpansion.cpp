/*
 * Flattens an object that uses templates into plain JSON. `Expand` fills in the named template's
 * parameters, expands the result recursively, then merges the instance over it in a fixed order:
 * root keys, overrides of descendants, and the instance's own children. It works on copies, so a
 * loaded template's source stays as written and can be expanded again with other values.
 */
#include "engine/content/TemplateExpansion.h"

#include "engine/base/Strings.h"
#include "engine/content/Template.h"

#include <fmt/core.h>

namespace Vorlan {
namespace {

/// Deeper than any sensible nesting, so that a template that uses itself fails instead of hanging.
constexpr int MaximumDepth = 32;

// Component keys are told from plain ones such as "name" or "children" by their capital first
// letter alone.
bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

/// Replaces each value "$label" whose label is in `values`.
void Substitute(Json& json, const Json& values) {
    // Only a whole string counts: with a parameter "size" of 2, "$size" becomes the number 2,
    // while "big $size" stays as it is. A label without a value also stays, and a value put in is
    // not searched again.
    if (json.IsString() && json.AsString().starts_with('$')) {
        if (const Json* value = values.Find(std::string_view(json.AsString()).substr(1)))
            json = *value;
    } else if (json.IsArray()) {
        for (Json& item : json.Items())
            Substitute(item, values);
    } else if (json.IsObject()) {
        for (Json::Member& member : json.Members())
            Substitute(member.value, values);
    }
}

/// Takes the file's "parameters" out and puts their values in, from `with` or the defaults.
Json ApplyParameters(Json source, const Json* with) {
    // Starts from the defaults, which `with` then overwrites one by one. The defaults thus also
    // list the names that `with` may use.
    Json values = source["parameters"];
    if (!values.IsNull() && !values.IsObject())
        throw JsonError("parameters: expected an object of defaults");
    if (with && !with->IsNull()) {
        if (!with->IsObject())
            throw JsonError("with: expected an object of parameters");
        for (const Json::Member& member : with->Members()) {
            if (!values.Has(member.key))
                throw JsonError(fmt::format("with: unknown parameter '{}'", member.key));
            values.Set(member.key, member.value);
        }
    }
    source.Remove("parameters");
    // This reaches the "with" of nested instances too, before they are expanded. Given "size": 2,
    // an inner "with": {"width": "$size"} passes 2 on to its own template.
    if (!values.IsNull())
        Substitute(source, values);
    return source;
}

/// Puts one key of an instance or an override over an object: components field by field, null
/// removing one, children added after the object's own, and anything else replaced.
void MergeMember(Json& target, const Json::Member& member) {
    if (member.key == "children") {
        if (!member.value.IsArray())
            throw JsonError("children: expected a list of objects");
        // Setting the key to its present value creates it where it was missing and gives a
        // reference to append to. A template's [A, B] and an instance's [C] become [A, B, C].
        Json& children = target.Set("children", target["children"]);
        for (const Json& child : member.value.Items())
            children.Append(child);
    } else if (IsComponentKey(member.key) && member.value.IsNull()) {
        target.Remove(member.key);
    } else if (Json* existing = target.Find(member.key); existing && existing->IsObject() &&
                                                         member.value.IsObject() &&
                                                         IsComponentKey(member.key)) {
        // One level deep: {"speed": 2, "path": [1, 2]} under {"path": [3]} becomes {"speed": 2,
        // "path": [3]}, the list being replaced whole.
        for (const Json::Member& field : member.value.Members())
            existing->Set(field.key, field.value);
    } else {
        target.Set(member.key, member.value);
    }
}

/// The nearest descendant of that name, breadth first, each slash searching again from there.
Json* FindDescendant(Json& root, std::string_view path) {
    Json* from = &root;
    for (const std::string& name : Strings::Split(path, '/')) {
        // The starting object is only searched, never matched itself. The queue points into the
        // tree, which must not change during the search.
        std::vector<Json*> queue{from};
        from = nullptr;
        for (size_t i = 0; i < queue.size() && !from; ++i) {
            Json* children = queue[i]->Find("children");
            for (size_t c = 0; children && children->IsArray() && c < children->Items().size();
                 ++c) {
                Json& child = children->Items()[c];
                // Children are compared as they are queued, so a direct child wins over a deeper
                // object of the same name.
                if (child["name"].IsString() && child["name"].AsString() == name) {
                    from = &child;
                    break;
                }
                queue.push_back(&child);
            }
        }
        if (!from)
            return nullptr;
    }
    return from;
}

Json Expand(const Json& object, int depth);

Json ExpandChildren(Json json, int depth) {
    // Passes `depth` on unchanged: plain nesting ends with the file, and only steps into a
    // template count towards the limit.
    if (Json* children = json.Find("children"); children && children->IsArray())
        for (Json& child : children->Items())
            child = Expand(child, depth);
    return json;
}

Json Expand(const Json& source, int depth) {
    if (!source.IsObject())
        throw JsonError("expected an object");
    if (depth > MaximumDepth)
        throw JsonError("templates nest too deep; does one use itself?");
    // Applies when the object brings its own defaults, such as a template file expanded directly.
    // Templates reached through "template" arrive with their parameters already filled in and
    // removed.
    const Json object = source.Has("parameters") ? ApplyParameters(source, nullptr) : source;
    const Json* name = object.Find("template");
    if (!name) {
        for (const char* key : {"with", "overrides"})
            if (object.Has(key))
                throw JsonError(fmt::format("{}: only an object with a template takes it", key));
        return ExpandChildren(object, depth);
    }
    if (!name->IsString())
        throw JsonError("template: expected the name of a template");
    const TemplateAsset& asset = Assets::Load<TemplateAsset>(name->AsString());
    Json result;
    ReadingAt(fmt::format("template '{}'", asset.Name()), [&] {
        // Expanded in full before anything is merged, so overrides can also name objects that came
        // from templates nested inside this one.
        result = Expand(ApplyParameters(asset.Source(), object.Find("with")), depth + 1);
    });
    for (const Json::Member& member : object.Members())
        if (member.key != "template" && member.key != "with" && member.key != "overrides" &&
            member.key != "children")
            MergeMember(result, member);
    if (const Json* overrides = object.Find("overrides")) {
        if (!overrides->IsObject())
            throw JsonError("overrides: expected an object of descendants");
        // Applied in file order, so a later override can reach children that an earlier one added.
        for (const Json::Member& descendant : overrides->Members()) {
            Json* target = FindDescendant(result, descendant.key);
            if (!target)
                throw JsonError(fmt::format("overrides: template '{}' has no object '{}'",
                                            asset.Name(), descendant.key));
            if (!descendant.value.IsObject())
                throw JsonError(fmt::format("overrides: {}: expected an object", descendant.key));
            for (const Json::Member& member : descendant.value.Members()) {
                if (member.key != "children") {
                    MergeMember(*target, member);
                    continue;
                }
                // Children added to a descendant may use templates of their own.
                Json expanded = Json::Object();
                // Wrapped in an object because `ExpandChildren` looks for that key. A value that
                // is no list passes through it unchanged and is refused by `MergeMember`.
                expanded.Set("children", member.value);
                MergeMember(*target, {"children", ExpandChildren(expanded, depth)["children"]});
            }
        }
    }
    if (const Json* children = object.Find("children")) {
        Json expanded = Json::Object();
        expanded.Set("children", *children);
        // Merged last, so the overrides above have searched the template's objects and not these
        // children.
        MergeMember(result, {"children", ExpandChildren(expanded, depth)["children"]});
    }
    return result;
}

} // namespace

Json ExpandTemplate(const Json& object) { return Expand(object, 0); }

} // namespace Vorlan

#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Vorlan::Testing {

/// A component with a field of each kind that content resolves, for the content tests.
class ContentProbe : public Component {
public:
    void Describe(Fields& fields) override {
        fields("text", text);
        fields("color", color);
        fields("target", target);
        fields("other", other);
        fields("click", click);
        fields("prefab", prefab);
        fields.Operation("Ping", this, &ContentProbe::Ping);
    }

    void Ping() { ++pings; }

    std::string text;
    Color color;
    Ref<SceneObject> target;
    Ref<ContentProbe> other;
    Callback<> click;
    Template<ContentProbe> prefab;
    int pings = 0;
    bool created = false;

private:
    void OnCreate() override { created = true; }
};

} // namespace Vorlan::Testing

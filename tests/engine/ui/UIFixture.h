#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/EngineFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Vorlan::Testing {

/// An engine whose UI thinks the window is 540 by 960 pixels (half the canvas), with helpers to
/// touch the screen.
class UIFixture : public EngineFixture {
protected:
    UIFixture() { UISystem::Get().SetScreenSize(Vector2(540, 960)); }

    /// Loads a scene with one screen canvas, whose children are `children` (a JSON list).
    SceneObject& LoadCanvas(std::string_view children) {
        const std::string text = std::string(R"({"objects": [{"name": "Canvas", "Canvas": {},
            "children": )") + std::string(children) +
                                 "}]}";
        // Assets keep a file once read, so each canvas is a scene of its own.
        const std::string name = "UITest" + std::to_string(++_canvases);
        if (canvas)
            Scenes::Unload(canvas->GetScene().Name());
        const Ref<Scene> scene = LoadScene(name, text);
        EXPECT_TRUE(scene);
        canvas = scene->Roots().front();
        RunFrames(1);
        return *canvas;
    }

    SceneObject& Object(std::string_view path) const {
        const Ref<SceneObject> found = canvas->Find(path);
        if (!found)
            throw std::runtime_error("no object " + std::string(path));
        return *found;
    }

    RectTransform& Rect(std::string_view path) const { return *Object(path).Get<RectTransform>(); }

    /// The centre of an object on the screen, in pixels.
    Vector2 Centre(std::string_view path) const { return Rect(path).ScreenRect().Center(); }

    void Press(Vector2 at, int id = 1) {
        Input::Get().Press(id, at);
        RunFrames(1);
    }
    void MoveTo(Vector2 at, int id = 1) {
        Input::Get().Move(id, at);
        RunFrames(1);
    }
    void Release(Vector2 at, int id = 1) {
        Input::Get().Release(id, at);
        RunFrames(1);
    }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }
    /// Moves one finger from `from` to `to` in `steps` frames, then lifts it.
    void Drag(Vector2 from, Vector2 to, int steps = 8) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(Lerp(from, to, float(i) / float(steps)));
        Release(to);
    }

    SceneObject* canvas = nullptr;

private:
    int _canvases = 0;
};

} // namespace Vorlan::Testing

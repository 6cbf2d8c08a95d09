#pragma once

#include "engine/base/Current.h"
#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorlan {

class Canvas;
class InputField;
class SceneObject;

/// A text or button on screen, as the playtest runner sees it.
struct UIControlInfo {
    std::string path;
    std::string text; ///< A button's text is that of the first label below it.
    Rect screenRect;  ///< Pixels from the bottom left.
    bool isButton = false;
    bool interactable = false;
};

/// Routes touches to controls, lays canvases out and draws them. Touches are routed first in the
/// frame, so that the world can tell which ones the UI claimed; layout runs after the late hooks
/// on every frame, drawn or not, so rectangles and hit tests are right in runs that draw nothing.
/// Nothing here touches GL or rasterises text until `Draw`.
class UISystem : public Current<UISystem> {
public:
    UISystem();
    ~UISystem();

    /// First in the frame, so that the world can tell which touches are claimed.
    void HandleInput();
    /// After the late hooks.
    void Update();
    /// World canvases, into the scene's framebuffer before it is resolved, tested against the
    /// depth that the cameras left, so that what stands on a ring on the floor hides it.
    void DrawWorldCanvases();
    /// Screen canvases, over everything.
    void DrawScreenCanvases();

    /// Texts and buttons on screen, in draw order.
    std::vector<UIControlInfo> VisibleControls() const;
    /// The topmost control that takes a touch at this point: the control at or above the graphic
    /// that the touch lands on, or that graphic itself when no control is above it. Null when the
    /// touch would reach the world.
    SceneObject* HitTest(Vector2 screenPixels) const;

    /// The window in pixels: the display's, or 1080 by 1920 when there is none.
    Vector2 ScreenSize() const;
    /// Overrides the window size, for tests that have no display.
    void SetScreenSize(std::optional<Vector2> size) { _screenSize = size; }
    /// Pixels per canvas unit on a screen canvas of the given match (0 width, 1 height).
    float ScaleFactor(float match = 0.5f) const;
    /// A screen canvas's size in canvas units.
    Vector2 CanvasSize(float match = 0.5f) const { return ScreenSize() / ScaleFactor(match); }

    /// Lays every canvas out now.
    void UpdateLayout();

    /// The field that typing goes to, or null.
    InputField* SelectedField() const;
    void SetSelectedField(InputField* field);

    /// Maps a point of the world to screen pixels (z being its distance in front of the camera),
    /// for world-space canvases. Unset, the main camera does it; with neither, world canvases
    /// neither draw nor take touches.
    using WorldToScreen = std::function<std::optional<Vector3>(Vector3 world)>;
    void SetWorldToScreen(WorldToScreen project) { _worldToScreen = std::move(project); }
    const WorldToScreen& GetWorldToScreen() const { return _worldToScreen; }

    /// Canvases that are enabled, as they register themselves.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    /// Whether the touch with this id began on the UI.
    bool IsClaimed(int touchId) const;

private:
    struct State;

    void DrawCanvases(bool world);

    std::unique_ptr<State> _state;
    std::optional<Vector2> _screenSize;
    WorldToScreen _worldToScreen;
};

} // namespace Vorlan

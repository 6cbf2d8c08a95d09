#pragma once

#include "engine/base/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

#include <array>

namespace Vorlan {

/// What a camera's picture starts from: the sky of the scene's render settings, its background
/// colour, what the cameras before it drew (with depth cleared), or all of that.
enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };
enum class Projection { Perspective, Orthographic };

/// Draws the objects of its layers, seen from its object looking along +z, onto the screen or
/// into a render texture. Cameras draw in order of `depth`, those with a target texture first.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    /// The enabled camera tagged "MainCamera", or null.
    static Ref<Camera> Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> AllEnabled();

    LayerMask cullingMask = LayerMask::All();
    Projection projection = Projection::Perspective;
    float fieldOfView = 60;     ///< Vertical, in degrees.
    float orthographicSize = 5; ///< Half the height of the view, in metres.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.49f, 0.73f, 0.89f, 1};
    /// Where it draws instead of the screen; null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    float depth = 0;
    /// The part of the target it draws into, as fractions of its size.
    Rect viewport{{0, 0}, {1, 1}};
    /// For a camera that game code moves in physics steps: it is drawn between its poses at the
    /// last two steps, so that following a body does not judder.
    bool interpolate = false;

    /// Raised just before and just after it draws, each time it draws.
    Event<> OnPreRender;
    Event<> OnPostRender;

    /// In pixels of its target: the screen's or the texture's.
    Vector2 PixelSize() const;
    float Aspect() const;
    /// In pixels from the bottom left of its target, with z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// From the camera through a pixel, with a unit direction.
    Ray ScreenPointToRay(Vector2 screen) const;
    /// Column-major, for GL: clip = projection x view x world. World-space UI draws with it.
    std::array<float, 16> ViewProjectionMatrix() const;

    /// Added to the object's pose when drawing only, so that shaking never moves the game.
    Vector3 renderOffset;
    Quaternion renderTurn;

    /// Where it looks from as drawn this frame, shaking and interpolation included.
    Vector3 DrawnPosition() const;
    Quaternion DrawnRotation() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PhysicsUpdate() override;

private:
    Vector3 _stepPositions[2];
    Quaternion _stepRotations[2];
    int _steps = 0; ///< Poses seen since it was enabled, up to two.
};

} // namespace Vorlan

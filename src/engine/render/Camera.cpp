/*
 * Works out where a camera is drawn from and converts between world space and screen pixels.
 * Physics steps record poses, and the drawn pose blends the last two when interpolation is on.
 * CameraMatrices builds the view and projection from that drawn pose, and the conversions build a
 * fresh one on each call, so they agree with the picture and not with the object's raw pose.
 */
#include "engine/render/Camera.h"

#include "engine/render/EnabledList.h"

#include "engine/platform/Display.h"
#include "engine/render/CameraMatrices.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields("cullingMask", cullingMask);
    fields("projection", projection);
    fields("fieldOfView", fieldOfView);
    fields("orthographicSize", orthographicSize);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("clearFlags", clearFlags);
    fields("backgroundColor", backgroundColor);
    fields("targetTexture", targetTexture);
    fields("depth", depth);
    fields("viewportMin", viewport.min);
    fields("viewportMax", viewport.max);
    fields("interpolate", interpolate);
}

void Camera::OnEnable() {
    JoinEnabled(this);
    // Forgets the poses from before it was disabled, so that the first frames do not blend from an
    // old place.
    _steps = 0;
}

void Camera::PhysicsUpdate() {
    if (!interpolate) {
        _steps = 0;
        return;
    }
    // Keeps the poses of the last two steps, the older first. Until `_steps` reaches 2 there is
    // nothing to blend from, and the object's own pose is drawn.
    _stepPositions[0] = _stepPositions[1];
    _stepRotations[0] = _stepRotations[1];
    _stepPositions[1] = Object().Position();
    _stepRotations[1] = Object().Rotation();
    _steps = std::min(_steps + 1, 2);
}

Vector3 Camera::DrawnPosition() const {
    Vector3 position = Object().Position();
    // Blends from the older step to the newer: between x = 0 and x = 4 a fraction of 0.25 gives 1.
    if (interpolate && _steps == 2)
        position = Lerp(_stepPositions[0], _stepPositions[1], Clamp01(Time::StepFraction()));
    return position + renderOffset;
}

Quaternion Camera::DrawnRotation() const {
    Quaternion rotation = Object().Rotation();
    if (interpolate && _steps == 2)
        rotation = Slerp(_stepRotations[0], _stepRotations[1], Clamp01(Time::StepFraction()));
    // Multiplied on the right, so the turn is about the camera's own axes.
    return rotation * renderTurn;
}

void Camera::OnDisable() { LeaveEnabled(this); }

Ref<Camera> Camera::Main() {
    for (Camera* camera : EnabledList<Camera>())
        if (camera->Object().Tag() == "MainCamera")
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllEnabled() {
    std::vector<Camera*> cameras = EnabledList<Camera>();
    // Cameras that draw to a texture come first, then lower depth before higher. The stable sort
    // keeps equal ones in list order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aOffScreen = a->targetTexture != nullptr,
                   bOffScreen = b->targetTexture != nullptr;
        if (aOffScreen != bOffScreen)
            return aOffScreen;
        return a->depth < b->depth;
    });
    return cameras;
}

Vector2 Camera::PixelSize() const {
    if (targetTexture)
        return {float(targetTexture->Width()), float(targetTexture->Height())};
    return Display::Exists() ? Display::Size() : Vector2(1, 1);
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize() * viewport.Size();
    // On 1080 x 1920 pixels a full viewport gives 0.5625, and one of half the height 1.125.
    return size.y > 0 ? size.x / size.y : 1;
}

CameraMatrices::CameraMatrices(const Camera& camera) {
    position = camera.DrawnPosition();
    const Quaternion rotation = camera.DrawnRotation();
    view = glm::inverse(PoseMatrix(position, rotation, Vector3::One));
    const float aspect = camera.Aspect();
    // Keeps the depth range from being empty: planes at 0 and 0 become 0.001 and 0.011.
    const float nearPlane = std::max(camera.nearClipPlane, 0.001f);
    const float farPlane = std::max(camera.farClipPlane, nearPlane + 0.01f);
    if (camera.projection == Projection::Orthographic) {
        // The orthographic size is half the height: 5 with an aspect of 0.5625 shows 5.625 by 10
        // units.
        const float h = camera.orthographicSize;
        projection = glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    } else {
        projection = glm::perspectiveLH_NO(Radians(Clamp(camera.fieldOfView, 1, 179)), aspect,
                                           nearPlane, farPlane);
    }
    viewProjection = projection * view;
    const Vector2 size = camera.PixelSize();
    pixels = {camera.viewport.min * size, camera.viewport.max * size};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const CameraMatrices matrices(*this);
    const glm::vec4 clip = matrices.viewProjection * glm::vec4(ToGlm(world), 1);
    const float distance = (matrices.view * glm::vec4(ToGlm(world), 1)).z;
    // For a perspective camera w is about zero when the point is level with the camera, and the
    // division below has no useful answer.
    if (std::abs(clip.w) < 1e-6f)
        return {0, 0, distance};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const Vector2 size = matrices.pixels.Size();
    return {matrices.pixels.min.x + (ndc.x + 1) / 2 * size.x,
            matrices.pixels.min.y + (ndc.y + 1) / 2 * size.y, distance};
}

namespace {
/// A pixel as a point on the near (-1) or far (1) plane, in world space.
glm::vec3 Unproject(const CameraMatrices& matrices, Vector2 screen, float ndcDepth) {
    const Vector2 size = matrices.pixels.Size();
    const glm::vec4 ndc((screen.x - matrices.pixels.min.x) / std::max(size.x, 1.f) * 2 - 1,
                        (screen.y - matrices.pixels.min.y) / std::max(size.y, 1.f) * 2 - 1,
                        ndcDepth, 1);
    const glm::vec4 world = glm::inverse(matrices.viewProjection) * ndc;
    return glm::vec3(world) / world.w;
}
} // namespace

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Ray ray = ScreenPointToRay(screen.XY());
    const Vector3 forward = DrawnRotation() * Vector3::Forward;
    // `z` is a distance along the view axis, so go along the ray until that far ahead.
    const float along = Dot(ray.direction, forward);
    const CameraMatrices matrices(*this);
    // The ray starts on the near plane, so the depth up to there is taken off. With z = 10, a near
    // plane at 1 and `along` at 0.9 the ray runs 9 / 0.9 = 10 units.
    const float ahead = screen.z - Dot(ray.origin - matrices.position, forward);
    return ray.origin + ray.direction * (along > 1e-6f ? ahead / along : 0);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const CameraMatrices matrices(*this);
    // Two points under the same pixel give the direction for both projections, including the
    // parallel rays of an orthographic one.
    const glm::vec3 nearPoint = Unproject(matrices, screen, -1);
    const glm::vec3 farPoint = Unproject(matrices, screen, 1);
    return {FromGlm(nearPoint), FromGlm(farPoint - nearPoint).Normalized()};
}

std::array<float, 16> Camera::ViewProjectionMatrix() const {
    const CameraMatrices matrices(*this);
    std::array<float, 16> values;
    // glm stores a matrix column by column, and the array keeps that order.
    std::copy_n(glm::value_ptr(matrices.viewProjection), 16, values.begin());
    return values;
}

} // namespace Vorlan

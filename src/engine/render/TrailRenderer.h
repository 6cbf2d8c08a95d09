#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Vorlan {

/// Which way a trail's ribbon faces: the camera, or up from the ground like a tyre track.
enum class TrailAlignment { View, Ground };

/// Leaves a fading ribbon behind its object as it moves.
class TrailRenderer : public Component, public Renderer::Ticked {
public:
    void Describe(Fields& fields) override;

    float time = 0.5f; ///< Seconds that a point of the trail lives.
    float width = 0.2f;
    float widthEnd = 0; ///< Width at the trail's old end.
    Color color = Color::White;
    Color colorEnd = Color::White.WithAlpha(0);
    float minVertexDistance = 0.1f;
    TrailAlignment alignment = TrailAlignment::View;
    bool emitting = true;

    struct Point {
        Vector3 position;
        float age = 0;
    };
    const std::deque<Point>& Points() const { return _points; }
    void Clear() { _points.clear(); }

    static const std::vector<TrailRenderer*>& AllEnabled();

    void Tick(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<Point> _points;
};

} // namespace Vorlan

/*
 * Keeps the points of a trail behind a moving object: each tick ages them, drops the expired ones
 * and, while emitting, may add the current position.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/EnabledList.h"

namespace Vorlan {

VORLAN_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    fields("time", time);
    fields("width", width);
    fields("widthEnd", widthEnd);
    fields("color", color);
    fields("colorEnd", colorEnd);
    fields("minVertexDistance", minVertexDistance);
    fields("alignment", alignment);
    fields("emitting", emitting);
}

const std::vector<TrailRenderer*>& TrailRenderer::AllEnabled() {
    return EnabledList<TrailRenderer>();
}

void TrailRenderer::OnEnable() { JoinEnabled(this); }

void TrailRenderer::OnDisable() {
    LeaveEnabled(this);
    _points.clear();
}

void TrailRenderer::Tick(float deltaTime) {
    for (Point& point : _points)
        point.age += deltaTime;
    // New points join at the back with age 0, so the oldest is in front and the first young one
    // ends the search.
    while (!_points.empty() && _points.front().age >= time)
        _points.pop_front();
    const Vector3 here = Object().Position();
    // The floor keeps an object at rest from adding points when `minVertexDistance` is 0.
    if (emitting && (_points.empty() || Distance(_points.back().position, here) >=
                                            std::max(minVertexDistance, 0.001f)))
        _points.push_back({here, 0});
}

} // namespace Vorlan

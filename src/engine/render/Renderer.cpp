#include "engine/render/Renderer.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace Vorlan {

// Low leaves shadows out altogether, which halves the triangles of a frame on a phone without a
// strong GPU; the levels above buy sharper, softer shadows, smoother edges and farther views.
const std::array<QualitySettings, Renderer::LevelCount> Renderer::Levels{{
    {"Low", false, 512, 1, 1, 0.6f, 0.5f},
    {"Medium", true, 1024, 4, 1, 0.8f, 0.75f},
    {"High", true, 2048, 4, 2, 1, 1},
    {"Ultra", true, 4096, 9, 4, 1, 1},
}};

struct Renderer::Gpu {};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Update() {
    for (Ticked* ticked : std::vector(_ticked))
        ticked->Tick(Time::Delta);
}

void Renderer::Draw() {}

void Renderer::SetQuality(int level) {
    const int clamped = std::clamp(level, 0, LevelCount - 1);
    if (clamped != _quality)
        _staticShadowsStale = true;
    _quality = clamped;
}

void Renderer::SetGlobal(std::string_view name, float value) { _floats[std::string(name)] = value; }

void Renderer::SetGlobal(std::string_view name, Color value) { _colors[std::string(name)] = value; }

void Renderer::SetKeyword(std::string_view name, bool enabled) {
    if (enabled)
        _keywords.emplace(name);
    else if (const auto found = _keywords.find(name); found != _keywords.end())
        _keywords.erase(found);
}

float Renderer::GlobalFloat(std::string_view name, float fallback) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? fallback : found->second;
}

Color Renderer::GlobalColor(std::string_view name, Color fallback) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? fallback : found->second;
}

bool Renderer::IsKeywordSet(std::string_view name) const { return _keywords.contains(name); }

void Renderer::AddTicked(Ticked* ticked) {
    if (std::find(_ticked.begin(), _ticked.end(), ticked) == _ticked.end())
        _ticked.push_back(ticked);
}

void Renderer::RemoveTicked(Ticked* ticked) { std::erase(_ticked, ticked); }

} // namespace Vorlan

#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// The root of a tree of UI objects. A screen canvas covers the window: its rectangle is the
/// window measured in canvas units, 1080 by 1920 scaled to fit (`match` blends between fitting
/// the width, 0, and the height, 1). A world canvas is a flat panel in the 3D scene, placed by its
/// object; its own rectangle gives its size, and the object's scale turns canvas units into
/// metres (0.01 makes a 100-unit label one metre wide). Canvases draw in `sortOrder`, screen ones
/// over world ones, and the later canvas takes a touch first.
class Canvas : public Component {
public:
    enum class Mode { Screen, World };

    void Describe(Fields& fields) override;

    Mode GetMode() const { return _mode; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    float Match() const { return _match; }
    /// For a canvas inside another: whether it draws, and takes touches, by its own sort order
    /// rather than in its place among its siblings, as an open dropdown's list must.
    bool OverridesSorting() const { return _overrideSorting; }
    /// World canvases only: whether touches reach it.
    bool TakesTouches() const { return _takesTouches; }
    /// World canvases only: whether it turns to face the main camera each frame, as labels over
    /// stations do.
    bool FacesCamera() const { return _faceCamera; }

    /// Screen pixels per canvas unit, for a screen canvas.
    float ScaleFactor() const;

    /// The canvas whose tree this one is part of, or this one.
    Canvas& RootCanvas();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Mode _mode = Mode::Screen;
    int _sortOrder = 0;
    bool _overrideSorting = false;
    float _match = 0.5f;
    bool _takesTouches = true;
    bool _faceCamera = false;
};

} // namespace Vorlan

#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Clips what its object's children draw to its own rectangle. `showGraphic` decides whether the
/// object's own graphic shows as well.
class Mask : public Component {
public:
    void Describe(Fields& fields) override;

    bool ShowGraphic() const { return _showGraphic; }

private:
    bool _showGraphic = true;
};

/// Drains the colour from its object and everything below it, as for a locked card. Enable and
/// disable the component to switch it.
class Greyscale : public Component {
public:
    void Describe(Fields& fields) override;

    float Amount() const { return _amount; }
    void SetAmount(float amount) { _amount = Clamp01(amount); }

private:
    float _amount = 1;
};

/// A band of light that sweeps across its object's image every few seconds, for things worth
/// claiming. Enable and disable the component to switch it.
class Shine : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    float Width() const { return _width; }
    /// Where the band is now, 0 to 1 across the image, or less than 0 while it waits.
    float Phase() const;

protected:
    void OnEnable() override;

private:
    Color _color{1, 1, 1, 0.55f};
    float _width = 0.18f; ///< Of the image's width.
    float _sweepSeconds = 0.7f;
    float _pauseSeconds = 2.2f;
    float _angle = 20; ///< Degrees the band leans from upright.
    double _startTime = 0;
};

} // namespace Vorlan

namespace Vorlan {

/// Turns its object steadily about its pivot, for a busy indicator.
class Spinner : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    float _degreesPerSecond = -360; ///< Negative turns clockwise.
    int _steps = 0; ///< Jumps in this many steps a turn, as a ticking spinner does; 0 is smooth.
    float _angle = 0;
};

} // namespace Vorlan

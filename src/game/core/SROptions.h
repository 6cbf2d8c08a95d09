#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Vorlan {

/// The game's options in the debug panel: a progress reset and skips of the debug time.
class SROptions : public Tracked {
public:
    /// The one instance, whose options the panel shows from its first use on.
    static SROptions& Current();

    float MyProperty() const { return _myProperty; }
    void SetMyProperty(float value);
    float MyRangeProperty() const { return _myRangeProperty; }
    void SetMyRangeProperty(float value);
    int Days() const { return _days; }
    void SetDays(int days);
    int Hours() const { return _hours; }
    void SetHours(int hours);

    /// Deletes every stored preference and starts again from the first level.
    void ResetProgress();
    void SkipDays();
    void SkipHours();

    /// The name of the property that changed.
    Event<std::string_view> PropertyChanged;
    void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Raise(propertyName); }

private:
    SROptions();

    float _myProperty = 0.5f;
    float _myRangeProperty = 0;
    int _days = 0;
    int _hours = 0;
};

/// A hidden button that opens the debug panel when it is pressed three times within 1.2 s.
class DisplayDebugger : public Component {
public:
    void Describe(Fields& fields) override;
    void OnClick();

private:
    void OnCreate() override;
    Routine CountingWindow();

    int _buttonPressCount = 0;
    bool _check = false;
    RoutineHandle _window;
};

} // namespace Vorlan

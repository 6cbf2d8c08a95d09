#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class DataStore;

/// Whether the phone vibrates, kept in the data store, and the four vibrations the game plays.
class VibrationController : public Component {
public:
    bool Vibration() const { return _vibration; }
    void EnableVibration(bool enabled);

    // Each of these does nothing while vibration is off.
    void LargeVibration() const;
    void MediumVibration() const;
    void SmallVibration() const;
    void ButtonVibration() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    bool _vibration = false;
    Ref<DataStore> _datastore;
};

} // namespace Vorlan

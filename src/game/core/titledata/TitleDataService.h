#pragma once

#include "engine/scene/Component.h"
#include "shared/VorlanTitleData.h"

namespace Vorlan {

/// Holds the title data in force: the copy built into the game until the backend's arrives.
class TitleDataService : public Component {
public:
    /// The current title data; the built-in copy when no other was set.
    static const ClientServerShared::VorlanTitleData& CurrentTitleData();
    /// Replaces the title data in force, as when the backend's copy arrives.
    static void SetCurrentTitleData(ClientServerShared::VorlanTitleData titleData);
    /// Goes back to the built-in copy.
    static void UseBuiltInTitleData();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Vorlan

#include "game/core/titledata/TitleDataService.h"

#include "engine/base/Log.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/core/titledata/LocalVorlanTitleData.h"

#include <optional>

namespace Vorlan {

VORLAN_COMPONENT(TitleDataService);

using ClientServerShared::VorlanTitleData;

namespace {

std::optional<VorlanTitleData>& InForce() {
    static std::optional<VorlanTitleData> current;
    return current;
}

} // namespace

const VorlanTitleData& TitleDataService::CurrentTitleData() {
    std::optional<VorlanTitleData>& current = InForce();
    if (!current) {
        const ConfigFinder* finder = ConfigFinder::Instance();
        const LocalVorlanTitleData* builtIn = finder ? finder->LocalVorlanTitleData() : nullptr;
        if (!builtIn)
            Log::Error("[TitleDataService] No built-in title data, using the defaults");
        current = builtIn ? builtIn->VorlanTitleData : VorlanTitleData();
    }
    return *current;
}

void TitleDataService::SetCurrentTitleData(VorlanTitleData titleData) {
    InForce() = std::move(titleData);
}

void TitleDataService::UseBuiltInTitleData() { InForce().reset(); }

void TitleDataService::OnCreate() {
    Service<TitleDataService>::Register(this);
    // Each boot starts from the built-in copy, as a new service on first launch would.
    UseBuiltInTitleData();
}

void TitleDataService::OnDestroy() { Service<TitleDataService>::Unregister(this, true); }

} // namespace Vorlan

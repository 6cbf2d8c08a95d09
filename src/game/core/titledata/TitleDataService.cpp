#include "game/core/titledata/TitleDataService.h"

#include "engine/base/Log.h"
#include "game/core/ClientSettings.h"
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

/// The built-in copy as this game ships it. The menu's tabs are laid out from it at start-up,
/// before the backend's copy can arrive, so the online game, which has friends and clans, opens
/// its Social tab here; the shipped game keeps the file's "coming soon".
VorlanTitleData BuiltInTitleData(const LocalVorlanTitleData* builtIn) {
    VorlanTitleData titleData = builtIn ? builtIn->VorlanTitleData : VorlanTitleData();
    if constexpr (ClientSettings::FRIENDS_SUPPORTED || ClientSettings::CLANS_SUPPORTED)
        titleData.Features.MajorFeatures.Social.State =
            ClientServerShared::TDFeatureState::FeatureState::Live;
    return titleData;
}

} // namespace

const VorlanTitleData& TitleDataService::CurrentTitleData() {
    std::optional<VorlanTitleData>& current = InForce();
    if (!current) {
        const ConfigFinder* finder = ConfigFinder::Instance();
        const LocalVorlanTitleData* builtIn = finder ? finder->LocalVorlanTitleData() : nullptr;
        if (!builtIn)
            Log::Error("[TitleDataService] No built-in title data, using the defaults");
        current = BuiltInTitleData(builtIn);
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

/*
 * Keeps the enabled settings in one shared list, which each joins in `OnEnable` and leaves in
 * `OnDisable`; the one at its back applies.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/EnabledList.h"

namespace Vorlan {

VORLAN_COMPONENT(RenderSettings);

void RenderSettings::Describe(Fields& fields) {
    fields("fog", fog);
    fields("fogColor", fogColor);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
    fields("ambientMode", ambientMode);
    fields("ambientSky", ambientSky);
    fields("ambientGround", ambientGround);
    fields("ambientIntensity", ambientIntensity);
    fields("skyTop", skyTop);
    fields("skyHorizon", skyHorizon);
    fields("skyBottom", skyBottom);
}

Ref<RenderSettings> RenderSettings::Active() {
    return EnabledList<RenderSettings>().empty() ? nullptr : EnabledList<RenderSettings>().back();
}

// Makes an object only when the list is empty. Otherwise the reference is to a scene's own
// settings, and a caller's changes alter those.
RenderSettings& RenderSettings::Ensure() {
    if (const Ref<RenderSettings> active = Active())
        return *active;
    return SceneObject::Create("RenderSettings").Add<RenderSettings>();
}

void RenderSettings::OnEnable() { JoinEnabled(this); }

void RenderSettings::OnDisable() { LeaveEnabled(this); }

} // namespace Vorlan

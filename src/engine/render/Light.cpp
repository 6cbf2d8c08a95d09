/*
 * Keeps enabled lights in a shared list whose front, the one enabled earliest, is the sun. A light
 * that is disabled and enabled again joins at the back.
 */
#include "engine/render/Light.h"

#include "engine/render/EnabledList.h"

namespace Vorlan {

VORLAN_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("shadows", shadows);
    fields("shadowStrength", shadowStrength);
    fields("shadowDistance", shadowDistance);
}

Ref<Light> Light::Sun() {
    return EnabledList<Light>().empty() ? nullptr : EnabledList<Light>().front();
}

void Light::OnEnable() { JoinEnabled(this); }

void Light::OnDisable() { LeaveEnabled(this); }

} // namespace Vorlan

/*
 * Sorts an object's components into the kinds that the UI layout needs. KindsOf works out a bit
 * mask for a component's class the first time it meets that class and remembers it, and PartsOf
 * and FirstCanvas test those bits before they cast.
 */
#include "engine/ui/UIParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <typeinfo>
#include <unordered_map>

namespace Vorlan::Detail {

namespace {

// One bit for each kind, so that a class can be several at once. The eight kinds fill the
// `uint8_t`; a ninth needs a wider type wherever the masks are passed.
enum Kind : uint8_t {
    RectKind = 1,
    FitterKind = 2,
    GroupKind = 4,
    GreyKind = 8,
    GraphicKind = 16,
    CanvasKind = 32,
    MaskKind = 64,
    LayoutGroupKind = 128,
};

// The cast also accepts derived classes, so anything derived from Graphic gets the Graphic bit.
template <class T> uint8_t KindIf(const Component& component, Kind kind) {
    return dynamic_cast<const T*>(&component) ? kind : 0;
}

uint8_t KindsOf(const Component& component) {
    static std::unordered_map<const std::type_info*, uint8_t> known;
    // The type of the actual object, not of Component. The mask depends on nothing else, so it
    // stays valid for every instance.
    const std::type_info* type = &typeid(component);
    if (const auto found = known.find(type); found != known.end())
        return found->second;
    const uint8_t kinds =
        KindIf<RectTransform>(component, RectKind) |
        KindIf<ContentSizeFitter>(component, FitterKind) |
        KindIf<CanvasGroup>(component, GroupKind) | KindIf<Greyscale>(component, GreyKind) |
        KindIf<Graphic>(component, GraphicKind) | KindIf<Canvas>(component, CanvasKind) |
        KindIf<Mask>(component, MaskKind) | KindIf<LayoutGroup>(component, LayoutGroupKind);
    known.emplace(type, kinds);
    return kinds;
}

// Keeps the first match, in component order. The bit test comes first, so a cast is made only
// where it will succeed.
template <class T> void Take(T*& part, uint8_t kinds, Kind kind, Component& component) {
    if ((kinds & kind) && !part)
        part = dynamic_cast<T*>(&component);
}

} // namespace

UIParts PartsOf(const SceneObject& object) {
    UIParts parts;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        const uint8_t kinds = KindsOf(*component);
        if (!kinds)
            continue;
        // Taken before the enabled check: a disabled RectTransform still counts.
        Take(parts.rect, kinds, RectKind, *component);
        if (!component->IsEnabled())
            continue;
        Take(parts.fitter, kinds, FitterKind, *component);
        Take(parts.group, kinds, GroupKind, *component);
        Take(parts.grey, kinds, GreyKind, *component);
        Take(parts.graphic, kinds, GraphicKind, *component);
        Take(parts.canvas, kinds, CanvasKind, *component);
        Take(parts.mask, kinds, MaskKind, *component);
        Take(parts.layoutGroup, kinds, LayoutGroupKind, *component);
    }
    return parts;
}

Canvas* FirstCanvas(const SceneObject& object) {
    Canvas* canvas = nullptr;
    for (const std::unique_ptr<Component>& component : object.Components())
        if (KindsOf(*component) & CanvasKind) {
            Take(canvas, CanvasKind, CanvasKind, *component);
            break;
        }
    return canvas;
}

} // namespace Vorlan::Detail

/*
 * Keeps a list of screens beside the scene hierarchy: the list answers lookups, while sibling
 * order decides which screen is in front. Raising a screen therefore leaves the list order as it
 * was. Lookups by type also accept derived classes, while lookups by name need the exact class.
 */
#include "game/ui/ViewStack.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(ViewStack);

void ViewStack::PushViewModel(ViewModel& viewModel) {
    // A second entry for the same screen would make `Single` count 2 and throw.
    if (std::ranges::find(_viewModels, Ref<ViewModel>(&viewModel)) != _viewModels.end()) {
        Log::Error("ViewModel '{}' allready exist in viewstack!", viewModel.Object().Name());
        return;
    }
    _viewModels.emplace_back(&viewModel);
    viewModel.Object().SetParent(&Object(), SceneObject::Keep::LocalPose);
}

void ViewStack::RemoveFromStack(ViewModel& viewModel) {
    const auto found = std::ranges::find(_viewModels, Ref<ViewModel>(&viewModel));
    if (found == _viewModels.end()) {
        Log::Error("Can't remove viewmodel {} because it is not in the viewstack",
                   viewModel.Object().Name());
        return;
    }
    _viewModels.erase(found);
}

void ViewStack::HideAll() {
    // Loops over a copy, so that the list may change while a screen is being deactivated. The
    // qualified call bypasses overrides of `Hide`.
    for (const Ref<ViewModel>& screen : std::vector(_viewModels))
        if (screen)
            screen->ViewModel::Hide();
}

// Subclasses count as matches: with two different popups on the stack, asking for `Popup` counts 2
// and throws. The loop runs to the end instead of stopping at the first match so that it can tell.
ViewModel& ViewStack::Single(Matcher matches, const std::string& typeName) const {
    ViewModel* match = nullptr;
    int count = 0;
    for (const Ref<ViewModel>& screen : _viewModels)
        if (screen && matches(*screen))
            match = screen, ++count;
    if (count == 0)
        Log::Error("Cant get viewmodel '{}'", typeName);
    if (count != 1)
        throw std::logic_error(
            fmt::format("{} screens of type {} on the view stack", count, typeName));
    return *match;
}

ViewModel* ViewStack::PushToTop(const std::function<bool(ViewModel&)>& matches,
                                const std::string& typeName) const {
    for (const Ref<ViewModel>& screen : _viewModels) {
        if (screen && matches(*screen)) {
            screen->Object().SetAsLastSibling();
            return screen;
        }
    }
    Log::Error("ERROR: No viewmodel '{}' is found in the viewstack!", typeName);
    return nullptr;
}

ViewModel* ViewStack::GetViewModelAndPushToTop(std::string_view typeName) const {
    // Capturing the view is enough because the search finishes before this method returns.
    return PushToTop([typeName](ViewModel& screen) { return TypeName(typeid(screen)) == typeName; },
                     std::string(typeName));
}

} // namespace Vorlan

namespace Vorlan {

ViewModel* ViewStack::FindViewModel(std::string_view typeName) const {
    for (const Ref<ViewModel>& screen : _viewModels)
        if (screen && TypeName(typeid(*screen)) == typeName)
            return screen;
    Log::Error("Cant get viewmodel '{}'", typeName);
    return nullptr;
}

} // namespace Vorlan

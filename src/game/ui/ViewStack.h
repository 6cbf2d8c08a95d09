#pragma once

#include "game/ui/ViewModel.h"

namespace Vorlan {

/// The parent of a set of screens, which it finds by type and brings to the front.
class ViewStack : public Component {
public:
    /// Makes the screen a child of the stack, keeping its local placement.
    void PushViewModel(ViewModel& viewModel);
    /// Takes it off the list; its object stays where it is.
    void RemoveFromStack(ViewModel& viewModel);
    /// Deactivates every screen at once, popups too, without their animations.
    void HideAll();

    /// The one screen of type `T`. Throws `std::logic_error` when there is none or several:
    /// every screen type is on the stack exactly once.
    template <class T> T& GetViewModel() const {
        return static_cast<T&>(Single(&IsA<T>, TypeName(typeid(T))));
    }
    /// Brings the first screen of type `T` to the front and returns the one screen of that type;
    /// null when there is none.
    template <class T> T* GetViewModelAndPushToTop() const {
        return static_cast<T*>(PushToTop(&IsA<T>, TypeName(typeid(T))));
    }
    template <class T> bool HasViewModel() const {
        for (const Ref<ViewModel>& screen : _viewModels)
            if (screen && IsA<T>(*screen))
                return true;
        return false;
    }
    /// The first screen whose class has this name, for callers that cannot see the class; null,
    /// after an error, when there is none.
    ViewModel* FindViewModel(std::string_view typeName) const;
    /// As `GetViewModelAndPushToTop`, by the screen class's name, for callers that cannot see it.
    ViewModel* GetViewModelAndPushToTop(std::string_view typeName) const;

    const std::vector<Ref<ViewModel>>& ViewModels() const { return _viewModels; }

private:
    template <class T> static bool IsA(ViewModel& screen) {
        if constexpr (std::is_same_v<T, ViewModel>)
            return true;
        else
            return dynamic_cast<T*>(&screen) != nullptr;
    }
    using Matcher = bool (*)(ViewModel&);
    ViewModel& Single(Matcher matches, const std::string& typeName) const;
    ViewModel* PushToTop(const std::function<bool(ViewModel&)>& matches,
                         const std::string& typeName) const;

    std::vector<Ref<ViewModel>> _viewModels;
};

} // namespace Vorlan

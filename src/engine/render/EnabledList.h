#pragma once

#include "engine/render/Renderer.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Vorlan {

/// The enabled components of one type, in the order they were enabled, for the renderer to walk
/// without searching the scenes.
template <class T> std::vector<T*>& EnabledList() {
    static std::vector<T*> list;
    return list;
}

/// Also puts a component that the renderer ticks on its list.
template <class T> void JoinEnabled(T* component) {
    EnabledList<T>().push_back(component);
    if constexpr (std::is_base_of_v<Renderer::Ticked, T>)
        if (Renderer::Exists())
            Renderer::Get().AddTicked(component);
}

template <class T> void LeaveEnabled(T* component) {
    std::erase(EnabledList<T>(), component);
    if constexpr (std::is_base_of_v<Renderer::Ticked, T>)
        if (Renderer::Exists())
            Renderer::Get().RemoveTicked(component);
}

} // namespace Vorlan

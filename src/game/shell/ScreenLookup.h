#pragma once

#include "engine/base/Ref.h"

#include <string_view>

namespace Vorlan {

class UIService;

/// Whether the view stack holds a screen of that class. Screens that other features make are
/// reached by name, and a menu offers them only once they exist.
bool HasScreen(const Ref<UIService>& ui, std::string_view typeName);
/// Brings a screen that another feature makes to the top and shows it, a popup with its
/// animation; false when the game has no such screen.
bool OpenScreen(const Ref<UIService>& ui, std::string_view typeName);
/// Shows the short feedback toast, when the game has one.
void ShowOfflineToast(std::string_view text);

} // namespace Vorlan

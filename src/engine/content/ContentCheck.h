#pragma once

#include <string>
#include <vector>

namespace Vorlan {

/// Loads every file of every asset kind, builds every template and scene without running a hook,
/// and returns one line for each file that fails, and for each error logged meanwhile. Run it in
/// a program that links every component and config that content names.
std::vector<std::string> CheckAllContent();

} // namespace Vorlan

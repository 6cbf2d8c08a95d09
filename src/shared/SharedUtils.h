#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <string_view>

/// Helpers that the game and the server functions share.
namespace ClientServerShared::SharedUtils {

/// Every new account is called "Player"; the id is not used.
inline std::string GenerateDefaultDisplayName(std::string_view /*masterID*/) { return "Player"; }

/// Indented, nulls included, enum values as names.
template <class T> std::string ConvertToJson(const T& value) {
    return Vorlan::ToJson(value).DumpIndented();
}

} // namespace ClientServerShared::SharedUtils

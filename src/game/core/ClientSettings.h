#pragma once

#include <optional>
#include <string_view>

// The build compiles every source file that includes this header once for each game.
#ifndef VORLAN_ONLINE
#error "Include ClientSettings.h from source files only, and run CMake again after adding it to one"
#endif

/// The build switches.
namespace ClientSettings {

constexpr std::string_view TITLE_DATA_VERSION = "development";
/// None means the backend's current catalog.
constexpr std::optional<std::string_view> CATALOG_VERSION;

constexpr bool PROTOTYPE_MODE = true;
constexpr bool STORE_SUPPORTED = true;
constexpr bool RC_STORE_SUPPORTED = true;
constexpr bool FRIEND_PVP_SUPPORTED = false;
constexpr bool EMOTES_SUPPORTED = false;

constexpr bool USES_PLAYFAB = VORLAN_ONLINE;
constexpr bool ONLINE_SUPPORTED = VORLAN_ONLINE;
constexpr bool ONLINE_INVENTORY = VORLAN_ONLINE;
constexpr bool MULTIPLAYER_SUPPORTED = VORLAN_ONLINE;
constexpr bool FRIENDS_SUPPORTED = VORLAN_ONLINE;
constexpr bool CLANS_SUPPORTED = VORLAN_ONLINE;
constexpr bool ONLINE_STATUS_SUPPORTED = VORLAN_ONLINE;

} // namespace ClientSettings

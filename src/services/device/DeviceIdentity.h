#pragma once

#include <string>

/// Who this device is to the services. The id is random, made on first use and kept in a file
/// beside the preferences, so that deleting every preference (as deleting the account does)
/// leaves it; the name is a generic one, never the host's or the user's.
namespace Vorlan::DeviceIdentity {

/// 32 hex digits, the same on every call for one data folder.
std::string UniqueId(const std::string& dataDirectory);
std::string DeviceName();
std::string OperatingSystem();

} // namespace Vorlan::DeviceIdentity

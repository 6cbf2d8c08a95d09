#pragma once

#include <string>
#include <string_view>

/// Secrets that the backend hands out. Only their hashes are stored, so a copy of the database
/// lets nobody in.
namespace Vorlan::Backend::Tokens {

/// 32 random bytes from the system's secure source, as hex.
std::string NewToken();
/// A shorter random id, as hex, for accounts and items.
std::string NewId(size_t bytes = 8);
std::string Sha256Hex(std::string_view text);
/// Compares in time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

} // namespace Vorlan::Backend::Tokens

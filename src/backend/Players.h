#pragma once

#include "backend/BackendState.h"

#include <optional>
#include <string>

/// The account records that several parts of the backend read and change. Each runs inside the
/// caller's transaction.
namespace Vorlan::Backend::Players {

Caller Create(Backend::State& state);
std::optional<Caller> ByMasterId(Backend::State& state, const std::string& masterId);
std::optional<Caller> ByTitleId(Backend::State& state, const std::string& titleId);
/// The account that an identity ("android", "facebook", "google") belongs to.
std::optional<Caller> ByIdentity(Backend::State& state, const std::string& kind,
                                 const std::string& externalId);
/// A new session for the player; the token is returned once and stored hashed.
std::string StartSession(Backend::State& state, const Caller& player);

std::string DisplayName(Backend::State& state, const std::string& masterId);

/// An entity object as JSON text, or none.
std::optional<std::string> Object(Backend::State& state, const std::string& entityId,
                                  const std::string& name);
void SetObject(Backend::State& state, const std::string& entityId, const std::string& name,
               const std::string& json);

std::optional<std::string> UserData(Backend::State& state, const std::string& masterId,
                                    bool readOnly, const std::string& key);
void SetUserData(Backend::State& state, const std::string& masterId, bool readOnly,
                 const std::string& key, const std::string& value);

int HardCurrency(Backend::State& state, const std::string& masterId);
void AddHardCurrency(Backend::State& state, const std::string& masterId, int amount);
/// A new item instance; returns its record as the service writes it.
Json GrantItem(Backend::State& state, const std::string& masterId, const std::string& itemId);
Json InventoryItems(Backend::State& state, const std::string& masterId);

/// Marks a one-off claim; false when it was claimed before.
bool Claim(Backend::State& state, const std::string& masterId, const std::string& kind);

/// Removes the account and everything that it owns or that names it.
void Delete(Backend::State& state, const Caller& player);

} // namespace Vorlan::Backend::Players

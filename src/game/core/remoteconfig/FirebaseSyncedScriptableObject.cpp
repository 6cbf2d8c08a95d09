#include "game/core/remoteconfig/FirebaseSyncedScriptableObject.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <cmath>
#include <limits>

namespace Vorlan {
namespace {

/// A remote text as a value of the field's kind; null when it does not convert. Throws
/// `JsonError` for a number beyond what the kind can hold.
Json Convert(const Json& current, const std::string& remote) {
    switch (current.GetKind()) {
    case Json::Kind::Integer:
        // The field's own width is checked when it is read.
        if (const std::optional<double> number = Strings::ParseDouble(remote)) {
            if (std::abs(*number) >= 0x1p63)
                throw JsonError("too large for a whole number");
            return int64_t(std::trunc(*number));
        }
        return {};
    case Json::Kind::Real:
        if (const std::optional<double> number = Strings::ParseDouble(remote)) {
            if (std::abs(*number) > std::numeric_limits<float>::max())
                throw JsonError("too large for a float");
            return float(*number);
        }
        return {};
    case Json::Kind::Bool:
        if (const std::optional<bool> flag = Strings::ParseBool(remote))
            return *flag;
        if (const std::optional<int> number = Strings::ParseInt(remote))
            return *number != 0;
        return {};
    case Json::Kind::String: return remote;
    default: return {};
    }
}

/// The synced fields alone, as a type of their own for reading and writing.
struct SyncedFields {
    FirebaseSyncedScriptableObject* owner;
    void Describe(Fields& fields) { owner->DescribeSynced(fields); }
};

} // namespace

void FirebaseSyncedScriptableObject::SyncWithFirebase(
    std::set<std::string>& fieldsToCheck, const std::map<std::string, std::string>& remoteValues) {
    SyncedFields listing{this};
    // The synced fields with their current values, in the order the type lists them.
    const Json current = Fields::Write(listing);
    for (const Json::Member& field : current.Members()) {
        if (!fieldsToCheck.insert(field.key).second)
            Log::Error("[FirebaseSync] Duplicate propertyName! Ensure properties are unique: {}",
                       field.key);
        const auto remote = remoteValues.find(field.key);
        if (remote == remoteValues.end()) {
            Log::Info("[FirebaseSync] Attempting property is set to use App Defaults: {}",
                      field.key);
            continue;
        }
        Log::Info("[FirebaseSync] Sync Before = '{}', value = '{}'", field.key, field.value.Dump());
        Json value;
        // One field at a time, so that a value its field cannot hold leaves that field alone.
        try {
            value = Convert(field.value, remote->second);
            if (!value.IsNull())
                Fields::Read(listing, Json{{field.key, value}}, ReadContext());
        } catch (const JsonError& error) {
            Log::Error("[FirebaseSync] '{}' cannot hold '{}': {}", field.key, remote->second,
                       error.what());
            value = Json();
        }
        Log::Info("[FirebaseSync] Sync After = '{}', value = '{}'", field.key,
                  (value.IsNull() ? field.value : value).Dump());
    }
}

} // namespace Vorlan

#include "game/core/remoteconfig/FirebaseSyncedScriptableObject.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <cmath>

namespace Vorlan {
namespace {

/// A remote text as a value of the field's kind; null when it does not convert.
Json Convert(const Json& current, const std::string& remote) {
    switch (current.GetKind()) {
    case Json::Kind::Integer:
        if (const std::optional<double> number = Strings::ParseDouble(remote))
            return int64_t(std::trunc(*number));
        return {};
    case Json::Kind::Real:
        if (const std::optional<double> number = Strings::ParseDouble(remote))
            return float(*number);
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
    Json synced = Json::Object();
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
        const Json value = Convert(field.value, remote->second);
        if (!value.IsNull())
            synced.Set(field.key, value);
        Log::Info("[FirebaseSync] Sync After = '{}', value = '{}'", field.key,
                  (value.IsNull() ? field.value : value).Dump());
    }
    Fields::Read(listing, synced, ReadContext());
}

} // namespace Vorlan

/*
 * Keeps typed values as text in _data and mirrors them in the preferences. OnCreate registers the
 * store and fills _data from the declared defaults, where a value already in the preferences wins
 * over its default. The getters go through GetData, which checks key and type before the text is
 * parsed. The setters turn their value into text and go through Set, which makes the same checks
 * and then writes to both places.
 */
#include "game/core/DataStore.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/core/Service.h"

namespace Vorlan {

VORLAN_COMPONENT(DataStore);

namespace {

using ValueType = DataStoreData::ValueType;

// Gives the shortest text that reads back as the same float, such as 0.1, where std::to_string
// would keep six decimals.
std::string FloatText(float value) { return fmt::format("{}", value); }

} // namespace

void DataStoreData::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Value", Value);
    fields("Type", Type);
}

void DataStore::Describe(Fields& fields) { fields("defaultData", _defaultData); }

void DataStore::OnCreate() {
    Service<DataStore>::Register(this);
    LoadData();
}

void DataStore::OnDestroy() { Service<DataStore>::Unregister(this, true); }

void DataStore::LoadData() {
    for (const DataStoreData& declared : _defaultData) {
        // Works on a copy, so that _defaultData keeps the declared defaults for ResetData and
        // ResetStringToDefault.
        DataStoreData data(declared);
        if (data.Value.empty()) {
            // A record without a default would read as nothing: stop here, loudly.
            Log::Error("No default value set for '{}', aborting", data.Name);
            // Records declared earlier stay usable; this one and those after it are not in _data,
            // so reading or setting them logs an error.
            return;
        }
        if (Preferences::HasKey(data.Name))
            data.Value = LoadPlayerPref(data.Name, data.Type);
        else
            SetPlayerPref(data);
        // A name declared twice keeps its first record, as try_emplace leaves an existing entry
        // alone. The key is copied from data.Name before the record is moved in.
        _data.try_emplace(data.Name, std::move(data));
    }
}

std::string DataStore::LoadPlayerPref(std::string_view key, ValueType type) {
    switch (type) {
    case ValueType::Int:
    // Bools are stored as ints. The fallback of -1 is not reached from LoadData, which checks
    // HasKey first.
    case ValueType::Bool: return std::to_string(Preferences::GetInt(key, -1));
    case ValueType::Float: return FloatText(Preferences::GetFloat(key, -1));
    case ValueType::String: return Preferences::GetString(key);
    }
    return {};
}

void DataStore::SetPlayerPref(const DataStoreData& data) {
    switch (data.Type) {
    case ValueType::Int:
    case ValueType::Bool:
        // Text that does not parse as a number is stored as 0.
        Preferences::SetInt(data.Name, Strings::ParseInt(data.Value).value_or(0));
        break;
    case ValueType::Float:
        Preferences::SetFloat(data.Name, float(Strings::ParseDouble(data.Value).value_or(0)));
        break;
    case ValueType::String: Preferences::SetString(data.Name, data.Value); break;
    }
}

std::optional<std::string> DataStore::GetData(std::string_view name, ValueType type) const {
    const auto found = _data.find(std::string(name));
    if (found == _data.end()) {
        Log::Error("Trying to get an data from key '{}' but it can not be found in the datastore",
                   name);
        return std::nullopt;
    }
    if (found->second.Type != type) {
        Log::Error("Trying to get {} '{}' from datastore but the type for {} is a {}", NameOf(type),
                   name, name, NameOf(found->second.Type));
        return std::nullopt;
    }
    return found->second.Value;
}

int DataStore::GetInt(std::string_view name) const {
    const std::optional<std::string> value = GetData(name, ValueType::Int);
    // Gives -1 for text that does not parse too, so a stored -1 looks the same as a failure;
    // GetData tells them apart.
    return value ? Strings::ParseInt(*value).value_or(-1) : -1;
}

float DataStore::GetFloat(std::string_view name) const {
    const std::optional<std::string> value = GetData(name, ValueType::Float);
    return value ? float(Strings::ParseDouble(*value).value_or(-1)) : -1;
}

bool DataStore::GetBool(std::string_view name) const {
    const std::optional<std::string> value = GetData(name, ValueType::Bool);
    // Any number above zero counts as true: "1" and "2" do, "0" and "-1" do not.
    return value && Strings::ParseInt(*value).value_or(0) > 0;
}

std::optional<std::string> DataStore::GetString(std::string_view name) const {
    return GetData(name, ValueType::String);
}

void DataStore::SetInt(std::string_view key, int value) {
    Set(key, ValueType::Int, std::to_string(value));
}

void DataStore::SetBool(std::string_view key, bool value) {
    Set(key, ValueType::Bool, value ? "1" : "0");
}

void DataStore::SetString(std::string_view key, std::string_view value) {
    Set(key, ValueType::String, std::string(value));
}

void DataStore::Set(std::string_view key, ValueType type, std::string value) {
    const auto found = _data.find(std::string(key));
    if (found == _data.end()) {
        Log::Error("Datastore does not contain a record for {}, cannot set data. Make sure you add "
                   "records to the defaults list first!",
                   key);
        return;
    }
    DataStoreData& data = found->second;
    if (data.Type != type) {
        Log::Error("Trying to update record '{}' of type '{}', on a record of type {}", key,
                   NameOf(data.Type), NameOf(type));
        return;
    }
    // The record is updated first because SetPlayerPref writes what it finds in data.Value.
    data.Value = std::move(value);
    SetPlayerPref(data);
}

void DataStore::ResetData() {
    // Both stores must be empty before LoadData runs: a preference left behind would win over its
    // default, and a record left in _data would not be replaced.
    Preferences::DeleteAll();
    _data.clear();
    LoadData();
}

std::string DataStore::ResetStringToDefault(std::string_view key) {
    std::string value;
    for (const DataStoreData& declared : _defaultData)
        if (declared.Name == key)
            value = declared.Value;
    // SetString refuses a key that is undeclared or not a string and logs it; the text found above
    // is returned even then.
    SetString(key, value);
    return value;
}

} // namespace Vorlan

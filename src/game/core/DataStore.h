#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <unordered_map>

namespace Vorlan {

/// One declared value of the data store: its preferences key, its value as text and its type.
struct DataStoreData {
    enum class ValueType { Int, Float, Bool, String };

    void Describe(Fields& fields);

    std::string Name;
    std::string Value;
    ValueType Type = ValueType::Int;
};

/// Typed small values that outlive the app, written through to the preferences on every change.
/// Every key is declared in the scene with its default; an undeclared key can be neither read
/// nor written, and a mistake is logged rather than thrown.
class DataStore : public Component {
public:
    void Describe(Fields& fields) override;

    /// -1 when the key is unknown or holds another type.
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    /// False when the key is unknown or holds another type.
    bool GetBool(std::string_view name) const;
    /// None when the key is unknown or holds another type.
    std::optional<std::string> GetString(std::string_view name) const;

    void SetInt(std::string_view key, int value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);

    /// Deletes every preference of the app and loads the defaults again.
    void ResetData();
    /// Stores the declared default of `key`, or the empty text, and returns it.
    std::string ResetStringToDefault(std::string_view key);

    /// The value as text, after an error in the log when the key is unknown or of another type.
    std::optional<std::string> GetData(std::string_view name, DataStoreData::ValueType type) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void LoadData();
    static std::string LoadPlayerPref(std::string_view key, DataStoreData::ValueType type);
    static void SetPlayerPref(const DataStoreData& data);
    void Set(std::string_view key, DataStoreData::ValueType type, std::string value);

    std::vector<DataStoreData> _defaultData;
    std::unordered_map<std::string, DataStoreData> _data;
};

} // namespace Vorlan

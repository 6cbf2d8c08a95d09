#pragma once

#include "engine/base/Current.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vorlan {

/// Small values that outlive the app. A value outlives the app's death once its write returns, and
/// a crash leaves each key with its old value or its new one. A write does not wait for the disk
/// itself, which takes milliseconds that a frame cannot spare, so a crash of the whole machine may
/// take back the last few writes. A failed write logs an error and holds for this run only.
class Preferences : public Current<Preferences> {
public:
    /// A file that cannot be read is moved aside, and the log says where to.
    explicit Preferences(const std::string& path);
    ~Preferences();

    static bool HasKey(std::string_view key);
    // These return `fallback` for a missing key, or for a value of another type.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

private:
    class Store;
    std::unique_ptr<Store> _store;
};

} // namespace Vorlan

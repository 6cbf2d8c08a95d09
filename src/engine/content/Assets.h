#pragma once

#include "engine/base/Current.h"
#include "engine/base/Fields.h"

#include <memory>

namespace Vorlan {

/// A content file that does not load. The message is one line: the file, the object, the field.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One file of `content/`, as handed to the type that loads it.
struct AssetFile {
    std::string name; ///< Within its kind's folder, without the extension: "goods/Cake".
    std::string bytes;

    Json ParseJson() const { return Json::Parse(bytes); }
};

/// Where the files of one asset type live, and how one is loaded.
struct AssetKind {
    const char* folder;
    const char* extension;
    /// Puts the asset into `slot` before reading its fields, so that assets may name each other.
    void (*load)(std::shared_ptr<void>& slot, const AssetFile& file);
};

/// Loads each content file once, on first use, and keeps it for the life of the engine.
class Assets : public Current<Assets> {
public:
    /// A file is taken from the first of `directories` that has it.
    explicit Assets(std::vector<std::string> directories);
    ~Assets();

    /// Throws `ContentError`.
    template <class T> static T& Load(std::string_view name) {
        void* asset = Get().Load(T::Kind, name);
        if constexpr (requires { typename T::AssetBase; }) {
            T* derived = dynamic_cast<T*>(static_cast<typename T::AssetBase*>(asset));
            if (!derived)
                ThrowWrongType(T::Kind, name, typeid(T));
            return *derived;
        } else {
            return *static_cast<T*>(asset);
        }
    }
    template <class T> static bool Has(std::string_view name) { return Get().Has(T::Kind, name); }
    /// Tells this instance from every other of the process, even one at the same address: what
    /// it has loaded stays loaded while its serial is the same.
    uint64_t Serial() const { return _serial; }
    /// The names of all files of a kind, sorted.
    std::vector<std::string> Names(const AssetKind& kind) const;
    void* Load(const AssetKind& kind, std::string_view name);
    bool Has(const AssetKind& kind, std::string_view name) const;

    /// Reads a one-of-a-kind file such as "engine/physics.json". Throws `ContentError`.
    template <class T> static T ReadSettings(std::string_view path) {
        T settings{};
        Get().ReadFile(path, [&](const std::string& bytes) {
            ReadJson(settings, Json::Parse(bytes), Context());
        });
        return settings;
    }

    /// Strict, and with the palette's colours.
    static ReadContext Context(SceneObject* object = nullptr);

    /// Every kind declared with `VORLAN_ASSET`, which the content test loads whole.
    static std::vector<const AssetKind*>& Kinds();

private:
    struct Cache;

    static std::optional<Color> PaletteColor(std::string_view name);
    [[noreturn]] static void ThrowWrongType(const AssetKind& kind, std::string_view name,
                                            const std::type_info& expected);
    std::optional<std::string> Locate(std::string_view path) const;
    void ReadFile(std::string_view path, const std::function<void(const std::string&)>& read);

    std::vector<std::string> _directories;
    std::unique_ptr<Cache> _cache;
    uint64_t _serial;
};

/// The usual `AssetKind::load`: `Load(const AssetFile&)` if the type has it, else its fields.
template <class T> void LoadAsset(std::shared_ptr<void>& slot, const AssetFile& file) {
    const auto asset = std::make_shared<T>();
    slot = asset;
    if constexpr (requires { asset->Load(file); })
        asset->Load(file);
    else
        ReadJson(*asset, file.ParseJson(), Assets::Context());
}

/// Defines `static const AssetKind Kind;` of an asset type, in its source file.
#define VORLAN_ASSET(Type, folder, extension)                                                      \
    constinit const ::Vorlan::AssetKind Type::Kind{folder, extension, &::Vorlan::LoadAsset<Type>}; \
    [[maybe_unused]] static const bool registered##Type =                                          \
        ::Vorlan::Assets::Kinds().emplace_back(&Type::Kind)

/// A field that names an asset, such as a model or a config. It may be unset, and `T` may be only
/// declared until the field is read or followed.
template <class T> class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(T* asset) : _asset(asset) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Asset(const Asset<U>& other) : _asset(other.Get()) {}

    /// Throws `ContentError`.
    static Asset Named(std::string_view name) { return &Assets::Load<T>(name); }

    T* Get() const { return _asset; }
    operator T*() const { return _asset; }
    /// These two throw `NullReference` when the field is unset.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_asset)
            Detail::ThrowNullReference(typeid(T*));
        return _asset;
    }

    void Read(const Json& json, const ReadContext&) {
        try {
            *this = json.IsNull() ? Asset() : Named(json.AsString());
        } catch (const ContentError& error) {
            // As a field's error, so that the message names the field too.
            throw JsonError(error.what());
        }
    }

private:
    T* _asset = nullptr;
};

} // namespace Vorlan

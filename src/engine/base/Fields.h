#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"

#include <optional>

namespace Vorlan {

class SceneObject;

/// What a value needs to know about the file that it is read from.
struct ReadContext {
    /// Content rejects members that no field takes. Saved records and replies pass over them.
    bool strict = false;
    /// In a scene or a template: the object that references are relative to.
    SceneObject* object = nullptr;
    /// In content: finds a colour of the palette by its name.
    std::optional<Color> (*findColor)(std::string_view name) = nullptr;
};

/// How one type is read from JSON and written to it. Numbers, texts, enums (as names), vectors,
/// colours, dates, optionals, lists, sets and maps are covered. A type of ours has either
/// `Describe(Fields&)`, or `Read(const Json&, const ReadContext&)` and, if it is ever saved,
/// `Json Write() const`.
template <class T> struct Codec;

/// A type lists its fields once, and the list serves loading, saving and error messages:
///
///     void Door::Describe(Fields& fields) {
///         fields("speed", _speed);
///         fields.Operation("Open", this, &Door::Open);
///     }
///
/// A field that the JSON leaves out keeps its value.
class Fields {
public:
    template <class T> void operator()(std::string_view name, T& value) {
        Visit(
            name, &value,
            [](void* target, const Json& json, const ReadContext& context) {
                Codec<T>::Read(*static_cast<T*>(target), json, context);
            },
            [](const void* source) { return Codec<T>::Write(*static_cast<const T*>(source)); });
    }

    /// Names a method that content can bind a button to.
    template <class Owner, class Method>
    void Operation(std::string_view name, Owner* owner, Method method) {
        if (_operation && name == _operationName)
            *_operation = Callback<>(owner, method);
    }

    /// Throws `JsonError`, naming the field.
    template <class T> static void Read(T& target, const Json& json, const ReadContext& context) {
        Fields fields(json, context);
        target.Describe(fields);
        fields.RejectUnknownMembers();
    }

    template <class T> static Json Write(const T& source) {
        Json json = Json::Object();
        Fields fields;
        fields._output = &json;
        const_cast<T&>(source).Describe(fields);
        return json;
    }

    /// Empty when `target` lists no such operation.
    template <class T> static Callback<> FindOperation(T& target, std::string_view name) {
        Callback<> operation;
        Fields fields;
        fields._operation = &operation;
        fields._operationName = name;
        target.Describe(fields);
        return operation;
    }

private:
    using Reader = void (*)(void*, const Json&, const ReadContext&);
    using Writer = Json (*)(const void*);

    Fields() = default;
    Fields(const Json& input, const ReadContext& context);
    void Visit(std::string_view name, void* value, Reader read, Writer write);
    void RejectUnknownMembers() const;

    const Json* _input = nullptr;
    const ReadContext* _context = nullptr;
    std::vector<bool> _taken; ///< For each member of the input, whether a field read it.
    Json* _output = nullptr;
    Callback<>* _operation = nullptr;
    std::string_view _operationName;
};

template <class T> void ReadJson(T& target, const Json& json, const ReadContext& context = {}) {
    Codec<T>::Read(target, json, context);
}

/// Throws `JsonError`.
template <class T> T FromJson(const Json& json, const ReadContext& context = {}) {
    T value{};
    ReadJson(value, json, context);
    return value;
}

template <class T> Json ToJson(const T& value) { return Codec<T>::Write(value); }

/// Runs `read`, and puts `where` in front of the message of a `JsonError` that it throws.
template <class Function> void ReadingAt(std::string_view where, Function read) {
    try {
        read();
    } catch (const JsonError& error) {
        throw JsonError(std::string(where).append(": ").append(error.what()));
    }
}

namespace Detail {

void ReadPlain(bool& value, const Json& json, const ReadContext&);
void ReadPlain(int& value, const Json& json, const ReadContext&);
void ReadPlain(int64_t& value, const Json& json, const ReadContext&);
void ReadPlain(float& value, const Json& json, const ReadContext&);
void ReadPlain(double& value, const Json& json, const ReadContext&);
/// Null reads as empty. Use an optional where the difference matters.
void ReadPlain(std::string& value, const Json& json, const ReadContext&);
void ReadPlain(Json& value, const Json& json, const ReadContext&);
/// Vectors are `[x, y, z]`, `{"x": ...}`, or one number for every axis.
void ReadPlain(Vector2& value, const Json& json, const ReadContext&);
void ReadPlain(Vector3& value, const Json& json, const ReadContext&);
/// From Euler angles.
void ReadPlain(Quaternion& value, const Json& json, const ReadContext&);
/// "#rrggbb", "#rrggbbaa", `[r, g, b, a]`, or a palette name such as "cream" or "cream/0.5".
void ReadPlain(Color& value, const Json& json, const ReadContext&);
void ReadPlain(DateTime& value, const Json& json, const ReadContext&);

Json WritePlain(const Vector2& value);
Json WritePlain(const Vector3& value);
Json WritePlain(const DateTime& value);

size_t ReadEnum(const Json& json, const std::string_view* names, size_t count);
[[noreturn]] void ThrowNotWritable();

template <class T>
concept Described = requires(T value, Fields& fields) { value.Describe(fields); };
template <class T>
concept SelfReading = requires(T v, Json json) { v.Read(json, ReadContext()); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List =
    !std::same_as<T, std::string> && !Map<T> &&
    requires(T list, typename T::value_type item) { list.insert(list.end(), std::move(item)); };

} // namespace Detail

template <class T> struct Codec {
    static void Read(T& value, const Json& json, const ReadContext& context) {
        if constexpr (Detail::SelfReading<T>) {
            value.Read(json, context);
        } else if constexpr (Detail::Described<T>) {
            if (!json.IsNull())
                Fields::Read(value, json, context);
        } else if constexpr (std::is_enum_v<T>) {
            value = T(Detail::ReadEnum(json, EnumNames<T>.data(), EnumNames<T>.size()));
        } else if constexpr (Detail::Map<T>) {
            value.clear();
            if (json.IsNull())
                return;
            for (const Json::Member& member : json.Members())
                ReadingAt(member.key, [&] {
                    ReadJson(value[FromJson<typename T::key_type>(member.key)], member.value,
                             context);
                });
        } else if constexpr (Detail::List<T>) {
            value.clear();
            if (json.IsNull())
                return;
            for (const Json& item : json.Items())
                value.insert(value.end(), FromJson<typename T::value_type>(item, context));
        } else {
            Detail::ReadPlain(value, json, context);
        }
    }

    static Json Write(const T& value) {
        if constexpr (requires { value.Write(); }) {
            return value.Write();
        } else if constexpr (Detail::Described<T>) {
            return Fields::Write(value);
        } else if constexpr (std::is_enum_v<T>) {
            return NameOf(value);
        } else if constexpr (Detail::Map<T>) {
            Json object = Json::Object();
            for (const auto& [key, item] : value)
                object.Set(ToJson(key).AsString(), ToJson(item));
            return object;
        } else if constexpr (Detail::List<T>) {
            Json array = Json::Array();
            for (const typename T::value_type& item : value)
                array.Append(ToJson(item));
            return array;
        } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> ||
                             std::same_as<T, Json>) {
            return value;
        } else if constexpr (requires { Detail::WritePlain(value); }) {
            return Detail::WritePlain(value);
        } else {
            Detail::ThrowNotWritable();
        }
    }
};

template <class T> struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        if (json.IsNull())
            value.reset();
        else
            value = FromJson<T>(json, context);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

} // namespace Vorlan

#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan {

/// Text that is not JSON, or a value that is not what its reader needs.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value that is cheap to include. Objects keep the order of their members.
///
///     Json body = {{"Name", name}, {"Tags", Json::Array({"a", "b"})}};
///     int count = reply["data"]["Count"].AsInt();
class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t) : Json() {}
    template <std::integral T> Json(T value) : Json() {
        _kind = std::same_as<T, bool> ? Kind::Bool : Kind::Integer;
        _integer = static_cast<int64_t>(value);
    }
    Json(double value);
    /// Keeps the shortest digits, so that 0.1f is written as 0.1.
    Json(float value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(std::initializer_list<Member> members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();

    /// Accepts comments. Throws `JsonError` for bad syntax, bad UTF-8 or absurd nesting.
    static Json Parse(std::string_view text);
    /// Bytes that are not UTF-8 are written as U+FFFD.
    std::string Dump() const;
    std::string DumpIndented() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// Each of these throws `JsonError` for a value of another kind, or one out of range.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when this is no object or has no such member.
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// Adds or replaces a member and returns it. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// A null value becomes an array first.
    void Append(Json item);

    /// Objects are equal whatever the order of their members.
    bool operator==(const Json& other) const;

private:
    void Require(bool condition, std::string_view expected) const;

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    Member(std::string_view key, Json value) : key(key), value(std::move(value)) {}

    std::string key;
    Json value;
};

} // namespace Vorlan

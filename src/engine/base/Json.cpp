/*
 * Holds a JSON value as a kind plus one storage field for each sort of content, and converts it on
 * request. The `As` methods, `Items` and `Members` check the kind through `Require` and throw,
 * whereas looking up a key in something that is no object just finds nothing. `Set` and `Append`
 * turn a null into the container they need. Storage that a kind does not use keeps its default,
 * and equality relies on that.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace Vorlan {

// Defaulted here because `Member` is still incomplete inside the class, and the vector of members
// needs it whole.
Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Copies first, since `other` may be a member of this very value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json::Json(double value) : _kind(Kind::Real), _real(value) {}

// Goes through text: 0.1f widened directly would be 0.10000000149, but its shortest digits are
// "0.1", which parse to the double 0.1.
Json::Json(float value) : Json(double(value)) {
    char digits[32];
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, _real);
}

// Without this overload a literal would fit the `string_view` and the `string` constructor equally
// well.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : _kind(Kind::String), _text(std::move(text)) {}
Json::Json(std::initializer_list<Member> members) : _kind(Kind::Object), _members(members) {}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array._kind = Kind::Array;
    array._items = std::move(items);
    return array;
}

Json Json::Object() {
    Json object;
    object._kind = Kind::Object;
    return object;
}

// The texts in `kinds` follow the order of `Kind`, which indexes them.
void Json::Require(bool condition, std::string_view expected) const {
    // The value itself stays out of the message: it may be a secret, and messages get logged.
    static constexpr const char* kinds[] = {"null",   "a bool",   "a whole number", "a number",
                                            "a text", "an array", "an object"};
    if (!condition)
        throw JsonError(fmt::format("expected {}, found {}", expected, kinds[int(_kind)]));
}

bool Json::AsBool() const {
    Require(IsBool(), "true or false");
    return _integer != 0;
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    // The cast drops the high bits, so 4294967297 would become 1 and no longer match.
    Require(value == int(value), "a 32-bit number");
    return int(value);
}

int64_t Json::AsInt64() const {
    if (_kind == Kind::Integer)
        return _integer;
    // Accepts 3.0 but not 3.5. The limit lies below 2^63, about 9.22e18, so the cast cannot
    // overflow; NaN fails the comparison with itself.
    Require(_kind == Kind::Real && std::trunc(_real) == _real && std::abs(_real) < 9e18,
            "a whole number");
    return int64_t(_real);
}

float Json::AsFloat() const {
    const double value = AsDouble();
    Require(std::abs(value) <= std::numeric_limits<float>::max(), "a smaller number");
    return float(value);
}

double Json::AsDouble() const {
    Require(IsNumber(), "a number");
    return _kind == Kind::Integer ? double(_integer) : _real;
}

const std::string& Json::AsString() const {
    Require(IsString(), "a text");
    return _text;
}

const std::vector<Json>& Json::Items() const { return const_cast<Json*>(this)->Items(); }

std::vector<Json>& Json::Items() {
    Require(IsArray(), "an array");
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    return const_cast<Json*>(this)->Members();
}

std::vector<Json::Member>& Json::Members() {
    Require(IsObject(), "an object");
    return _members;
}

// A missing key gives a shared null, so lookups can be chained without checks. Use `Find` to tell
// a missing member from one that is null.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* value = Find(key);
    return value ? *value : null;
}

const Json* Json::Find(std::string_view key) const { return const_cast<Json*>(this)->Find(key); }

Json* Json::Find(std::string_view key) {
    const auto found = std::ranges::find(_members, key, &Member::key);
    return found == _members.end() ? nullptr : &found->value;
}

// Any kind other than null or object throws in `Members`. The reference returned lasts only until
// members are added or removed.
Json& Json::Set(std::string_view key, Json value) {
    if (IsNull())
        _kind = Kind::Object;
    if (Json* existing = Find(key))
        return *existing = std::move(value);
    return Members().emplace_back(key, std::move(value)).value;
}

void Json::Remove(std::string_view key) {
    std::erase_if(_members, [key](const Member& member) { return member.key == key; });
}

void Json::Append(Json item) {
    if (IsNull())
        _kind = Kind::Array;
    Items().push_back(std::move(item));
}

// 1 equals 1.0, but true does not equal 1. `Has` is needed because a missing key reads as null and
// would otherwise match a member that is null.
bool Json::operator==(const Json& other) const {
    if (_kind != other._kind)
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    const auto inOther = [&other](const Member& member) {
        return other.Has(member.key) && other[member.key] == member.value;
    };
    return _integer == other._integer && _real == other._real && _text == other._text &&
           _items == other._items && _members.size() == other._members.size() &&
           std::ranges::all_of(_members, inOther);
}

} // namespace Vorlan

/*
 * Turns JSON into the fields of C++ values and back, for the types that the templates in Fields.h
 * pass on to plain functions. A `Fields` object goes through a type's `Describe`, which calls
 * `Visit` for its fields; what the object was set up with decides whether a visit reads, writes or
 * does nothing. Reading ticks off members in `_taken`, so `RejectUnknownMembers` has to run after
 * `Describe`. A value that does not fit throws `JsonError`, and `Visit` puts the field's name in
 * front of its message.
 */
#include "engine/base/Fields.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace Vorlan {
namespace {

// An array must hold exactly one number per axis. An object must name every axis, since a missing
// one comes back as null and `AsFloat` throws. A lone number goes to every axis, so 2 becomes (2,
// 2, 2).
void ReadAxes(std::initializer_list<float*> axes, const Json& json) {
    if (json.IsArray() && json.Items().size() != axes.size())
        throw JsonError(fmt::format("expected {} numbers", axes.size()));
    // Three names are enough: the four channels of a colour get here only as an array.
    static constexpr const char* names[] = {"x", "y", "z"};
    size_t index = 0;
    for (float* axis : axes) {
        if (json.IsArray())
            *axis = json.Items()[index].AsFloat();
        else
            *axis = (json.IsObject() ? json[names[index]] : json).AsFloat();
        ++index;
    }
}

// The part before the slash is parsed by itself, so "cream/0.5" looks up "cream" and then gives it
// an alpha of 0.5. If either part fails, the whole text does.
std::optional<Color> ParseColor(std::string_view text, const ReadContext& context) {
    if (const size_t slash = text.find('/'); slash != text.npos) {
        const std::optional<Color> color = ParseColor(text.substr(0, slash), context);
        const std::optional<double> alpha = Strings::ParseDouble(text.substr(slash + 1));
        return color && alpha ? std::optional(color->WithAlpha(float(*alpha))) : std::nullopt;
    }
    return text.starts_with('#') || !context.findColor ? Color::FromHex(text)
                                                       : context.findColor(text);
}

} // namespace

Fields::Fields(const Json& input, const ReadContext& context)
    : _input(&input), _context(&context), _taken(input.Members().size()) {}

// With neither input nor output, as in `FindOperation`, `_taken` is empty and nothing happens. A
// key that occurs twice is read twice, and the last one stays.
void Fields::Visit(std::string_view name, void* value, Reader read, Writer write) {
    if (_output)
        _output->Set(name, write(value));
    for (size_t i = 0; i < _taken.size(); ++i) {
        const Json::Member& member = _input->Members()[i];
        if (member.key == name) {
            _taken[i] = true;
            ReadingAt(name, [&] { read(value, member.value, *_context); });
        }
    }
}

void Fields::RejectUnknownMembers() const {
    for (size_t i = 0; i < _taken.size() && _context->strict; ++i)
        if (!_taken[i])
            throw JsonError(fmt::format("unknown field '{}'", _input->Members()[i].key));
}

namespace Detail {

void ReadPlain(bool& value, const Json& json, const ReadContext&) { value = json.AsBool(); }
void ReadPlain(int& value, const Json& json, const ReadContext&) { value = json.AsInt(); }
void ReadPlain(int64_t& value, const Json& json, const ReadContext&) { value = json.AsInt64(); }
void ReadPlain(float& value, const Json& json, const ReadContext&) { value = json.AsFloat(); }
void ReadPlain(double& value, const Json& json, const ReadContext&) { value = json.AsDouble(); }
void ReadPlain(Json& value, const Json& json, const ReadContext&) { value = json; }

void ReadPlain(std::string& value, const Json& json, const ReadContext&) {
    value = json.IsNull() ? std::string() : json.AsString();
}

void ReadPlain(Vector2& value, const Json& json, const ReadContext&) {
    ReadAxes({&value.x, &value.y}, json);
}

void ReadPlain(Vector3& value, const Json& json, const ReadContext&) {
    ReadAxes({&value.x, &value.y, &value.z}, json);
}

void ReadPlain(Quaternion& value, const Json& json, const ReadContext&) {
    value = Quaternion::Euler(FromJson<Vector3>(json));
}

void ReadPlain(Color& value, const Json& json, const ReadContext& context) {
    if (json.IsArray())
        return ReadAxes({&value.r, &value.g, &value.b, &value.a}, json);
    const std::optional<Color> color = ParseColor(json.AsString(), context);
    if (!color)
        throw JsonError(fmt::format("unknown colour '{}'", json.AsString()));
    value = *color;
}

void ReadPlain(DateTime& value, const Json& json, const ReadContext&) {
    const std::optional<DateTime> time = DateTime::Parse(json.AsString());
    if (!time)
        throw JsonError("expected an ISO 8601 date");
    value = *time;
}

Json WritePlain(const Vector2& value) { return {{"x", value.x}, {"y", value.y}}; }
Json WritePlain(const Vector3& value) { return {{"x", value.x}, {"y", value.y}, {"z", value.z}}; }
Json WritePlain(const DateTime& value) { return value.ToString(); }

// The index returned is the enum's value. A number works as well as a name: 2, or 2.0, picks the
// value 2, but only if that value has a name.
size_t ReadEnum(const Json& json, const std::string_view* names, size_t count) {
    std::vector<std::string> known;
    for (size_t i = 0; i < count; ++i)
        if (!names[i].empty() && (json.IsString() ? json.AsString() == names[i] : json == Json(i)))
            return i;
    for (size_t i = 0; i < count; ++i)
        if (!names[i].empty())
            known.emplace_back(names[i]);
    throw JsonError("expected one of " + Strings::Join(known, ", "));
}

void ThrowNotWritable() { throw std::logic_error("This kind of field is read, but never saved"); }

} // namespace Detail
} // namespace Vorlan

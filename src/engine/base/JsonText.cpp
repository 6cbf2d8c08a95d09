// The one file that includes the JSON library, which is slow to compile.

#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

namespace Vorlan {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json_sax<LibraryJson> {
public:
    // Stays null until the outermost value is complete.
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    // Above `INT64_MAX` the number becomes a real, which may round it: 9223372036854775809 turns
    // into 9223372036854775808.
    bool number_unsigned(uint64_t value) override {
        return value <= INT64_MAX ? Add(value) : Add(double(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The null holds the place until `Add` fills it with the value that the parser reports next. A
    // repeated key gets a member of its own.
    bool key(std::string& name) override {
        _open.back().Members().emplace_back(name, nullptr);
        return true;
    }

    bool parse_error(size_t, const std::string&, const LibraryJson::exception& error) override {
        // Drop the library's prefix, and its quote of the input, which may hold a secret.
        std::string message = error.what();
        message.erase(0, message.find("] ") + 2);
        throw JsonError(message.substr(0, message.find("; last read")));
    }

private:
    static constexpr size_t MaxDepth = 100;

    // A finished value goes to the innermost open container: to the end of an array, or into the
    // member that `key` added last. With nothing open it is the result.
    bool Add(Json value) {
        if (_open.empty())
            result = std::move(value);
        else if (_open.back().IsArray())
            _open.back().Append(std::move(value));
        else
            _open.back().Members().back().value = std::move(value);
        return true;
    }

    // An open container waits on the stack and joins its parent only in `Close`. The hundredth
    // level still fits, and the next one throws.
    bool Open(Json container) {
        if (_open.size() >= MaxDepth)
            throw JsonError("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    // The container must leave the stack before `Add`, which then finds its parent at the back.
    // For {"a": [1]}, closing the array puts it into member "a", and closing the object makes it
    // the result.
    bool Close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> _open;
};

// Recurses once per level of nesting. Where an object repeats a key, the last value wins, in the
// place of the first.
LibraryJson ToLibrary(const Json& json) {
    switch (json.GetKind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsInt64();
    case Json::Kind::Real: return json.AsDouble();
    case Json::Kind::String: return json.AsString();
    case Json::Kind::Array: {
        LibraryJson array = LibraryJson::array();
        for (const Json& item : json.Items())
            array.push_back(ToLibrary(item));
        return array;
    }
    case Json::Kind::Object: {
        LibraryJson object = LibraryJson::object();
        for (const auto& [key, value] : json.Members())
            object[key] = ToLibrary(value);
        return object;
    }
    }
    return nullptr;
}

// An indent of -1 puts everything on one line. The `false` leaves characters outside ASCII
// unescaped, and `replace` keeps bad UTF-8 from throwing.
std::string Write(const Json& json, int indent) {
    return ToLibrary(json).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The returned bool needs no check, since `parse_error` throws for bad input instead of
    // returning.
    LibraryJson::sax_parse(text, &builder, LibraryJson::input_format_t::json, /*strict=*/true,
                           /*ignore_comments=*/true);
    return std::move(builder.result);
}

std::string Json::Dump() const { return Write(*this, -1); }
std::string Json::DumpIndented() const { return Write(*this, 2); }

} // namespace Vorlan

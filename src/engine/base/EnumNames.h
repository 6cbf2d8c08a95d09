#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

/// The names of a scoped enum's values, read from the compiler, so that no list repeats them.
/// Covers the values 0 to 39.
namespace Vorlan {
namespace Detail {

template <auto Value> constexpr std::string_view EnumeratorName() {
    // The signature ends in "Value = Scope::Name" for an enumerator, and holds a cast otherwise.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class E, int... Values> constexpr auto ListNames(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

} // namespace Detail

/// Indexed by value; empty where the enum has no such value.
template <class E>
inline constexpr auto EnumNames = Detail::ListNames<E>(std::make_integer_sequence<int, 40>());

/// Empty for a value that has no name.
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view NameOf(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>.size() ? EnumNames<E>[index] : std::string_view();
}

template <class E> constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < EnumNames<E>.size() && !name.empty(); ++i)
        if (EnumNames<E>[i] == name)
            return static_cast<E>(i);
    return std::nullopt;
}

} // namespace Vorlan

/*
 * Fills the Text on the same object with a translated term and its arguments. The setters and
 * OnEnable end in Refresh, which overwrites whatever the Text held.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(LocalizedText);

void LocalizedText::Describe(Fields& fields) {
    fields("term", _term);
    fields("arguments", _arguments);
}

void LocalizedText::SetTerm(std::string term) {
    _term.name = std::move(term);
    Refresh();
}

void LocalizedText::SetArguments(std::vector<std::string> arguments) {
    _arguments = std::move(arguments);
    Refresh();
}

void LocalizedText::Refresh() {
    // An empty term leaves the Text as it is.
    if (!Localization::Exists() || _term.Empty())
        return;
    if (const Ref<Text> text = Get<Text>())
        text->SetText(FormatTerm(Localization::Translate(_term.name), _arguments));
}

void LocalizedText::OnEnable() {
    // The flag keeps repeated enabling from subscribing twice.
    if (!_subscribed && Localization::Exists()) {
        Localization::Get().OnLanguageChanged.Subscribe(this, &LocalizedText::OnLanguageChanged);
        _subscribed = true;
    }
    Refresh();
}

// Replaces {0}, {1} and so on in a single pass, so braces inside an argument are not expanded.
// Placeholders without a matching argument stay visible: "{0} of {2}" with the one argument "3"
// gives "3 of {2}".
std::string FormatTerm(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close != std::string_view::npos && close > i + 1) {
            const std::string_view digits = pattern.substr(i + 1, close - i - 1);
            if (std::all_of(digits.begin(), digits.end(),
                            [](char c) { return c >= '0' && c <= '9'; }) &&
                digits.size() < 4) {
                const size_t index = size_t(std::stoi(std::string(digits)));
                if (index < arguments.size()) {
                    out += arguments[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace Vorlan

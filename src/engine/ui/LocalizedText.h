#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Localization.h"

namespace Vorlan {

/// Keeps the `Text` on its object showing a term in the current language. Arguments fill the
/// translation's "{0}", "{1}"... in order, so "Level {0}" can read "Stufe 7".
class LocalizedText : public Component {
public:
    void Describe(Fields& fields) override;

    const Term& GetTerm() const { return _term; }
    void SetTerm(std::string term);
    void SetArguments(std::vector<std::string> arguments);
    /// Translates again into the text.
    void Refresh();

protected:
    void OnEnable() override;

private:
    void OnLanguageChanged() { Refresh(); }

    Term _term;
    std::vector<std::string> _arguments;
    bool _subscribed = false;
};

/// Puts arguments into "{0}", "{1}"... of a translated pattern. A number with no argument stays.
std::string FormatTerm(std::string_view pattern, const std::vector<std::string>& arguments);

} // namespace Vorlan

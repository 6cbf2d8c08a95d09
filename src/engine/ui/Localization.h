#pragma once

#include "engine/base/Current.h"
#include "engine/base/Event.h"
#include "engine/base/Fields.h"

#include <map>
#include <memory>
#include <optional>

namespace Vorlan {

/// One language that the game speaks: its name, which is also the term of its label, and its code
/// ("en", "fr-FR"), which the term files use.
struct Language {
    std::string name;
    std::string code;

    void Describe(Fields& fields);
};

/// The player-facing texts of the game. Every file `content/terms/<topic>.json` holds terms as
/// `{"term": {"en": "...", "de": "..."}}`, and all of them merge into one table; a term in two
/// files is an error. `content/engine/languages.json` lists the languages in the order the
/// language picker shows them. A term that lacks the current language reads in the language
/// without its region ("fr" for "fr-FR"), or else in English, and an
/// unknown term reads as itself (logged once), so a missing text is visible rather than blank.
/// The UI system owns the one instance. The table loads on first use.
class Localization : public Current<Localization> {
public:
    Localization();
    ~Localization();

    /// The text of `term` in the current language.
    static std::string Translate(std::string_view term);
    /// The text of `term` in a given language, falling back to English.
    static std::string Translate(std::string_view term, std::string_view languageCode);
    static bool Has(std::string_view term);

    /// Switches language and raises `OnLanguageChanged`. An unknown code is logged and ignored.
    static void SetLanguage(std::string_view code);
    /// The code of the current language; "en" at first.
    static const std::string& CurrentLanguage();
    /// The name of the current language.
    static std::string CurrentLanguageName();
    static const std::vector<Language>& Languages();
    static std::optional<std::string> CodeOf(std::string_view languageName);

    /// Raised after the language changes, so that texts can translate themselves again.
    Event<> OnLanguageChanged;

    /// Adds a table of the terms file's form under a topic name, for code and tests. The content
    /// folder is then not read.
    void AddTerms(std::string_view topic, const Json& table);
    void SetLanguages(std::vector<Language> languages);

private:
    struct Table;

    Table& Terms() const;
    void LoadFromContent() const;

    std::unique_ptr<Table> _table;
    std::string _current = "en";
};

/// A field that names a term. In content an unknown term fails the load, with the field named.
struct Term {
    std::string name;

    bool Empty() const { return name.empty(); }
    std::string Translate() const { return Localization::Translate(name); }

    void Read(const Json& json, const ReadContext& context);
    Json Write() const { return name; }
    bool operator==(const Term&) const = default;
};

} // namespace Vorlan

/*
 * Merges the term files into one table and looks texts up by term and language code. Lookups go
 * through Terms, which reads the content on first use unless AddTerms has filled the table before.
 * Malformed files and duplicate terms throw, whereas a term missing at run time is logged and
 * shown as itself. SetLanguage stores the new code before it raises its event, so listeners that
 * translate again get the new language.
 */
#include "engine/ui/Localization.h"

#include "engine/base/Log.h"
#include "engine/content/Assets.h"

#include <set>

namespace Vorlan {

namespace {

/// One file of `content/terms/`, checked when it loads.
struct TermsFile {
    static const AssetKind Kind;

    std::map<std::string, std::map<std::string, std::string>> terms;

    void Load(const AssetFile& file) {
        const Json json = file.ParseJson();
        // Each level is checked before it is read, so an error can name the file, the term and the
        // language.
        if (!json.IsObject())
            throw ContentError("terms/" + file.name + ".json: the file must be an object of terms");
        for (const Json::Member& member : json.Members()) {
            if (!member.value.IsObject())
                throw ContentError("terms/" + file.name + ".json: term \"" + member.key +
                                   "\" must map language codes to texts");
            for (const Json::Member& text : member.value.Members()) {
                if (!text.value.IsString())
                    throw ContentError("terms/" + file.name + ".json: term \"" + member.key +
                                       "\", language \"" + text.key + "\" must be a text");
                terms[member.key][text.key] = text.value.AsString();
            }
        }
    }
};

VORLAN_ASSET(TermsFile, "terms", ".json");

struct LanguageList {
    std::vector<Language> languages;

    void Describe(Fields& fields) { fields("languages", languages); }
};

} // namespace

struct Localization::Table {
    bool loaded = false;
    // The transparent comparison lets a string view be looked up without building a string. The
    // inner maps lack it, which is why language codes are converted first.
    std::map<std::string, std::map<std::string, std::string>, std::less<>> terms;
    // The file each term came from, kept so that a duplicate error can name both files.
    std::map<std::string, std::string, std::less<>> topicOf;
    std::vector<Language> languages;
    // Unknown terms already logged, so that a label translated again and again does not flood the
    // log.
    std::set<std::string, std::less<>> reportedMissing;

    void Merge(std::string_view topic,
               const std::map<std::string, std::map<std::string, std::string>>& table) {
        for (const auto& [term, texts] : table) {
            if (const auto known = topicOf.find(term); known != topicOf.end())
                throw ContentError(fmt::format("terms/{}.json: term \"{}\" is also in {}.json",
                                               topic, term, known->second));
            topicOf.emplace(term, std::string(topic));
            terms.emplace(term, texts);
        }
    }
};

void Language::Describe(Fields& fields) {
    fields("name", name);
    fields("code", code);
}

Localization::Localization() : _table(std::make_unique<Table>()) {}
// Defaulted here rather than in the header, because the unique pointer needs the complete Table to
// delete it.
Localization::~Localization() = default;

Localization::Table& Localization::Terms() const {
    if (!_table->loaded)
        LoadFromContent();
    return *_table;
}

void Localization::LoadFromContent() const {
    // Set first, so content is read at most once. Assets must therefore exist before the first
    // lookup, or the table stays empty until AddTerms fills it.
    _table->loaded = true;
    if (!Assets::Exists())
        return;
    Assets& assets = Assets::Get();
    for (const std::string& name : assets.Names(TermsFile::Kind))
        _table->Merge(name, Assets::Load<TermsFile>(name).terms);
    // A list given earlier through SetLanguages takes precedence over the one in content.
    if (_table->languages.empty())
        _table->languages = Assets::ReadSettings<LanguageList>("engine/languages.json").languages;
}

void Localization::AddTerms(std::string_view topic, const Json& table) {
    // Keeps a later lookup from reading the content folder, its language list included, so
    // Languages stays empty until SetLanguages is called. After a load, the new terms join the
    // content's and a clash throws.
    _table->loaded = true;
    std::map<std::string, std::map<std::string, std::string>> terms;
    for (const Json::Member& member : table.Members())
        for (const Json::Member& text : member.value.Members())
            terms[member.key][text.key] = text.value.AsString();
    _table->Merge(topic, terms);
}

void Localization::SetLanguages(std::vector<Language> languages) {
    _table->languages = std::move(languages);
}

std::string Localization::Translate(std::string_view term) {
    return Translate(term, Get()._current);
}

std::string Localization::Translate(std::string_view term, std::string_view code) {
    Table& table = Get().Terms();
    const auto found = table.terms.find(term);
    if (found == table.terms.end()) {
        // The insertion succeeds only the first time, which limits the log to one line per term.
        if (table.reportedMissing.emplace(term).second)
            Log::Error("No term \"{}\"", term);
        return std::string(term);
    }
    const std::map<std::string, std::string>& texts = found->second;
    if (const auto text = texts.find(std::string(code)); text != texts.end())
        return text->second;
    // "fr-FR" reads a plain "fr" before falling back to English.
    if (const size_t dash = code.find('-'); dash != std::string_view::npos)
        if (const auto text = texts.find(std::string(code.substr(0, dash))); text != texts.end())
            return text->second;
    if (const auto english = texts.find("en"); english != texts.end())
        return english->second;
    return std::string(term);
}

bool Localization::Has(std::string_view term) { return Get().Terms().terms.contains(term); }

void Localization::SetLanguage(std::string_view code) {
    Localization& self = Get();
    const std::vector<Language>& languages = self.Terms().languages;
    const bool known = std::any_of(languages.begin(), languages.end(),
                                   [&](const Language& language) { return language.code == code; });
    // With an empty language list there is nothing to check against, so any code is accepted.
    if (!known && !languages.empty()) {
        Log::Error("No language \"{}\"", code);
        return;
    }
    // Choosing the current language again raises no event, which spares the listeners a needless
    // refresh.
    if (self._current == code)
        return;
    self._current = std::string(code);
    self.OnLanguageChanged.Raise();
}

const std::string& Localization::CurrentLanguage() { return Get()._current; }

std::string Localization::CurrentLanguageName() {
    for (const Language& language : Languages())
        if (language.code == Get()._current)
            return language.name;
    // A code that the list lacks stands in for its own name.
    return Get()._current;
}

// The reference points into the table, so SetLanguages changes what a caller holding it sees.
const std::vector<Language>& Localization::Languages() { return Get().Terms().languages; }

std::optional<std::string> Localization::CodeOf(std::string_view name) {
    for (const Language& language : Languages())
        if (language.name == name)
            return language.code;
    return std::nullopt;
}

void Term::Read(const Json& json, const ReadContext&) {
    name = json.IsNull() ? std::string() : json.AsString();
    // Null and empty names pass as no term. Without a Localization instance the name goes
    // unchecked; with one, this check may itself trigger loading the table.
    if (!name.empty() && Localization::Exists() && !Localization::Has(name))
        throw JsonError(fmt::format("unknown term \"{}\"", name));
}

} // namespace Vorlan

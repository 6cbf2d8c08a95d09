/*
 * Checks how terms become text: the choice of language and its fallbacks, the filling of numbered
 * places, and the errors for bad content. The fixture writes a small term file before each of its
 * tests, and the tests then switch the language through Localization's static calls. LocalizedText
 * links the two sides, since it puts the translated term into the Text on the same object whenever
 * the language or the term changes.
 */
#include "engine/content/Assets.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"

namespace Vorlan::Testing {
namespace {

class LocalizationTest : public UIFixture {
protected:
    void SetUp() override {
        WriteContent("terms/test-bakery.json", R"({
            // Comments are allowed.
            "test-bake": {"en": "Bake", "de": "Backen", "fr": "Cuire"},
            "test-level": {"en": "Level {0} of {1}", "de": "Stufe {0} von {1}"},
            "test-english-only": {"en": "Only English"}
        })");
    }
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageAndFallsBack) {
    struct Case {
        const char* language;
        const char* term;
        const char* text;
    };
    // A lookup tries the language, then the language without its region, then English, and at last
    // gives back the term itself.
    const Case cases[] = {
        {"en", "test-bake", "Bake"},
        {"de", "test-bake", "Backen"},
        {"fr-FR", "test-bake", "Cuire"}, // The region-less text.
        {"ko", "test-bake", "Bake"},     // No Korean: English.
        {"de", "test-english-only", "Only English"},
        {"de", "no-such-term", "no-such-term"},
        {"ru", "Russian", "Русский"}, // The game's own terms merge in.
    };
    for (const Case& c : cases) {
        Localization::SetLanguage(c.language);
        // The code is kept exactly as set, so "fr-FR" stays "fr-FR" and the fallback to "fr"
        // happens per lookup.
        EXPECT_EQ(Localization::CurrentLanguage(), c.language);
        EXPECT_EQ(Localization::Translate(c.term), c.text) << c.language << " " << c.term;
    }
    // Translate answers an unknown term with its own name, so Has is the way to tell the two
    // apart.
    EXPECT_FALSE(Localization::Has("no-such-term"));
    EXPECT_EQ(Localization::CodeOf("Japanese"), "ja");
    EXPECT_EQ(Localization::Languages().front().code, "en");
}

TEST_F(LocalizationTest, AnUnknownLanguageIsRefused) {
    Log::Capture log;
    // Starting from German shows that a refused code leaves the previous language in place and
    // does not reset it to English.
    Localization::SetLanguage("de");
    Localization::SetLanguage("xx");
    EXPECT_EQ(Localization::CurrentLanguage(), "de");
    EXPECT_TRUE(log.Contains("xx"));
}

TEST_F(LocalizationTest, LocalizedTextFollowsTheLanguage) {
    LoadCanvas(R"([{"name": "Label", "Text": {},
                    "LocalizedText": {"term": "test-level", "arguments": ["3", "9"]}}])");
    Text& text = *Object("Label").Get<Text>();
    EXPECT_EQ(text.GetText(), "Level 3 of 9");
    int changes = 0;
    Localization::Get().OnLanguageChanged.Subscribe(canvas, [&] { ++changes; });
    Localization::SetLanguage("de");
    // No frame runs between the switch and this check, so the label has to be updated within
    // SetLanguage itself.
    EXPECT_EQ(text.GetText(), "Stufe 3 von 9");
    Localization::SetLanguage("de");
    // Setting the language that is already current raises no second event.
    EXPECT_EQ(changes, 1);
    // The new term has no numbered places, so the arguments "3" and "9" are simply left unused.
    Object("Label").Get<LocalizedText>()->SetTerm("test-bake");
    EXPECT_EQ(text.GetText(), "Backen");
}

TEST_F(LocalizationTest, AnUnknownTermInContentFailsTheLoadNamingTheField) {
    Log::Capture log;
    WriteContent("scenes/BadTerm.json", R"({"objects": [{"name": "Canvas", "Canvas": {},
        "children": [{"name": "Title", "Text": {}, "LocalizedText": {"term": "test-typo"}}]}]})");
    EXPECT_FALSE(LoadScene("BadTerm"));
    const std::vector<std::string> errors = log.Errors();
    // Asserted because the loop below reads errors[0]. The count also requires a single report for
    // the one bad field.
    ASSERT_EQ(errors.size(), 1u);
    for (const char* part : {"scenes/BadTerm.json", "Title", "term", "test-typo"})
        EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
}

TEST_F(LocalizationTest, ATermInTwoFilesIsAnError) {
    // SetUp has already defined "test-bake" in another file. The clash shows up when a term is
    // looked up, not when the file is written.
    WriteContent("terms/test-again.json", R"({"test-bake": {"en": "Again"}})");
    EXPECT_THROW(Localization::Translate("test-bake"), ContentError);
}

TEST(FormatTermTest, FillsNumberedPlaces) {
    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* text;
    };
    // Places count from zero, may repeat and may come in any order. One without an argument, or
    // braces that hold no number, stay in the text as written.
    const Case cases[] = {
        {"Level {0}", {"7"}, "Level 7"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        {"Missing {1}", {"x"}, "Missing {1}"},
        {"Not a place {a} {", {"x"}, "Not a place {a} {"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTerm(c.pattern, c.arguments), c.text);
}

} // namespace
} // namespace Vorlan::Testing

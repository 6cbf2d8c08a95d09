/*
 * Reads the language list and every terms file from the content directory and compares each
 * translation with its English text. It needs no running engine.
 */
#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace Vorlan {
namespace {

// A set ignores order and repetition, so a translation may turn "{0} of {1}" into "{1}: {0}" and
// still match.
std::set<std::string> Placeholders(const std::string& text) {
    // Matches only digits between braces: "{12}" counts, "{name}" does not. Static, so the pattern
    // is compiled once.
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder);
         match != std::sregex_iterator(); ++match)
        found.insert(match->str());
    return found;
}

// Every term reads in every language the game offers, with the placeholders of its English
// text, so that no player sees a text fall back to English or lose its number.
TEST(Terms, EveryTermIsTranslatedIntoEveryLanguageWithItsPlaceholders) {
    const std::string content = Files::ContentDirectory();
    const Json languages =
        Json::Parse(Files::Read(content + "/engine/languages.json").value())["languages"];
    ASSERT_EQ(languages.Items().size(), 12u);
    // Faults are collected rather than asserted one by one, so a single run names them all.
    std::vector<std::string> faults;
    for (const std::string& file : Files::List(content + "/terms")) {
        const Json terms = Json::Parse(Files::Read(content + "/terms/" + file).value());
        for (const Json::Member& term : terms.Members()) {
            const Json* english = term.value.Find("en");
            if (!english) {
                // Without the English text there is nothing to compare with, so the other
                // languages of this term are skipped.
                faults.push_back(file + ": " + term.key + ": no English");
                continue;
            }
            for (const Json& language : languages.Items()) {
                const std::string& code = language["code"].AsString();
                const Json* text = term.value.Find(code);
                // A text that is present but empty counts as missing.
                if (!text || text->AsString().empty())
                    faults.push_back(file + ": " + term.key + ": no " + code);
                else if (Placeholders(text->AsString()) != Placeholders(english->AsString()))
                    faults.push_back(file + ": " + term.key + ": " + code +
                                     " has other placeholders than English");
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace Vorlan

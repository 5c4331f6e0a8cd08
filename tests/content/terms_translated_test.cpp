/*
 * Checks a JSON table of translated terms against the languages in LanguageNames::all and against
 * the text labels of the scenes. One test gathers the terms bound to labels by opening every
 * registered scene under both store profiles, and another walks the whole table, so terms no scene
 * binds are covered too; both rely on the same missing-language check. The last test opens three
 * scenes per language, except Arabic, and compares the text on the labels with the table. Each
 * visit builds its own ContentHost, calls arriveAt before open, and runs three frames before
 * labels are read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/ContentFixture.h"
#include "engine/ui/Text.h"
#include "platform/localization/LanguageNames.h"
#include "platform/settings/Settings.h"

namespace lv {
namespace {

using Json = nlohmann::json;
using test::ContentHost;
using test::StoreProfile;

std::filesystem::path termsFile() {
    return Settings::shippedDefaults().parent_path() / "localization" / "terms.json";
}

Json readTerms() {
    std::ifstream in(termsFile());
    EXPECT_TRUE(in.good()) << termsFile();
    // With exceptions off, malformed JSON gives a discarded value instead of a throw. Its
    // is_object() is false, which is why each test asserts that before using the table.
    return Json::parse(in, nullptr, false);
}

// The languages a term lacks: absent, not a text, or empty.
std::vector<std::string> missingLanguages(const Json& terms, const std::string& term) {
    std::vector<std::string> missing;
    const auto entry = terms.find(term);
    for (std::string_view language : LanguageNames::all) {
        // The end test has to come first, as an end iterator must not be dereferenced. An unknown
        // term is reported as lacking every language.
        if (entry == terms.end() || !entry->is_object()) {
            missing.emplace_back(language);
            continue;
        }
        const auto text = entry->find(std::string(language));
        if (text == entry->end() || !text->is_string() || text->get<std::string>().empty()) {
            missing.emplace_back(language);
        }
    }
    return missing;
}

// Term -> where it is used ("scene: path").
std::map<std::string, std::set<std::string>> termsInScenes() {
    std::map<std::string, std::set<std::string>> used;
    for (const std::string& scene : test::registeredScenes()) {
        for (StoreProfile profile : {StoreProfile::Fresh, StoreProfile::Seasoned}) {
            ContentHost game("English");
            game.arriveAt(scene, profile);
            if (!game.host->open(scene)) {
                // ASSERT_TRUE can't be used in a function that returns a value, so the failure is
                // recorded and the walk goes on to the next profile or scene.
                ADD_FAILURE() << "scene " << scene << " does not open";
                continue;
            }
            game.frames(3);
            for (Text* t : test::allComponents<Text>(game.engine())) {
                if (!t->term.empty())
                    used[t->term].insert(scene + ": " + test::pathOf(t->gameObject()));
            }
        }
    }
    return used;
}

TEST(TermsOfTheScenes, EveryTermBoundLabelHasATranslationInAllNineLanguages) {
    const Json terms = readTerms();
    ASSERT_TRUE(terms.is_object()) << termsFile() << " does not read as an object of terms";
    const auto used = termsInScenes();
    ASSERT_FALSE(used.empty()) << "no term-bound label found in any scene";
    for (const auto& [term, places] : used) {
        const std::vector<std::string> missing = missingLanguages(terms, term);
        EXPECT_TRUE(missing.empty())
            << "term \"" << term << "\" (" << *places.begin() << ", " << places.size()
            << " labels) has no text in:" << test::joinLines(missing);
    }
}

// A term the language source has only partly would show English in the middle of another
// language, wherever a screen binds it later.
TEST(TermsOfTheScenes, EveryTermOfTheLanguageSourceIsComplete) {
    const Json terms = readTerms();
    ASSERT_TRUE(terms.is_object());
    for (const auto& [term, texts] : terms.items()) {
        const std::vector<std::string> missing = missingLanguages(terms, term);
        EXPECT_TRUE(missing.empty())
            << "term \"" << term << "\" has no text in:" << test::joinLines(missing);
        // Catches extra languages, which missingLanguages never looks for: all nine plus a tenth
        // gives size 10 and fails only here. Eight plus a stranger gives 9 and passes here, but
        // fails the check above.
        EXPECT_EQ(texts.size(), LanguageNames::count)
            << "term \"" << term << "\" names a language outside the nine";
    }
}

// A label bound to a term shows that term's words in the chosen language once it is on screen.
TEST(TermsOfTheScenes, TermBoundLabelsShowTheChosenLanguage) {
    const Json terms = readTerms();
    ASSERT_TRUE(terms.is_object());
    for (const std::string& scene :
         {std::string("MainMenu"), std::string("LevelSelect"), std::string("CarSelection")}) {
        for (std::string_view language : LanguageNames::all) {
            if (language == LanguageNames::Arabic)
                continue;  // shaped: compared by the shaper's own tests
            SCOPED_TRACE(scene + " in " + std::string(language));
            // Braces are needed: with parentheses this line would declare a function named game.
            ContentHost game{std::string(language)};
            game.arriveAt(scene, StoreProfile::Fresh);
            ASSERT_TRUE(game.host->open(scene));
            game.frames(3);
            int checked = 0;
            for (Text* t : test::allComponents<Text>(game.engine())) {
                if (t->term.empty() || !t->gameObject().activeInHierarchy()) continue;
                const auto entry = terms.find(t->term);
                // Gaps in the table are left to the tests above. The contains check also guards
                // the lookup below, since operator[] on a const object requires the key to exist.
                if (entry == terms.end() || !entry->contains(std::string(language))) continue;
                EXPECT_EQ(t->text, (*entry)[std::string(language)].get<std::string>())
                    << test::pathOf(t->gameObject());
                ++checked;
            }
            // If every label were skipped, the loop would compare nothing and still pass.
            EXPECT_GT(checked, 0);
        }
    }
}

}  // namespace
}  // namespace lv

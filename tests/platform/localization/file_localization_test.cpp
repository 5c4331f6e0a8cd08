/*
 * Checks how the game picks, stores and applies its language, and how terms become text. A stored
 * choice from the language file comes first; without a usable one, the locale string passed to the
 * constructor decides, with English for locales it has no language for. Changing the language
 * stores it, raises the revision and calls the listeners, through which a TermBinding refreshes
 * its label. Tests of persistence build a new FileLocalization on the same directory to stand for
 * the next run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/localization/FileLocalization.h"
#include "platform/localization/LanguageNames.h"
#include "platform/localization/SystemLocale.h"
#include "platform/localization/TermBinding.h"

namespace lv {
namespace {

const std::filesystem::path shippedTerms =
    std::filesystem::path(LOAMVALE_SOURCE_DIR) / "data/localization/terms.json";

// Gives each test a directory of its own, named after the process and the test, so that suites
// running side by side do not share a stored language. SetUp removes leftovers but does not create
// the directory, so a test that writes nothing beforehand also covers a first run with no folder.
class FileLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = std::filesystem::path(::testing::TempDir()) /
                     ("file_localization_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // Creates the parent first, since SetUp leaves it missing. The stream is a temporary and
    // closes at the end of its statement, so the content can be read as soon as this returns.
    void write(const std::filesystem::path& path, const std::string& content) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    std::filesystem::path directory_;
};

TEST_F(FileLocalizationTest, LanguageIsRememberedAcrossRuns) {
    {
        FileLocalization first(directory_, shippedTerms, "fr_FR.UTF-8");
        EXPECT_EQ(first.currentLanguage(), "French");
    }
    for (std::string_view language : {"japanese", "Arabic", "English"}) {
        // The temporary is gone at the end of the statement, so the next line sees just what was
        // stored. Neither locale used here leads to a language in the list, so a match cannot come
        // from the locale.
        FileLocalization(directory_, shippedTerms, "fr_FR.UTF-8").setCurrentLanguage(language);
        EXPECT_EQ(FileLocalization(directory_, shippedTerms, "ru_RU.UTF-8").currentLanguage(),
                  language);
    }
}

// Within a run a name outside the nine is taken as given; stored, it is no choice the game could
// have made, so the next run starts from the system's language as a first run does, and the
// file is rewritten with it.
TEST_F(FileLocalizationTest, AStoredNameOutsideTheNineIsTreatedAsNoChoice) {
    // "Japanese" and "english" differ from the known names "japanese" and "English" in case alone,
    // so the comparison must be exact.
    for (std::string_view language : {"Japanese", "Klingon", "", "english"}) {
        SCOPED_TRACE(std::string(language));
        {
            FileLocalization run(directory_, shippedTerms, "fr_FR.UTF-8");
            run.setCurrentLanguage(language);
            EXPECT_EQ(run.currentLanguage(), language);
        }
        EXPECT_EQ(FileLocalization(directory_, shippedTerms, "ru_RU.UTF-8").currentLanguage(),
                  "Russian");
        // The locale now says French, yet Russian is expected: the run before must have replaced
        // the bad name in the file.
        EXPECT_EQ(FileLocalization(directory_, shippedTerms, "fr_FR.UTF-8").currentLanguage(),
                  "Russian");
    }
}

TEST_F(FileLocalizationTest, ChoosingTheLocaleLanguageStillOutlivesALocaleChange) {
    {
        FileLocalization first(directory_, shippedTerms, "es_ES.UTF-8");
        // Spanish is already current through the locale, but the explicit choice has to last too.
        // If it were lost, de_DE would give English in the next run.
        first.setCurrentLanguage("Spanish");
    }
    EXPECT_EQ(FileLocalization(directory_, shippedTerms, "de_DE").currentLanguage(), "Spanish");
}

TEST_F(FileLocalizationTest, IncompleteLanguageFileFallsBackToTheLocale) {
    write(directory_ / FileLocalization::fileName, "Fren");  // a write that never finished
    EXPECT_EQ(FileLocalization(directory_, shippedTerms, "pt_BR.UTF-8").currentLanguage(),
              "Portuguese");
}

TEST(SystemLocale, FirstRunLanguageFollowsTheLocale) {
    // The part before the region and encoding decides, in either case: es_MX gives Spanish and
    // FR_fr gives French. It must match as a whole, so "french" is not taken for "fr" and ends as
    // English.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"fr_FR.UTF-8", "French"}, {"ja_JP", "japanese"},
        {"ja", "japanese"},        {"zh_CN.UTF-8", "Chinese"},
        {"pt_BR", "Portuguese"},   {"ru_RU.KOI8-R", "Russian"},
        {"hi_IN", "Hindi"},        {"es_MX.UTF-8", "Spanish"},
        {"ar_EG.UTF-8", "Arabic"}, {"en_GB.UTF-8", "English"},
        {"de_DE", "English"},      {"C", "English"},
        {"POSIX", "English"},      {"", "English"},
        {"FR_fr", "French"},       {"sr_RS@latin", "English"},
        {"french", "English"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(SystemLocale::languageFor(locale), language) << locale;
    }
}

TEST(SystemLocale, LcAllOverridesLcMessagesOverridesLang) {
    // The value is copied into a string because a later setenv may invalidate the pointer getenv
    // returned. had tells an unset variable from one set to nothing, so that each can be put back
    // as it was.
    struct Env {
        const char* name;
        std::string saved;
        bool had;
    };
    Env env[] = {{"LC_ALL", "", false}, {"LC_MESSAGES", "", false}, {"LANG", "", false}};
    for (Env& e : env) {
        if (const char* v = std::getenv(e.name)) e.saved = v, e.had = true;
    }
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    ::setenv("LC_MESSAGES", "", 1);
    ::unsetenv("LC_ALL");
    // LC_MESSAGES is set but empty, which counts as not set, so LANG decides.
    EXPECT_EQ(SystemLocale::fromEnvironment(), "ru_RU.UTF-8");
    ::setenv("LC_MESSAGES", "hi_IN", 1);
    EXPECT_EQ(SystemLocale::fromEnvironment(), "hi_IN");
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(SystemLocale::fromEnvironment(), "ja_JP.UTF-8");
    // The environment belongs to the whole process; without this, later tests would run under the
    // locale set here.
    for (const Env& e : env) {
        if (e.had)
            ::setenv(e.name, e.saved.c_str(), 1);
        else
            ::unsetenv(e.name);
    }
}

TEST_F(FileLocalizationTest, ShopIsTranslatedInEveryLanguage) {
    FileLocalization localization(directory_, shippedTerms, "C");
    // translate() returns Arabic already shaped for drawing, so the expected text has to go
    // through the shaper as well.
    const ArabicShaper shaper;
    const std::pair<std::string_view, std::string> cases[] = {
        {"English", "Shop"},    {"French", "Boutique"},   {"Chinese", "商店"},
        {"Portuguese", "Loja"}, {"Russian", "Магазин"},   {"Hindi", "दुकान"},
        {"Spanish", "Tienda"},  {"japanese", "ショップ"}, {"Arabic", shaper.shape("المتجر")},
        {"Japanese", "Shop"},  // outside the nine: English
    };
    for (const auto& [language, text] : cases) {
        localization.setCurrentLanguage(language);
        EXPECT_EQ(localization.translate("Shop"), text) << language;
    }
    EXPECT_EQ(localization.translate("No such term"), "No such term");
}

TEST_F(FileLocalizationTest, MissingOrMalformedSourceShowsTheTerm) {
    // The first file stops in the middle of an object. The second parses, but has a number where
    // the Hindi text belongs and another where the languages of "Play" belong.
    write(directory_ / "bad.json", R"({"Shop": {"English": "Shop", "Hindi": )");
    write(directory_ / "partly.json", R"({"Shop": {"English": "Shop", "Hindi": 5}, "Play": 1})");
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {directory_ / "missing.json", "Shop"},
        {directory_ / "bad.json", "Shop"},
        {directory_ / "partly.json", "Shop"},  // the good English entry still counts
    };
    for (const auto& [source, text] : cases) {
        std::vector<std::string> warnings;
        // The source is read during construction, so the sink must be in place before it. It is
        // reset right after, because it refers to a vector that ends with this loop pass.
        Log::setSink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warn) warnings.emplace_back(line);
        });
        FileLocalization localization(directory_, source, "hi_IN");
        Log::setSink({});
        EXPECT_FALSE(warnings.empty()) << source;
        EXPECT_EQ(localization.translate("Shop"), text) << source;
        EXPECT_EQ(localization.translate("Play"), "Play") << source;
    }
    // The English text differs from the term on purpose: "Store" can come from the fallback from
    // Hindi to English, but not from showing the term itself.
    write(directory_ / "other.json", R"({"Shop": {"English": "Store"}})");
    EXPECT_EQ(FileLocalization(directory_, directory_ / "other.json", "hi_IN").translate("Shop"),
              "Store");
}

TEST_F(FileLocalizationTest, BoundLabelsFollowALanguageChangeAtOnce) {
    FileLocalization localization(directory_, shippedTerms, "en_US");
    std::string label = "scene text";
    std::string other = "scene text";
    {
        TermBinding binding(localization, [&](const std::string& text) { label = text; });
        TermBinding unbound(localization, [&](const std::string& text) { other = text; });
        // Creating a binding does not touch the label; setTerm() makes the first call.
        EXPECT_EQ(label, "scene text");
        binding.setTerm("Shop");
        EXPECT_EQ(label, "Shop");

        const auto revision = localization.revision();
        localization.setCurrentLanguage("Russian");
        EXPECT_EQ(label, "Магазин");
        EXPECT_EQ(other, "scene text");  // no term yet: keeps the scene's text
        EXPECT_EQ(localization.revision(), revision + 1);
        // Choosing the current language again is no change, so the revision stays where it was.
        localization.setCurrentLanguage("Russian");
        EXPECT_EQ(localization.revision(), revision + 1);
    }
    // Both labels are declared outside the scope so that they outlive the bindings that refer to
    // them. Keeping the Russian text shows that a destroyed binding has stopped listening.
    localization.setCurrentLanguage("Hindi");  // bindings gone: nothing is called
    EXPECT_EQ(label, "Магазин");
}

TEST_F(FileLocalizationTest, ListenersMayRemoveThemselvesAndAddOthersWhileCalled) {
    FileLocalization localization(directory_, shippedTerms, "en_US");
    std::vector<std::string> calls;
    Localization::ListenerToken self = 0;
    // The callback changes the listener list while that list is being called. Removing itself must
    // not make the round skip "second", and the listener it adds has to wait for the next change.
    self = localization.addListener([&] {
        calls.push_back("self");
        localization.removeListener(self);
        localization.addListener([&] { calls.push_back("added"); });
    });
    localization.addListener([&] { calls.push_back("second"); });

    localization.setCurrentLanguage("French");
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));
    calls.clear();
    // Listeners run in the order they were added, so "second" comes before "added".
    localization.setCurrentLanguage("Spanish");
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

TEST(LanguageNames, MarksFollowThePanelOrder) {
    const std::pair<std::string_view, std::optional<std::size_t>> cases[] = {
        {"English", 0},     {"Chinese", 1},
        {"French", 2},      {"Portuguese", 3},
        {"Russian", 4},     {"Hindi", 5},
        {"Spanish", 6},     {"japanese", 7},
        {"Arabic", 8},      {"Japanese", std::nullopt},
        {"", std::nullopt},
    };
    // Both functions must agree on which names exist: a name has a mark exactly when it is known.
    // Capital "Japanese" has none, as the known name is lower case.
    for (const auto& [name, mark] : cases) {
        EXPECT_EQ(LanguageNames::markIndex(name), mark) << name;
        EXPECT_EQ(LanguageNames::isKnown(name), mark.has_value()) << name;
    }
}

}  // namespace
}  // namespace lv

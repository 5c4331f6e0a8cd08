/*
 * Pins how a set of translations becomes the text a label shows. The fixture builds a
 * FileLocalization over a private folder and the source tree's terms file and sets its language;
 * LocalizedText::choose then picks the matching field of a TextSet or TextArraySet and writes it
 * into a target passed by reference. Arabic goes through the shaper on the way. The last test
 * covers the step before that, reading such sets from JSON.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/localization/FileLocalization.h"
#include "platform/localization/LocalizedText.h"
#include "platform/localization/TextSetJson.h"

namespace lv {
namespace {

class LocalizedTextTest : public ::testing::Test {
protected:
    // The process id and test name in the folder name keep tests in parallel processes apart.
    // Removing the folder first drops what an earlier run with the same id may have left.
    void SetUp() override {
        directory_ = std::filesystem::path(::testing::TempDir()) /
                     ("localized_text_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // The language is set after construction, so the outcome does not hang on the locale string
    // given to the constructor.
    FileLocalization localizationIn(std::string_view language) {
        FileLocalization localization(
            directory_, std::filesystem::path(LOAMVALE_SOURCE_DIR) / "data/localization/terms.json",
            "en_US.UTF-8");
        localization.setCurrentLanguage(language);
        return localization;
    }

    std::filesystem::path directory_;
    ArabicShaper shaper_;
};

const TextSet greeting{.English = "Hello",
                       .French = "Bonjour",
                       .Chinese = "你好",
                       .Portuguese = "Olá",
                       .Russian = "Привет",
                       .Hindi = "नमस्ते",
                       .Spanish = "Hola",
                       .Arabic = "انتهى الوقت",
                       .japanese = "こんにちは"};

TEST_F(LocalizedTextTest, ChoosesByExactLanguageName) {
    struct Case {
        std::string_view language;
        std::optional<std::string> chosen;  // nullopt: target keeps its text
    };
    // Case and trailing spaces count. The Japanese field is spelled with a small j, so "japanese"
    // finds it, while "Japanese" matches nothing, just like an unknown or empty name.
    const Case cases[] = {
        {"English", "Hello"},       {"French", "Bonjour"},      {"Chinese", "你好"},
        {"Portuguese", "Olá"},      {"Russian", "Привет"},      {"Hindi", "नमस्ते"},
        {"Spanish", "Hola"},        {"japanese", "こんにちは"}, {"Japanese", std::nullopt},
        {"english", std::nullopt},  {"German", std::nullopt},   {"", std::nullopt},
        {"English ", std::nullopt},
    };
    for (const Case& c : cases) {
        FileLocalization localization = localizationIn(c.language);
        // A non-empty start makes an unwanted write visible: when choose returns false, this text
        // must still be here.
        std::string label = "from the scene";
        const bool assigned = LocalizedText::choose(localization, shaper_, greeting, label);
        EXPECT_EQ(assigned, c.chosen.has_value()) << c.language;
        EXPECT_EQ(label, c.chosen.value_or("from the scene")) << c.language;
    }
}

TEST_F(LocalizedTextTest, ArabicIsShapedBeforeItIsShown) {
    FileLocalization localization = localizationIn("Arabic");
    std::string label;
    ASSERT_TRUE(LocalizedText(localization, shaper_).choose(greeting, label));
    EXPECT_EQ(label, shaper_.shape("انتهى الوقت"));
    // Keeps the check above from passing trivially: a shaper that returned its input would satisfy
    // that one without shaping anything.
    EXPECT_NE(label, "انتهى الوقت");
}

TEST_F(LocalizedTextTest, ArabicArrayIsShapedElementByElement) {
    const TextArraySet steps{.English = std::vector<std::string>{"Attach", "Plough"},
                             .Arabic = std::vector<std::string>{"لا", "", "انتهى الوقت"}};
    FileLocalization localization = localizationIn("Arabic");
    std::vector<std::string> target{"old"};
    ASSERT_TRUE(LocalizedText::choose(localization, shaper_, steps, target));
    // The old element is replaced, not appended to, and the empty piece keeps its slot, so indexes
    // still match the unshaped array.
    EXPECT_EQ(target,
              (std::vector<std::string>{shaper_.shape("لا"), "", shaper_.shape("انتهى الوقت")}));

    // The same object changes language without being rebuilt, so choose has to read the current
    // language at each call. The target also shrinks here, from three elements to two.
    localization.setCurrentLanguage("English");
    ASSERT_TRUE(LocalizedText::choose(localization, shaper_, steps, target));
    EXPECT_EQ(target, (std::vector<std::string>{"Attach", "Plough"}));
}

TEST_F(LocalizedTextTest, MissingLanguageKeepsTargetAndEmptyTextIsShown) {
    // An empty English string counts as present, while Hindi, not named here, holds no value. The
    // checks below rest on that difference.
    const TextSet partial{.English = "", .French = "Salut"};
    FileLocalization localization = localizationIn("Hindi");
    std::string field;  // never chosen: stays empty
    EXPECT_FALSE(LocalizedText::choose(localization, shaper_, partial, field));
    EXPECT_EQ(field, "");

    std::vector<std::string> lines{"kept"};
    EXPECT_FALSE(LocalizedText::choose(localization, shaper_, TextArraySet{}, lines));
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});

    localization.setCurrentLanguage("English");
    std::string label = "from the scene";
    EXPECT_TRUE(LocalizedText::choose(localization, shaper_, partial, label));
    EXPECT_EQ(label, "");
}

TEST(TextSetJson, ReadsStringAndArraySetsLeavingOutBadEntries) {
    const TextSetJson::Table table = TextSetJson::parseTable(R"({
        "fuel": {"English": "Out of fuel", "japanese": "燃料切れ", "Japanese": "x", "French": 3},
        "steps": {"English": ["Attach", "Plough"], "Arabic": ["لا"], "Hindi": "not an array"}
    })",
                                                             "test");
    ASSERT_EQ(table.sets.count("fuel"), 1u);
    // French is dropped because 3 is not a string, and "Japanese" because the field has a small j.
    // The good entries beside them survive.
    EXPECT_EQ(table.sets.at("fuel"), (TextSet{.English = "Out of fuel", .japanese = "燃料切れ"}));
    ASSERT_EQ(table.arrays.count("steps"), 1u);
    EXPECT_EQ(table.arrays.at("steps"),
              (TextArraySet{.English = std::vector<std::string>{"Attach", "Plough"},
                            .Arabic = std::vector<std::string>{"لا"}}));

    EXPECT_EQ(TextSetJson::parseSet("not json", "test"), TextSet{});
    EXPECT_EQ(TextSetJson::parseSet(R"({"Spanish": "Hola"})", "test"), TextSet{.Spanish = "Hola"});
    // One element of the wrong type discards the whole array, rather than leaving a shorter one.
    EXPECT_EQ(TextSetJson::parseArraySet(R"({"Russian": ["a", 1]})", "test"), TextArraySet{});
}

}  // namespace
}  // namespace lv

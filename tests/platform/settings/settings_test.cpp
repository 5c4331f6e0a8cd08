/*
 * Exercises settings that are looked up by dotted keys such as "share.subject" and come in layers:
 * a value set at run time wins over settings.json in the given folder, which wins over the
 * defaults file. The typed getters convert on reading and return the caller's default when a value
 * does not convert. The fixture captures the log, because the tests also check when a problem is
 * reported and that the offending content stays out of the message. The check for web addresses
 * stands apart and needs no loaded settings.
 */
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include "platform/store/TestEnv.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    // Returns the full path so that a defaults file can be handed to Settings::load, which finds
    // settings.json in the folder by itself.
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = dir.path() / name;
        test::writeFile(file, text);
        return file;
    }

    test::ScratchDir dir;
    test::LogCapture log;
};

TEST_F(SettingsTest, ShippedDefaultsHoldEveryIdentifierAndAddress) {
    // The folder is still empty, so the values read below come from the shipped defaults alone.
    const Settings settings = Settings::load(dir.path());
    EXPECT_EQ(settings.getString("ads.primary.fill"), "always");
    // The default of -1 tells a stored 0 from a missing or unreadable value.
    EXPECT_EQ(settings.getInt("ads.primary.latency", -1), 0);
    EXPECT_EQ(settings.getString("ads.primary.outcome"), "earned");
    EXPECT_TRUE(settings.getBool("ads.fallback.ready", false));
    EXPECT_EQ(settings.getString("ads.fallback.outcome"), "finished");
    for (const char* key :
         {"ads.primary.app_id", "ads.primary.banner.top", "ads.primary.banner.bottom",
          "ads.primary.banner.bottom_left", "ads.primary.banner.top_left",
          "ads.primary.banner.adaptive", "ads.primary.rectangle.left",
          "ads.primary.rectangle.right", "ads.primary.interstitial.menu",
          "ads.primary.interstitial.pause", "ads.primary.interstitial.level_end",
          "ads.primary.interstitial.splash", "ads.primary.rewarded.a", "ads.primary.rewarded.b",
          "ads.primary.native", "ads.fallback.game_id", "push.app_id", "share.subject",
          "share.text"}) {
        EXPECT_FALSE(settings.getString(key).empty()) << key;
    }
    for (const char* key :
         {"links.store_page", "links.developer_page", "links.privacy_policy", "links.more_games"}) {
        EXPECT_TRUE(Settings::isWebAddress(settings.getString(key))) << key;
    }
    // Having no settings.json is a normal start, so it must not cause a warning.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, UserFileOverlaysDefaultsAndSetOverlaysBoth) {
    const fs::path defaults =
        write("defaults.json", R"({"ads": {"primary": {"fill": "always", "latency": "0"}},
                                   "share": {"subject": "Loamvale"}})");
    // Layers merge key by key: this "ads" object overrides fill and latency, yet share.subject
    // from the defaults still stands. Latency is a number here and text in the defaults, and
    // getInt must read 250 from it.
    write("settings.json", R"({"ads": {"primary": {"fill": "never", "latency": 250}}})");

    Settings settings = Settings::load(dir.path(), defaults);
    EXPECT_EQ(settings.getString("ads.primary.fill"), "never");
    EXPECT_EQ(settings.getInt("ads.primary.latency", -1), 250);
    EXPECT_EQ(settings.getString("share.subject"), "Loamvale");

    settings.set("ads.primary.fill", "half");
    EXPECT_EQ(settings.getString("ads.primary.fill"), "half");
    EXPECT_EQ(settings.getString("missing.key", "fallback"), "fallback");
}

TEST_F(SettingsTest, MalformedUserFileIsIgnoredWholeAndLogged) {
    const fs::path defaults = write("defaults.json", R"({"ads": {"primary": {"fill": "always"}}})");
    // Unclosed, not an object, empty, and a number no double holds (which the parser reports
    // apart from the malformed ones).
    for (const char* text : {R"({"ads": {"primary": {"fill": "never"}})", "[1, 2]", "",
                             R"({"ads": {"primary": {"fill": "never", "latency": 9e999}}})"}) {
        write("settings.json", text);
        // Starting each round with an empty log lets the count below be exactly one per bad file.
        log.clear();
        const Settings settings = Settings::load(dir.path(), defaults);
        // In two of the texts "never" stands before the faulty part. Reading "always" shows that
        // nothing is kept from a file that fails further on.
        EXPECT_EQ(settings.getString("ads.primary.fill"), "always") << text;
        ASSERT_EQ(log.warningsContaining("settings.json"), 1) << text;
        // The log names the file, never its content.
        EXPECT_EQ(log.lines().back().text.find("never"), std::string::npos);
    }
}

TEST_F(SettingsTest, BadValuesFallBackToTheDefaultWithoutLoggingThem) {
    Settings settings;
    // Digits followed by letters must fail as a whole; a lenient parse would return 12.
    settings.set("n", "12abc");
    // This exceeds 2147483647, the largest 32-bit int, so the default is expected and not a
    // wrapped or clamped number.
    settings.set("big", "99999999999");
    settings.set("f", "fast");
    settings.set("b", "maybe");
    settings.set("ok", "-7");
    EXPECT_EQ(settings.getInt("n", 3), 3);
    EXPECT_EQ(settings.getInt("big", 3), 3);
    EXPECT_FLOAT_EQ(settings.getFloat("f", 0.5f), 0.5f);
    EXPECT_TRUE(settings.getBool("b", true));
    EXPECT_EQ(settings.getInt("ok", 0), -7);
    // The warning names the key in quotes, and one failed read gives one warning.
    EXPECT_EQ(log.warningsContaining("'n'"), 1);
    EXPECT_EQ(log.warningsContaining("'f'"), 1);
    // A log line may name the key but must not repeat the rejected value.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("12abc"), std::string::npos);
        EXPECT_EQ(line.text.find("maybe"), std::string::npos);
    }
}

TEST(SettingsWebAddress, AcceptsOnlyHttpAndHttpsWithAHost) {
    struct Case {
        const char* value;
        bool accepted;
    };
    // The scheme is matched without regard to case and must be followed by two slashes and a host;
    // three slashes in a row leave the host empty. A space is refused both inside the address and
    // in front of it.
    for (const Case& c :
         {Case{"http://loamvale.example/store", true}, Case{"https://loamvale.example", true},
          Case{"HTTPS://loamvale.example/x?y=1", true}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"ftp://loamvale.example", false},
          Case{"", false}, Case{"https", false}, Case{"https:loamvale.example", false},
          Case{"https://", false}, Case{"https:///path", false},
          Case{"https://loamvale.example/a b", false}, Case{" https://loamvale.example", false}}) {
        // The quotes make the empty value and the leading space visible in a failure message.
        EXPECT_EQ(Settings::isWebAddress(c.value), c.accepted) << '"' << c.value << '"';
    }
}

}  // namespace
}  // namespace lv

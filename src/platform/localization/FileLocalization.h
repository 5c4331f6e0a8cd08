#pragma once

#include <filesystem>
#include <string>

#include "platform/localization/ArabicShaper.h"
#include "platform/localization/LanguageListeners.h"
#include "platform/localization/Localization.h"
#include "platform/localization/SystemLocale.h"
#include "platform/localization/TermSource.h"

namespace lv {

// The desktop localization package. The current language is kept in `language.txt` in the data
// directory (written whole to a temporary file and renamed over the old one, so a crash never
// leaves half a name). Until the player chooses a language, the desktop's locale decides it.
// Arabic translations come back shaped, ready to draw.
class FileLocalization final : public Localization {
public:
    FileLocalization(std::filesystem::path dataDirectory,
                     const std::filesystem::path& languageSource,
                     std::string systemLocale = SystemLocale::fromEnvironment());

    const std::string& currentLanguage() const override { return current_; }
    void setCurrentLanguage(std::string_view name) override;
    std::string translate(std::string_view term) const override;

    ListenerToken addListener(Listener listener) override {
        return listeners_.add(std::move(listener));
    }
    void removeListener(ListenerToken token) override { listeners_.remove(token); }
    std::uint64_t revision() const override { return revision_; }

    static constexpr const char* fileName = "language.txt";

private:
    bool readStored(std::string& name) const;
    void store(const std::string& name);

    std::filesystem::path file_;
    TermSource terms_;
    ArabicShaper shaper_;
    std::string current_;
    bool stored_ = false;  // current_ is what the file holds
    LanguageListeners listeners_;
    std::uint64_t revision_ = 0;
};

}  // namespace lv

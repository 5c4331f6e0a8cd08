#include "platform/localization/FileLocalization.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/localization/LanguageNames.h"

namespace lv {

FileLocalization::FileLocalization(std::filesystem::path dataDirectory,
                                   const std::filesystem::path& languageSource,
                                   std::string systemLocale)
    : file_(std::move(dataDirectory) / fileName), terms_(TermSource::load(languageSource)) {
    if (readStored(current_)) {
        stored_ = true;
    } else {
        current_ = std::string(SystemLocale::languageFor(systemLocale));
    }
}

void FileLocalization::setCurrentLanguage(std::string_view name) {
    const bool changed = name != current_;
    current_.assign(name);
    // The very first choice may repeat the locale's language; it is still the player's choice
    // and must survive a change of the desktop's locale.
    if (changed || !stored_) store(current_);
    if (!changed) return;
    ++revision_;
    listeners_.notifyAll();
}

std::string FileLocalization::translate(std::string_view term) const {
    if (const std::string* text = terms_.find(term, current_)) {
        // Labels are drawn left to right, so Arabic needs the same shaping as code-chosen texts.
        return current_ == LanguageNames::Arabic ? shaper_.shape(*text) : *text;
    }
    if (const std::string* text = terms_.find(term, LanguageNames::English)) return *text;
    return std::string(term);
}

bool FileLocalization::readStored(std::string& name) const {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return false;
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        Log::warn("localization: cannot read " + file_.string() + "; using the system language");
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    // The file always ends in one newline; without it the write never finished.
    if (text.empty() || text.back() != '\n') {
        Log::warn("localization: " + file_.string() + " is incomplete; using the system language");
        return false;
    }
    text.pop_back();
    name = std::move(text);
    return true;
}

void FileLocalization::store(const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        Log::warn("localization: cannot create " + file_.parent_path().string() + ": " +
                  error.message() + "; language not remembered");
        return;
    }
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << name << '\n';
        out.flush();
        if (!out) {
            Log::warn("localization: cannot write " + temporary.string() +
                      "; language not remembered");
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        Log::warn("localization: cannot replace " + file_.string() + ": " + error.message() +
                  "; language not remembered");
        std::filesystem::remove(temporary, error);
        return;
    }
    stored_ = true;
}

}  // namespace lv

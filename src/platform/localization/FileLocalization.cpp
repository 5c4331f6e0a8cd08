#include "platform/localization/FileLocalization.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/files/BoundedFile.h"
#include "platform/files/SaveSignal.h"
#include "platform/localization/LanguageNames.h"

namespace lv {

FileLocalization::FileLocalization(std::filesystem::path dataDirectory,
                                   const std::filesystem::path& languageSource,
                                   std::string systemLocale)
    : file_(std::move(dataDirectory) / fileName), terms_(TermSource::load(languageSource)) {
    std::string stored;
    const bool read = readStored(stored);
    if (read && LanguageNames::isKnown(stored)) {
        current_ = std::move(stored);
        stored_ = true;
        return;
    }
    current_ = std::string(SystemLocale::languageFor(systemLocale));
    if (read) {
        // The game only ever stores one of the nine: a name outside them is treated as no
        // choice at all, and the file takes the language of the system instead.
        Log::warn("localization: " + file_.string() + " names no language of the game (" +
                  std::to_string(stored.size()) + " bytes); using the system language");
        store(current_);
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
    // A language name and its newline; anything longer is not a file the game wrote.
    constexpr std::size_t kMaxBytes = 64;
    BoundedFile::Result read = BoundedFile::read(file_, kMaxBytes);
    if (read.status == BoundedFile::Status::Missing) return false;
    if (read.status != BoundedFile::Status::Ok) {
        Log::warn("localization: " + file_.string() + " " +
                  BoundedFile::describe(read.status, kMaxBytes) + "; using the system language");
        return false;
    }
    std::string text = std::move(read.bytes);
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
    SaveSignal::landed();
}

}  // namespace lv

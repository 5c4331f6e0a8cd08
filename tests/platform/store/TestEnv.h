/*
 * Gives tests a private folder, a record of what was logged, and reading and writing of files byte
 * for byte. ScratchDir and LogCapture work by scope: the constructor makes the folder or takes
 * over the log sink, and the destructor undoes it. Declared as fixture members, they therefore
 * cover one test each.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace lv::test {

// A folder of its own per test (tests of one suite run as parallel processes), removed after.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "loamvale-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~ScratchDir() {
        // Failures go into ec and are ignored, since an exception leaving a destructor would end
        // the program.
        std::error_code ec;
        // Undo any chmod a test made, or the folder could not be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        // The walk above yields what lies inside the folder but not the folder itself.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Records every log line while alive.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() {
        // The sink keeps a pointer to this object, so copying is disabled and the destructor must
        // detach it.
        Log::setSink([this](LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    // Clears the sink rather than restoring an earlier one, so captures must not be nested.
    ~LogCapture() { Log::setSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int warningsContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
            // Levels above Warn count as well, so an error satisfies a caller that expects a
            // warning.
            return l.level >= LogLevel::Warn && l.text.find(part) != std::string::npos;
        }));
    }
    const std::vector<Line>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Old content is replaced, and the stream closes on return, so the file is complete for
    // whoever reads it next.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace lv::test

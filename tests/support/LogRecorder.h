#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace lv::test {

// Keeps every warning and error the game logs while it lives. Lines may come from the store's
// and the ads' worker threads as well as the test's.
class LogRecorder {
public:
    LogRecorder() {
        Log::setSink([this](LogLevel level, std::string_view message) {
            if (level < LogLevel::Warn) return;
            std::lock_guard lock(mutex_);
            lines_.emplace_back(message);
        });
    }
    ~LogRecorder() { Log::setSink(nullptr); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace lv::test

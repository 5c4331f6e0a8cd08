/*
 * Records each analytics event by name in the journal and, given a path, as a line of JSON in a
 * file opened at the first event. A file failure stops only the file output. Dependency checks are
 * queued and answered by frame(), so their callbacks never run inside the request.
 */
#include "platform/analytics/Analytics.h"

#include <chrono>

#include "engine/core/Log.h"
#include "platform/journal/Journal.h"
#include "platform/settings/Settings.h"

namespace lv {

namespace {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace

Analytics::Analytics(Journal& journal, const Settings& settings, std::filesystem::path file)
    : journal_(journal), settings_(settings), path_(std::move(file)) {}

void Analytics::logEvent(const std::string& name) {
    journal_.record("events", name);
    if (!path_.empty()) writeLine(name);
}

void Analytics::writeLine(const std::string& name) {
    if (fileFailed_) return;
    if (!file_.is_open()) {
        file_.open(path_, std::ios::app);
        if (!file_) {
            fileFailed_ = true;
            Log::warn("analytics events cannot be written to " + path_.string());
            return;
        }
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    file_ << "{\"event\":" << jsonString(name) << ",\"time_ms\":" << ms << "}\n";
    // Flushing hands each line to the system at once and brings a write error out for the check
    // below.
    file_.flush();
    if (!file_) {
        fileFailed_ = true;
        Log::warn("analytics events cannot be written to " + path_.string());
    }
}

void Analytics::CheckAndFixDependenciesAsync(DependencyCallback done) {
    journal_.record("sdk", "analytics CheckAndFixDependenciesAsync");
    pending_.push_back(std::move(done));
}

void Analytics::frame() {
    if (pending_.empty()) return;
    // Swapped out first, so a callback that asks for another check adds to pending_, not to the
    // list being walked; it is answered on the next call.
    delivering_.swap(pending_);
    const std::string status = settings_.getString("analytics.dependency_status", "available");
    for (auto& done : delivering_) {
        journal_.record("sdk", "analytics dependencies " + status);
        if (done) done(status);
    }
    delivering_.clear();
}

}  // namespace lv

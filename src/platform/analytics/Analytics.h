#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace lv {

class Journal;
class Settings;

// The analytics SDK: events are names only, written one JSON object a line to a file of the
// data directory and to the journal channel "events". Logging never fails visibly: a file that
// cannot be written is logged once and the events go on to the journal. With an empty path
// (tests) nothing is written to disk.
//
// The dependency check completes at a frame boundary (`frame`), with "available" unless the
// setting `analytics.dependency_status` names another status.
class Analytics {
public:
    static constexpr char kFileName[] = "analytics.jsonl";
    using DependencyCallback = std::function<void(const std::string& status)>;

    Analytics(Journal& journal, const Settings& settings, std::filesystem::path file = {});

    void logEvent(const std::string& name);
    void CheckAndFixDependenciesAsync(DependencyCallback done);
    // Delivers the completed checks; the host calls it once per frame.
    void frame();

private:
    void writeLine(const std::string& name);

    Journal& journal_;
    const Settings& settings_;
    std::filesystem::path path_;
    std::ofstream file_;
    bool fileFailed_ = false;
    std::vector<DependencyCallback> pending_;
    std::vector<DependencyCallback> delivering_;
};

}  // namespace lv

#pragma once

namespace lv {

// The game's version and, where the build knew it, its commit: "0.1.0 (commit 1a2b3c4d5e6f)".
// The build writes the definition (cmake/WriteBuildVersion.cmake).
const char* buildVersion();

}  // namespace lv

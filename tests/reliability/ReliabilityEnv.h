#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace lv::test {

// Runs `body` in a forked child that has dropped root, so permission bits bind it as they bind a
// player. Returns true when the child exited cleanly with no failed check. Root-only: callers
// running unprivileged already are bound by the bits.
inline bool runUnprivileged(const std::filesystem::path& ownDir,
                            const std::function<void()>& body) {
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(ownDir, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (chown(it->path().c_str(), kNobody, kNogroup) != 0) return false;
    }
    if (chown(ownDir.c_str(), kNobody, kNogroup) != 0) return false;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0) _exit(3);
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace lv::test

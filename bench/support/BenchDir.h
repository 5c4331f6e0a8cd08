#pragma once

#include <filesystem>

namespace lv::bench {

// A fresh directory under $TMPDIR (else /tmp), removed with its contents afterwards: the data
// directory of one benchmark's game, so that runs never share or keep progress.
class BenchDir {
public:
    BenchDir();
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    ~BenchDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace lv::bench

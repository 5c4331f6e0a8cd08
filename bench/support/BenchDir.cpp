/*
 * Creates a uniquely named temporary directory and deletes its whole tree on destruction, aborting
 * the program if it cannot be created.
 */
#include "support/BenchDir.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace lv::bench {

BenchDir::BenchDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        (std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / "loamvale-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("loamvale bench: mkdtemp");
        std::abort();
    }
    path_ = pattern;
}

BenchDir::~BenchDir() {
    // Receives a failed removal, which would otherwise throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace lv::bench

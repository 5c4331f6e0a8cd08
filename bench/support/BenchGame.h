#pragma once

#include <memory>
#include <string>

#include "app/GameHost.h"
#include "support/BenchDir.h"

namespace lv::bench {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The headless runner's game on a fresh data directory: the same host, services, physics and
// scenes as `loamvale --headless`, frames at the runner's fixed 1/60 s.
class BenchGame {
public:
    explicit BenchGame(unsigned seed = 7);
    GameHost& host() { return *host_; }
    Engine& engine() { return host_->engine(); }
    void frames(int n);

private:
    BenchDir dir_;
    std::unique_ptr<GameHost> host_;
};

}  // namespace lv::bench

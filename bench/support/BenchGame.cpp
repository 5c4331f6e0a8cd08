#include "support/BenchGame.h"

namespace lv::bench {

BenchGame::BenchGame(unsigned seed) {
    HostOptions options;
    options.dataDir = dir_.path().string();
    options.headless = true;
    options.printNotices = false;
    options.journal = false;  // as the game is played: only scripts and tests keep one
    host_ = std::make_unique<GameHost>(options);
    host_->engine().random().seed(seed);
}

void BenchGame::frames(int n) {
    for (int i = 0; i < n; ++i) host_->frame(kFrameSeconds);
}

}  // namespace lv::bench

#pragma once

#include <functional>

namespace lv {

// How the quit confirmation reaches the app: a client that can close its window provides one in
// the engine's services (engine.services().provide(&quit)). Without one (headless runs) the quit
// is only written to the journal channel "app".
struct ApplicationQuit {
    std::function<void()> quit;
};

}  // namespace lv

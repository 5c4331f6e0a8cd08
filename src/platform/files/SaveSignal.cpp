#include "platform/files/SaveSignal.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lv {

namespace {
int landings = 0;
}

void SaveSignal::landed() {
    ++landings;
#ifdef __EMSCRIPTEN__
    // The page batches these: one copy runs at a time, and a signal during it runs one more.
    EM_ASM({
        if (Module.loamvaleSaved) Module.loamvaleSaved();
    });
#endif
}

int SaveSignal::count() {
    return landings;
}

}  // namespace lv

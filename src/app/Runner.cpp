#include "app/Runner.h"

namespace lv {

int runMain(int, char**) { return 0; }

}  // namespace lv

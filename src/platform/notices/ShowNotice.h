#pragma once

#include <string>

#include "platform/notices/Notices.h"

namespace lv {

// The game's notices are always of the long duration.
void showNotice(Notices& notices, std::string text);

}  // namespace lv

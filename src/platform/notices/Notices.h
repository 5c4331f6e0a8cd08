#pragma once

#include <string>

#include "platform/notices/Activity.h"
#include "platform/notices/Toast.h"

namespace lv {

// Short messages shown over the game, one after another, each for a fixed time. They carry only
// their text: no buttons, and shown ones cannot be withdrawn.
class Notices {
public:
    virtual ~Notices() = default;

    Toast makeText(Activity& activity, std::string text, int duration);

    // The window notices are shown over.
    virtual Activity& currentActivity() = 0;

    // Called by Toast::show().
    virtual void enqueue(std::string text, int duration) = 0;
};

}  // namespace lv

#pragma once

#include <string>

#include "engine/core/Component.h"

namespace lv {

// Starts the push-notification SDK two seconds after the start-up scene begins. Opening a
// notification changes nothing in the game; its text is kept for diagnostics only.
class PushInitializationProcess : public Component {
    LV_COMPONENT(PushInitializationProcess)
public:
    static constexpr char kAppIdSetting[] = "push.app_id";
    // The body of the last opened notification in this run.
    static std::string lastOpenedBody;

    void start() override;
    void OnPushInit();
};

}  // namespace lv

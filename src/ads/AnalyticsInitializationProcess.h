#pragma once

#include "engine/core/Component.h"

namespace lv {

// Starts the analytics SDK a little after the start-up scene begins, so that it does not
// compete with the first frames. Events are logged whether or not the check has finished.
class AnalyticsInitializationProcess : public Component {
    LV_COMPONENT(AnalyticsInitializationProcess)
public:
    void start() override;
    void OnInit();
};

}  // namespace lv

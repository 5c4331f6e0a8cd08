#include "platform/notices/Notices.h"

namespace lv {

Toast Notices::makeText(Activity& /*activity*/, std::string text, int duration) {
    // There is a single window, so the activity only keeps the phone's calling shape.
    return Toast(*this, std::move(text), duration);
}

}  // namespace lv

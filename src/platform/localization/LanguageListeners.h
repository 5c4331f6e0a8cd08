#pragma once

#include <utility>
#include <vector>

#include "platform/localization/Localization.h"

namespace lv {

// Listeners of language changes, safe to add or remove from inside a notification: a listener
// added during a notification is first called on the next change, one removed is not called.
class LanguageListeners {
public:
    Localization::ListenerToken add(Localization::Listener listener);
    void remove(Localization::ListenerToken token);
    void notifyAll();
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<Localization::ListenerToken, Localization::Listener>> entries_;
    Localization::ListenerToken nextToken_ = 1;
};

}  // namespace lv
